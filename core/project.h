// SPDX-License-Identifier: GPL-3.0-or-later
// A project: the compensators of one job under one project block and one
// criterion, as the project file keeps them, the checks of all of them and
// the loads their fixed points carry.
#pragma once

#include "core/catalogue.h"
#include "core/check_record.h"
#include "core/criterion.h"
#include "core/input_field.h"
#include "core/pipe_choice.h"
#include "core/project_block.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dilatany {

/// A member of the project file this version does not know: its name and
/// its JSON text as read (compact), written back after the known members on
/// save, so that a newer version's additions survive an older one's edit.
using KeptMember = std::pair<std::string, std::string>;

/// One compensator of a project: its mark ("K1"), a note, and the box texts
/// exactly as typed (a decimal comma, blanks and a text that is no number
/// included: the checks judge them as a window's boxes).
struct Compensator {
    std::string mark;
    std::string note;
    InputTexts texts;
    std::vector<KeptMember> kept;
    /// The catalogue's pipe and material its boxes were filled from; empty: typed by hand.
    PipeChoice choice;
    friend bool operator==(const Compensator &, const Compensator &) = default;
    Shape shape() const { return texts.shape; }
};

struct Project {
    /// The block of every sheet of the project; its `oznaceni` stays empty,
    /// each compensator's mark takes its place.
    ProjectBlock block;
    Criterion criterion = kDefaultCriterion;
    std::vector<Compensator> compensators;
    std::vector<KeptMember> kept;
    friend bool operator==(const Project &, const Project &) = default;
};

/// A field of the project block as the project file names it: the checker's
/// option without its dashes ("stavba" for "--stavba").
struct ProjectBlockKey {
    std::string_view key;
    std::string ProjectBlock::*member;
};

/// The twelve fields of a project's block in the order of the form; the mark
/// is no field of a project's block, each compensator has its own.
inline constexpr ProjectBlockKey kProjectBlockKeys[] = {
    {"stavba", &ProjectBlock::stavba},           {"objekt", &ProjectBlock::objekt},
    {"investor", &ProjectBlock::investor},       {"zakazka", &ProjectBlock::zakazka},
    {"stupen", &ProjectBlock::stupen},           {"priloha", &ProjectBlock::priloha},
    {"revize", &ProjectBlock::revize},           {"zpracovatel", &ProjectBlock::zpracovatel},
    {"autorizace", &ProjectBlock::autorizace},   {"vypracoval", &ProjectBlock::vypracoval},
    {"kontroloval", &ProjectBlock::kontroloval}, {"datum", &ProjectBlock::datum},
};

/// Checks every compensator of the project under `criterion` (the project's
/// own, or one the user asked for instead), in the project's order. With a
/// catalogue, a compensator whose material the catalogue gives a maker's arm
/// constant is held to that maker's rule (its chosen maker, else the
/// material's default), counted by the criterion as ComputeCheck counts it;
/// the catalogue must outlive the records.
std::vector<CheckRecord> CheckProject(const Project &project, Criterion criterion,
                                      const catalogue::Catalogue *known = nullptr);

/// The maker's arm constant a compensator is held to: its material's, by its
/// chosen maker or the material's default; none where it names no material
/// or the catalogue gives the material no rule.
const catalogue::ArmConstant *ArmConstantOf(const Compensator &compensator, const catalogue::Catalogue &known);

/// Whether any compensator names a material of the catalogue: only then does
/// a project need the catalogue to be checked.
bool NamesAMaterial(const Project &project);

/// One row of the loads table per fixed point: mark, shape, fixed point,
/// force along, across, moment (N, N·m), by the governing check.
///
/// The fixed points of a compensator are numbered along its route: 1 where
/// it begins (the U-loop's and the Z-bend's A, the end of the L-bend's leg 1),
/// 2 where it ends (B, the end of leg 2). "Along" is the force in the axis of
/// the straight pipe that enters the fixed point, "across" the force square to
/// it in the compensator's plane. Forces and moments are signed as the check
/// signs them; the two fixed points carry the forces in opposite directions.
/// A value is missing where the governing check does not give it (the
/// method's U-loop gives no moment) or gave no loads at all (no result).
struct LoadRow {
    std::string mark;
    Shape shape{};
    int fixedPoint = 1; // 1 or 2
    std::optional<double> along;
    std::optional<double> across;
    std::optional<double> moment;
    /// The governing check whose loads these are; nothing where it gave none.
    std::optional<Source> source;
    friend bool operator==(const LoadRow &, const LoadRow &) = default;
};

/// The rows of the loads table of the project's compensators, two per
/// compensator, from their records (CheckProject's, in the same order).
std::vector<LoadRow> LoadRows(const Project &project, std::span<const CheckRecord> records);

} // namespace dilatany
