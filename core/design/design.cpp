// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design/design.h"

#include "core/evaluate.h"
#include "core/get_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dilatany::design {
namespace {

// Mantissas stay below 10^17, so sums and differences of two never overflow
// an int64 and a grid position times the step stays within the span.
constexpr std::int64_t kMantissaLimit = 100'000'000'000'000'000;
constexpr std::size_t kMaxSignificantDigits = 17;
constexpr std::size_t kMaxScaleDigits = 100'000'000;

// The mantissa of `value` at a scale at least its own, if it stays below the
// limit. Zero is zero at every scale.
std::optional<std::int64_t> Rescale(Decimal value, int scale)
{
    std::int64_t m = value.mantissa;
    if (m == 0)
        return 0;
    for (int s = value.scale; s < scale; ++s) {
        if (m >= kMantissaLimit / 10 || m <= -kMantissaLimit / 10)
            return std::nullopt;
        m *= 10;
    }
    return m;
}

// Evaluate for a set in which only one box changes from run to run. The
// other texts are converted once, by the same ParseNumber, so every outcome
// is the one Evaluate gives for the whole set (the tests compare the two on
// every grid value); only the conversions of the unchanged texts are saved.
class OneBoxChanges {
public:
    OneBoxChanges(const InputTexts &texts, const InputField &changing) : m_shape(texts.shape), m_changing(changing)
    {
        for (const std::int16_t index : ReadOrder(m_shape))
            m_values.push_back({FindField(m_shape, index), ParseNumber(texts[index])});
    }

    /// The check of the set with `text` in the changing box; its trace to
    /// `trace` where given (needed for the beam check beside it).
    Evaluation operator()(std::string_view text, CheckTrace *trace = nullptr)
    {
        RefusedInputs refused;
        QuantityValues values;
        for (Value &v : m_values) {
            if (v.field == &m_changing)
                v.number = ParseNumber(text);
            values[static_cast<std::size_t>(v.field->quantity)] = v.number;
            if (!v.number)
                refused.fields.push_back(v.field);
        }
        refused.impossible = ImpossibleInputs(m_shape, values);
        if (!refused.empty())
            return refused;
        const CheckOutcome outcome = *RunCheck(
            m_shape,
            [this](auto &inputs) {
                for (const Value &v : m_values)
                    if (float *slot = InputSlot(inputs, v.field->quantity))
                        *slot = *v.number;
                return true;
            },
            trace);
        if (const auto *fault = std::get_if<FpFault>(&outcome))
            return *fault;
        return std::get<CheckResult>(outcome);
    }

private:
    struct Value {
        const InputField *field;
        std::optional<float> number;
    };

    Shape m_shape;
    const InputField &m_changing;
    std::vector<Value> m_values;
};

// The shortest decimal that reads back to the single: at most 9 significant
// digits, from 10^−45 to 3.4·10^38. (The fixed format is no help here: for
// a large single it prints the exact binary value, 3·10^10 as 30000001024.)
std::optional<Decimal> ShortestDecimal(float value)
{
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (written.ec != std::errc())
        return std::nullopt;
    const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf)); // "-1.2345e+07"
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos)
        return std::nullopt;
    int exponent = 0;
    const char *expFirst = text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0);
    if (std::from_chars(expFirst, text.data() + text.size(), exponent).ec != std::errc())
        return std::nullopt;
    Decimal d;
    int fractionDigits = 0;
    bool inFraction = false;
    for (const char c : text.substr(0, e)) {
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            d.mantissa = d.mantissa * 10 + (c - '0');
            fractionDigits += inFraction ? 1 : 0;
        }
    }
    d.scale = fractionDigits - exponent;
    if (text.front() == '-')
        d.mantissa = -d.mantissa;
    return d;
}

} // namespace

std::variant<Decimal, DecimalError> ReadDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()))
        return DecimalError::NotADecimal;
    for (const std::string_view part : {whole, fraction})
        for (const char c : part)
            if (c < '0' || c > '9')
                return DecimalError::NotADecimal;
    // The significant digits run from the first non-zero digit to the last;
    // the zeros after them only move the scale.
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal{0, 0};
    const std::size_t last = digits.find_last_not_of('0');
    if (last - first + 1 > kMaxSignificantDigits)
        return DecimalError::TooManyDigits;
    // A text of a billion zeros cannot come from a command line; the cap only
    // keeps the scale an int.
    const std::size_t trailing = digits.size() - 1 - last;
    if (fraction.size() > kMaxScaleDigits || trailing > kMaxScaleDigits)
        return DecimalError::TooManyDigits;
    Decimal value;
    for (std::size_t n = first; n <= last; ++n)
        value.mantissa = value.mantissa * 10 + (digits[n] - '0');
    value.scale = static_cast<int>(fraction.size()) - static_cast<int>(trailing);
    if (negative)
        value.mantissa = -value.mantissa;
    return value;
}

