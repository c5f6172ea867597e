// SPDX-License-Identifier: GPL-3.0-or-later
// Design answers built on the window's own evaluation: a grid of values for
// one input, the runs of values that pass, and the sweep of every outcome.
#pragma once

#include "core/arm_rule.h"
#include "core/criterion.h"
#include "core/evaluate.h"
#include "core/input_field.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dilatany::design {

/// An exact decimal: mantissa · 10^(−scale). The scale is negative for a
/// value with trailing zeros beyond its significant digits (2·10^17 is
/// {2, −17}), so every value of a single has one, FLT_MAX included.
struct Decimal {
    std::int64_t mantissa = 0;
    int scale = 0;
};

/// Why a text is no usable decimal.
enum class DecimalError {
    NotADecimal,   // not of the form -?digits(.digits)?
    TooManyDigits, // a decimal, but with more than 17 significant digits
};

/// Reads a plain decimal: an optional minus sign, digits, optionally a period
/// and more digits ("12.5", "-10", "0.00012"). No exponent, no blanks. At most
/// 17 significant digits (leading and trailing zeros do not count:
/// "100000000000000000000" is 10^20, "0.000000000000000000001" is 10^−21).
std::variant<Decimal, DecimalError> ReadDecimal(std::string_view text);

/// The shortest text of the value: "0.07", "1250", "12.5", "-0.5", "0".
std::string DecimalText(Decimal value);

/// Largest grid that is computed.
inline constexpr std::size_t kMaxGridValues = 1'000'000;

/// FROM, FROM + STEP, … up to TO inclusive, each value formed exactly in
/// decimal as FROM + n·STEP (never by adding binary floats).
class Grid {
public:
    Grid(Decimal from, Decimal to, Decimal step, std::size_t count);

    std::size_t size() const { return m_count; }
    Decimal At(std::size_t n) const;
    /// The shortest decimal text of value n, the text a box receives.
    std::string Text(std::size_t n) const { return DecimalText(At(n)); }

    Decimal from() const { return m_from; }
    Decimal to() const { return m_to; }
    Decimal step() const { return m_step; }

private:
    Decimal m_from, m_to, m_step; // all three at one scale
    std::size_t m_count;
};

enum class GridError {
    NotADecimal,     // FROM, TO or STEP is not a plain decimal
    StepNotPositive, // STEP is 0 or negative
    ToBelowFrom,     // TO is less than FROM
    TooManyValues,   // more than kMaxGridValues values
    TooManyDigits,   // the values do not fit 17 significant digits at one scale
};

using GridOrError = std::variant<Grid, GridError>;

GridOrError MakeGrid(std::string_view from, std::string_view to, std::string_view step);

/// The grid of three exact decimals, under the same rules.
GridOrError MakeGrid(Decimal from, Decimal to, Decimal step);

/// Parses "FROM:TO:STEP".
GridOrError ParseGrid(std::string_view text);

/// The grid a designer would first try around a value v of an input: from 0
/// to 2·v (from 2·v to 0 when v is negative), in steps of 1, 2 or 5 times a
/// power of ten, the largest that still gives at least 300 steps. For v = 0
/// the field's default text stands in for v. v is the value the file's text
/// converts to, written as its shortest decimal. Nothing only when the text
/// is not a number (or is 0 and so is the default). The step is found in
/// integer arithmetic on the decimal mantissa, so any single's value has one.
/// Example: L2 = 1500 mm gives 0:3000:10; E = 1e17 MPa gives 0:2e17:5e14.
std::optional<Grid> DefaultGrid(const InputField &field, std::string_view text);

/// Whether an evaluation passes: a result, the verdict "Vyhovuje", and, when
/// a reserve is asked for, a stress reserve of at least that many percent.
bool Passes(const Evaluation &evaluation, std::optional<double> minimumReserve);

/// Evaluates the set once for each grid value, in grid order, the value's text
/// standing in the box `field` exactly as typed there, and hands each outcome
/// to `visit`. The sweep stops early when `visit` returns false (its reader
/// is gone); it returns whether it went through the whole grid.
bool Sweep(const InputTexts &texts, const InputField &field, const Grid &grid,
           const std::function<bool(std::size_t n, const std::string &text, const Evaluation &)> &visit);

/// One grid value's answers: the method's evaluation, the beam check beside
/// it (where the method got as far as its k), and both weighed by the
/// sweep's criterion.
struct GridOutcome {
    const Evaluation &evaluation;
    const std::optional<BeamOutcome> &beam;
    const Judgement &judgement;
};

/// Sweep, with the beam check of each value beside the method and both
/// weighed by `criterion`; with a maker's arm constant, each value's legs
/// held to the makers' rule and the rule counted by the criterion, as
/// ComputeCheck counts it for the whole set.
bool SweepJudged(const InputTexts &texts, const InputField &field, const Grid &grid, Criterion criterion,
                 const std::function<bool(std::size_t n, const std::string &text, const GridOutcome &)> &visit,
                 const catalogue::ArmConstant *arm = nullptr);

/// A maximal run of passing grid values, by their positions in the grid.
struct PassingRun {
    std::size_t first;
    std::size_t last;
    friend bool operator==(const PassingRun &, const PassingRun &) = default;
};

/// Grid value n's outcome added to the runs of the values before it, visited
/// in grid order: a passing value next to the last run extends it, any other
/// passing value opens a run.
void AddToRuns(std::vector<PassingRun> &runs, std::size_t n, bool passes);

/// The maximal runs of grid values that pass by `criterion` (and the
/// makers' arm rule of `arm` where the criterion counts it). Every value is
/// checked: nothing assumes that the stress grows or falls with the input.
std::vector<PassingRun> PassingRuns(const InputTexts &texts, const InputField &field, const Grid &grid,
                                    std::optional<double> minimumReserve, Criterion criterion = kDefaultCriterion,
                                    const catalogue::ArmConstant *arm = nullptr);

} // namespace dilatany::design
