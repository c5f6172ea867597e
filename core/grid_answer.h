// SPDX-License-Identifier: GPL-3.0-or-later
// The range of passing values and the stress chart of one input over one
// grid, from a single sweep: what the range and chart windows show together.
#pragma once

#include "core/chart_layout.h"
#include "core/design.h"

#include <optional>
#include <string>
#include <vector>

namespace dilatany::design {

/// Which answers a sweep gathers.
struct GridWants {
    bool runs = true;
    bool chart = true;
};

struct GridAnswer {
    /// The maximal runs of values that pass by the criterion with the least
    /// reserve, exactly as PassingRuns gives them; empty where not asked for.
    std::vector<PassingRun> runs;
    /// The chart exactly as `dilatany-check --sweep --plot` fills it: every
    /// outcome shaded where it passes without a reserve, and the box's own
    /// value marked; nothing where not asked for.
    std::optional<chart::SweepChart> chart;
    /// Whether the set as typed passes by the criterion, with the least reserve.
    bool currentPasses = false;
};

/// Evaluates the set once for each grid value, in grid order, and gathers the
/// runs and the chart from the same outcomes.
GridAnswer AnswerGrid(const InputTexts &texts, const InputField &field, const Grid &grid,
                      std::optional<double> minimumReserve, GridWants wants = {},
                      Criterion criterion = kDefaultCriterion);

} // namespace dilatany::design