std::string DecimalText(Decimal value)
{
    std::int64_t m = value.mantissa;
    int scale = value.scale;
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    const bool negative = m < 0;
    std::string digits = std::to_string(negative ? -m : m);
    if (scale < 0 && m != 0)
        digits.append(static_cast<std::size_t>(-scale), '0');
    if (scale > 0) {
        const auto places = static_cast<std::size_t>(scale);
        if (digits.size() <= places)
            digits.insert(0, places - digits.size() + 1, '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

Grid::Grid(Decimal from, Decimal to, Decimal step, std::size_t count)
    : m_from(from), m_to(to), m_step(step), m_count(count)
{}

Decimal Grid::At(std::size_t n) const
{
    return {m_from.mantissa + static_cast<std::int64_t>(n) * m_step.mantissa, m_from.scale};
}

GridOrError MakeGrid(std::string_view fromText, std::string_view toText, std::string_view stepText)
{
    const std::variant<Decimal, DecimalError> from = ReadDecimal(fromText), to = ReadDecimal(toText),
                                              step = ReadDecimal(stepText);
    bool tooManyDigits = false;
    for (const auto *read : {&from, &to, &step}) {
        if (const DecimalError *error = std::get_if<DecimalError>(read)) {
            if (*error == DecimalError::NotADecimal)
                return GridError::NotADecimal;
            tooManyDigits = true;
        }
    }
    if (tooManyDigits)
        return GridError::TooManyDigits;
    return MakeGrid(std::get<Decimal>(from), std::get<Decimal>(to), std::get<Decimal>(step));
}

GridOrError MakeGrid(Decimal from, Decimal to, Decimal step)
{
    // One scale for all three: the finest of those that carry a value.
    int scale = 0;
    bool anyScale = false;
    for (const Decimal &d : {from, to, step}) {
        if (d.mantissa == 0)
            continue;
        scale = anyScale ? std::max(scale, d.scale) : d.scale;
        anyScale = true;
    }
    // Whole numbers are kept at scale 0 where their mantissas allow it, so a
    // negative scale is left only to values of 10^17 and beyond.
    if (scale < 0 && Rescale(from, 0) && Rescale(to, 0) && Rescale(step, 0))
        scale = 0;
    const std::optional<std::int64_t> f = Rescale(from, scale), t = Rescale(to, scale), s = Rescale(step, scale);
    if (!f || !t || !s)
        return GridError::TooManyDigits;
    if (*s <= 0)
        return GridError::StepNotPositive;
    if (*t < *f)
        return GridError::ToBelowFrom;
    const std::int64_t steps = (*t - *f) / *s;
    if (steps >= static_cast<std::int64_t>(kMaxGridValues))
        return GridError::TooManyValues;
    return Grid({*f, scale}, {*t, scale}, {*s, scale}, static_cast<std::size_t>(steps) + 1);
}

GridOrError ParseGrid(std::string_view text)
{
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        return GridError::NotADecimal;
    return MakeGrid(text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1));
}

std::optional<Grid> DefaultGrid(const InputField &field, std::string_view text)
{
    std::optional<float> value = ParseNumber(text);
    if (!value)
        return std::nullopt;
    if (*value == 0)
        value = ParseNumber(field.defaultText);
    if (!value || *value == 0)
        return std::nullopt;
    const std::optional<Decimal> v = ShortestDecimal(*value);
    if (!v)
        return std::nullopt;
    const std::int64_t span = 2 * (v->mantissa < 0 ? -v->mantissa : v->mantissa); // 2·|v| in units of 10^−scale

    // The step c·10^t (in units of 10^−scale), c in {5, 2, 1}, the largest
    // with 300·c·10^t ≤ span. span < 2·10^9, so t runs from 7 down to −4,
    // where 300·c ≤ 10^4 ≤ span·10^4 holds for every span.
    std::int64_t power = 10'000'000; // 10^t for t ≥ 0
    for (int t = 7; t >= -4; --t) {
        for (const std::int64_t c : {5, 2, 1}) {
            bool fits;
            if (t >= 0) {
                fits = 300 * c * power <= span;
            } else {
                std::int64_t divisor = 1; // 10^−t
                for (int k = 0; k < -t; ++k)
                    divisor *= 10;
                fits = (300 * c + divisor - 1) / divisor <= span; // 300·c ≤ span·10^−t
            }
            if (!fits)
                continue;
            const Decimal step{c, v->scale - t};
            const Decimal twice{2 * v->mantissa, v->scale};
            const Decimal zero{0, 0};
            const GridOrError grid = v->mantissa < 0 ? MakeGrid(twice, zero, step) : MakeGrid(zero, twice, step);
            if (const Grid *g = std::get_if<Grid>(&grid))
                return *g;
            return std::nullopt;
        }
        if (t > 0)
            power /= 10;
    }
    return std::nullopt;
}

bool Passes(const Evaluation &evaluation, std::optional<double> minimumReserve)
{
    const auto *result = std::get_if<CheckResult>(&evaluation);
    if (!result || result->fails())
        return false;
    return !minimumReserve || static_cast<double>(result->reserve) >= *minimumReserve;
}

bool Sweep(const InputTexts &texts, const InputField &field, const Grid &grid,
           const std::function<bool(std::size_t n, const std::string &text, const Evaluation &)> &visit)
{
    OneBoxChanges evaluate(texts, field);
    for (std::size_t n = 0; n < grid.size(); ++n) {
        const std::string text = grid.Text(n);
        if (!visit(n, text, evaluate(text)))
            return false;
    }
    return true;
}

bool SweepJudged(const InputTexts &texts, const InputField &field, const Grid &grid, Criterion criterion,
                 const std::function<bool(std::size_t n, const std::string &text, const GridOutcome &)> &visit,
                 const catalogue::ArmConstant *arm)
{
    OneBoxChanges evaluate(texts, field);
    CheckTrace trace;
    for (std::size_t n = 0; n < grid.size(); ++n) {
        const std::string text = grid.Text(n);
        const Evaluation evaluation = evaluate(text, &trace);
        std::optional<BeamOutcome> beam;
        std::string_view faultAt;
        if (!std::holds_alternative<RefusedInputs>(evaluation)) {
            beam = WithTrace(trace, []<typename M>(M, const auto &t) { return M::BeamBeside(t); });
            faultAt = std::visit([](const auto &t) { return t.faultAt; }, trace);
        }
        Judgement judgement = JudgeSet(texts.shape, criterion, evaluation, faultAt, beam);
        // The rule can only fail a value that passes, and counts only under
        // "stricter": elsewhere it is not worked out at all.
        if (arm && criterion == Criterion::Stricter && judgement.governing.Passes()) {
            const ArmRuleResult rule = ApplyArmRule(ArmRuleInputsFrom(texts.shape, TraceInputs(trace)), *arm);
            judgement = CountArmRule(std::move(judgement), criterion, &rule);
        }
        if (!visit(n, text, GridOutcome{evaluation, beam, judgement}))
            return false;
    }
    return true;
}

void AddToRuns(std::vector<PassingRun> &runs, std::size_t n, bool passes)
{
    if (!passes)
        return;
    if (!runs.empty() && runs.back().last + 1 == n)
        runs.back().last = n;
    else
        runs.push_back({n, n});
}

std::vector<PassingRun> PassingRuns(const InputTexts &texts, const InputField &field, const Grid &grid,
                                    std::optional<double> minimumReserve, Criterion criterion,
                                    const catalogue::ArmConstant *arm)
{
    std::vector<PassingRun> runs;
    if (EffectiveCriterion(texts.shape, criterion) == Criterion::Method) {
        // The method's answer alone decides: no beam check is needed, and
        // Passes gives what the method's governing answer would.
        Sweep(texts, field, grid, [&](std::size_t n, const std::string &, const Evaluation &evaluation) {
            AddToRuns(runs, n, Passes(evaluation, minimumReserve));
            return true;
        });
        return runs;
    }
    SweepJudged(
        texts, field, grid, criterion,
        [&](std::size_t n, const std::string &, const GridOutcome &outcome) {
            AddToRuns(runs, n, outcome.judgement.Passes(minimumReserve));
            return true;
        },
        arm);
    return runs;
}

} // namespace dilatany::design
