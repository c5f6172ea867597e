// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check_record.h"

#include "core/temperature.h"

#include <algorithm>

namespace dilatany {
namespace {

// The traced values that describe the inputs: all of them unless the check
// faulted, then those formed before the step that faulted. Keys that are no
// step of their own (B, ymax, the L-bend's M, and inputs used as typed) count
// with the step before them in `values`.
std::vector<TraceValue> Valid(std::vector<TraceValue> values, Shape shape, std::string_view faultAt)
{
    if (faultAt.empty())
        return values;
    const auto keys = FaultStepKeys(shape);
    auto position = [&](std::string_view key) -> std::ptrdiff_t {
        const auto it = std::find(keys.begin(), keys.end(), key);
        return it == keys.end() ? -1 : it - keys.begin();
    };
    const std::ptrdiff_t fault = position(faultAt);
    std::ptrdiff_t previous = -1;
    std::vector<TraceValue> kept;
    for (const TraceValue &value : values) {
        std::ptrdiff_t at = position(value.key);
        if (at < 0)
            at = previous;
        if (at < fault)
            kept.push_back(value);
        previous = at;
    }
    return kept;
}

} // namespace

CheckRecord ComputeCheck(const InputTexts &texts, Criterion criterion, const catalogue::ArmConstant *arm)
{
    CheckRecord record;
    record.texts = texts;
    record.evaluation = Evaluate(texts, &record.trace);
    if (!record.ran()) {
        record.judgement = JudgeSet(texts.shape, criterion, record.evaluation, {}, std::nullopt);
        return record;
    }
    record.faultAt = std::visit([](const auto &t) { return t.faultAt; }, record.trace);
    record.unusual = UnusualInputs(texts.shape, ValuesOf(texts));
    record.shortens = std::visit([](const auto &t) { return Shortens(t.inputs.tw, t.inputs.tm); }, record.trace);
    record.inputsUsed = Valid(TraceInputs(record.trace), texts.shape, record.faultAt);
    record.quantities = Valid(TraceQuantities(record.trace), texts.shape, record.faultAt);
    if (std::holds_alternative<CheckResult>(record.evaluation))
        record.loads = FixedPointLoads(record.trace);
    record.beam = WithTrace(record.trace, []<typename M>(M, const auto &t) { return M::BeamBeside(t); });
    if (record.beam)
        if (const auto *solved = std::get_if<BeamResult>(&*record.beam))
            record.beamLoads = BeamLoads(*solved);
    record.armRule = ArmRuleOf(record, arm);
    record.judgement = JudgeSet(texts.shape, criterion, record.evaluation, record.faultAt, record.beam,
                                record.armRule ? &*record.armRule : nullptr);
    return record;
}

CheckRecord JudgedAgain(CheckRecord record, Criterion criterion)
{
    // A record of texts that hold no number has no fault step, no beam check
    // and no arm rule, as ComputeCheck leaves it.
    record.judgement = JudgeSet(record.shape(), criterion, record.evaluation, record.faultAt, record.beam,
                                record.armRule ? &*record.armRule : nullptr);
    return record;
}

CheckRecord JudgedAgain(CheckRecord record, Criterion criterion, const catalogue::ArmConstant *arm)
{
    record.armRule = ArmRuleOf(record, arm);
    return JudgedAgain(std::move(record), criterion);
}

} // namespace dilatany
