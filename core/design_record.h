// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of the design commands about one set of box texts, computed
// once: the grid a file is asked on, the runs of passing values (solve), and
// the outcomes value by value (sweep). The checker's printers and, later,
// the windows render them.
#pragma once

#include "core/design.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dilatany::design {

/// A least stress reserve asked for, in percent: as typed (the shortest
/// decimal, as the JSON output repeats it) and as the double it is compared as.
struct MinimumReserve {
    Decimal decimal;
    double percent;
};

/// A set and the grid of one of its inputs that a design command runs over.
struct GridRun {
    InputTexts texts;
    const InputField *field;
    Grid grid;
};

/// The set on `grid`, or where none is given, on the default grid around the
/// set's own value. Refused with its Czech message where there is no default
/// grid, or where inputs other than `field` are not numbers (every grid
/// value would then fail the same way: an error of the file, not an answer).
std::variant<GridRun, std::string> PrepareGridRun(const InputTexts &texts, const InputField &field,
                                                  const std::optional<Grid> &grid);

/// The answer of --solve for one set.
struct SolveRecord {
    const InputField *field;
    Grid grid;
    std::optional<MinimumReserve> reserve;
    std::vector<PassingRun> runs;
    std::string current;  // the set's own text of the input
    bool currentPasses;   // whether the set as it is passes, with the reserve
};

SolveRecord ComputeSolve(const GridRun &run, const std::optional<MinimumReserve> &reserve);

/// One value of a sweep: the value's text and its outcome.
struct SweepRow {
    const std::string &value;
    const Evaluation &evaluation;
    bool passes;  // Passes(evaluation) without a reserve
};

/// Evaluates every grid value in order and hands each row to `visit`; stops
/// early when `visit` returns false.
void ComputeSweep(const GridRun &run, const std::function<bool(const SweepRow &)> &visit);

} // namespace dilatany::design
