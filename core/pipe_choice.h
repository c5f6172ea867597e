// SPDX-License-Identifier: GPL-3.0-or-later
// The pipe and material a compensator's boxes were filled from, by the
// catalogue's stable keys: what a calculation window remembers of its dialog
// "Potrubí a materiál…" and what a project keeps of each compensator. Keys,
// never rows, so that a catalogue read again (or a file moved to another
// office) cannot leave a choice pointing nowhere: a key the catalogue does
// not know reads as typed by hand.
#pragma once

#include "core/catalogue.h"
#include "core/input_field.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dilatany {

struct PipeChoice {
    std::string system;    // "ppr-s32"; empty: no pipe chosen
    std::string size;      // "40x5.5"
    std::string material;  // "ppr"; empty: no material chosen
    std::string maker;     // whose arm rule; empty: the material's default
    bool strength = false; // the informative strength f was filled in too
    friend bool operator==(const PipeChoice &, const PipeChoice &) = default;

    bool empty() const { return system.empty() && material.empty(); }
};

/// The choice's rows, found in a catalogue; a part typed over by hand (or
/// never chosen) is null.
struct ChosenRows {
    const catalogue::System *system = nullptr;
    const catalogue::PipeSize *size = nullptr;
    const catalogue::Material *material = nullptr;
    const catalogue::ArmConstant *arm = nullptr;
    /// E as the material filled it in, at the temperature it belongs to.
    std::optional<catalogue::ModulusReading> modulus;
    bool strength = false;
};

/// E of the material at `tw` as a choice fills it in: the reading rounded to whole MPa.
std::optional<catalogue::ModulusReading> FilledModulus(const catalogue::Material &material, double tw);

/// The informative strength of a material as its box text, MPa, where one of
/// the material dialogs' presets belongs to it (steel, polypropylene);
/// nothing otherwise.
std::optional<std::string_view> InformativeStrength(std::string_view materialKey);

/// The box texts a choice writes, by box index, in the boxes' notation
/// (decimal point): D and s as the catalogue writes them, α, E read at the
/// water temperature `tw` (°C) and rounded to whole MPa, f only where
/// `choice.strength` asks and the material has an informative preset.
std::map<int, std::string> FilledTexts(const catalogue::Catalogue &known, const PipeChoice &choice, Shape shape,
                                       double tw);

/// The rows of `choice` that the boxes `texts` still hold: the pipe where D
/// and s are the texts `filled` wrote, the material where α (and E, where
/// the catalogue gives E) are, with its maker's arm constant and E read at
/// `filledAt`; f counts where its box holds the informative strength filled
/// in. A part typed over, or whose key the catalogue does not know, is null.
ChosenRows KeptRows(const catalogue::Catalogue &known, const PipeChoice &choice,
                    const std::map<int, std::string> &filled, double filledAt, const InputTexts &texts);

/// The water temperature (°C) at which a choice fills E into the boxes
/// `texts`: their t_w, or, where that is no number yet, below every
/// temperature (E at the catalogue's first).
double FillingTemperature(const InputTexts &texts);

/// The rows of a choice kept with its box texts (a project's compensator),
/// read as a calculation window opened on those texts reads them: filled at
/// their FillingTemperature().
ChosenRows KeptRows(const catalogue::Catalogue &known, const PipeChoice &choice, const InputTexts &texts);

} // namespace dilatany
