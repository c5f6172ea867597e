// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the design commands about one set of box texts, computed
// once: the grid a file is asked on, the runs of passing values (solve), and
// the outcomes value by value (sweep), which the checker's printers render;
// and the readers and refusals of a grid run that the windows share.
#pragma once

#include "core/design/design.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dilatany::design {

/// A least stress reserve asked for, in percent: as typed (the shortest
/// decimal, as the JSON output repeats it) and as the double it is compared as.
struct MinimumReserve {
    Decimal decimal;
    double percent;
};

/// Why a least stress reserve was refused.
enum class ReserveError {
    NotADecimal,   // not a plain decimal, or beyond a double's range
    TooManyDigits, // more than 17 significant digits
};

/// Reads a least stress reserve in percent: a plain decimal (ReadDecimal)
/// that a double holds.
std::variant<MinimumReserve, ReserveError> ReadReserve(std::string_view text);

/// A set and the grid of one of its inputs that a design command runs over.
struct GridRun {
    InputTexts texts;
    const InputField *field;
    Grid grid;
    /// What decides whether a value passes.
    Criterion criterion = kDefaultCriterion;
    /// The maker's arm constant each value's legs are held to, counted by
    /// the criterion as for the whole set (CountArmRule); none: no rule.
    const catalogue::ArmConstant *arm = nullptr;
};

/// A box whose text is no number gives no grid around its value.
struct NoDefaultGrid {
    std::string text; // the box's text
};

/// Why a set cannot be run over a grid: no default grid, or boxes other than
/// the one varied that hold no number or describe no pipe.
using GridRunRefusal = std::variant<NoDefaultGrid, RefusedInputs>;

/// The boxes other than `field` that hold no number or describe no pipe for
/// any grid value: they would make every grid value fail the same way, so it
/// is no answer but an error of the set, as the checker reports it. Nothing
/// where all of them are fine.
std::optional<RefusedInputs> OtherInputsUnreadable(const InputTexts &texts, const InputField &field, const Grid &grid);

/// The set on `grid`, or where none is given, on the default grid around the
/// set's own value. Refused where there is no default
/// grid, or where inputs other than `field` are not numbers (every grid
/// value would then fail the same way: an error of the file, not an answer).
std::variant<GridRun, GridRunRefusal> PrepareGridRun(const InputTexts &texts, const InputField &field,
                                                     const std::optional<Grid> &grid,
                                                     Criterion criterion = kDefaultCriterion);

/// The answer of --solve for one set.
struct SolveRecord {
    const InputField *field;
    Grid grid;
    std::optional<MinimumReserve> reserve;
    std::vector<PassingRun> runs;
    std::string current; // the set's own text of the input
    bool currentPasses;  // whether the set as it is passes, with the reserve
    Criterion criterion; // what decided
};

SolveRecord ComputeSolve(const GridRun &run, const std::optional<MinimumReserve> &reserve);

/// One value of a sweep: the value's text and its answers.
struct SweepRow {
    const std::string &value;
    const Evaluation &evaluation;
    const std::optional<BeamOutcome> &beam;
    const Judgement &judgement;
    bool passes; // the governing answer passes, without a reserve
};

} // namespace dilatany::design
