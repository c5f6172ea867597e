// SPDX-License-Identifier: GPL-3.0-or-later
// The pipe and material a calculation window took from the catalogue, the
// catalogue the windows share, and what the choice writes into the boxes.
#pragma once

#include "core/arm_rule.h"
#include "core/catalogue.h"
#include "core/check_record.h"
#include "core/input_field.h"
#include "core/pipe_choice.h"

#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dilatany::ui {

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

/// The box texts a choice writes, by box index, in the window's notation
/// (decimal point): D and s as the catalogue writes them, α, E read at the
/// water temperature `tw` (°C) and rounded to whole MPa, f only where
/// `choice.strength` asks and the material has an informative preset.
std::map<int, QString> ChoiceTexts(const catalogue::Catalogue &known, const PipeChoice &choice, Shape shape, double tw);

/// E of the material at `tw` as a choice fills it in: the reading rounded to whole MPa.
std::optional<catalogue::ModulusReading> FilledModulus(const catalogue::Material &material, double tw);

/// The informative strength of a material as its box text, MPa, where one of
/// the material dialogs' presets belongs to it (steel, polypropylene);
/// nothing otherwise.
std::optional<std::string_view> InformativeStrength(std::string_view materialKey);

/// The catalogue the windows share: the shipped one, then the user's file
/// `katalog.csv` in the program's configuration folder, then the office's
/// file the settings name (OfficeCatalogueSetting).
struct ProgramCatalogue {
    catalogue::Catalogue catalogue;
    std::vector<catalogue::Error> errors;
};
ProgramCatalogue LoadProgramCatalogue();

/// The user's catalogue file: katalog.csv in QStandardPaths::AppConfigLocation.
std::filesystem::path UserCatalogueFile();

/// The office's catalogue file the settings name; empty when none.
QString OfficeCatalogueSetting();
void SetOfficeCatalogueSetting(const QString &path);

/// The maker whose arm rule the user last chose for a material; empty: the default.
std::string RememberedMaker(std::string_view material);
void RememberMaker(std::string_view material, std::string_view maker);

/// The leg of the rule's result that `field` holds, with its least length in
/// the unit the box is typed in ("[m]" or "[mm]"); nothing where the rule does
/// not hold that box.
struct ArmMinimum {
    ArmLeg leg;
    double inBoxUnit = 0;
};
std::optional<ArmMinimum> ArmMinimumOf(const ArmRuleResult &rule, const InputField &field);

/// "Potrubí: PP-R S 3,2 / PN 16, 40 × 5,5; materiál: PP-R." or, once typed
/// over, "vlastní" in place of each part; empty where nothing was ever chosen.
std::string ChoiceSentence(const ChosenRows &rows, bool everChosen);

} // namespace dilatany::ui
