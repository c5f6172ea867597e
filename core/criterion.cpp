// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/criterion.h"

#include "core/arm_rule.h"
#include "core/shape.h"

#include "core/beam/beam_text.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace dilatany {
namespace {

constexpr Criterion kCriteria[] = {Criterion::Method, Criterion::Beam, Criterion::Stricter};

// Each criterion's key, in the order of the enumeration.
constexpr std::string_view kKeys[] = {"method", "beam", "stricter"};
static_assert(std::size(kKeys) == std::size(kCriteria));

} // namespace

std::span<const Criterion> Criteria()
{
    return kCriteria;
}

std::string_view CriterionKey(Criterion criterion)
{
    return kKeys[static_cast<std::size_t>(criterion)];
}

std::optional<Criterion> CriterionFromKey(std::string_view key)
{
    for (const Criterion criterion : kCriteria)
        if (CriterionKey(criterion) == key)
            return criterion;
    return std::nullopt;
}

bool Answer::Passes(std::optional<double> minimumReserve) const
{
    if (!result || result->fails)
        return false;
    return !minimumReserve || result->reserve >= *minimumReserve;
}

Answer MethodAnswer(const Evaluation &evaluation, std::string_view faultAt)
{
    Answer answer;
    answer.source = Source::Method;
    if (const auto *result = std::get_if<CheckResult>(&evaluation)) {
        answer.result = Answer::Result{result->allowable, result->stress, result->reserve, result->fails()};
    } else if (const auto *fault = std::get_if<FpFault>(&evaluation)) {
        answer.fault = *fault;
        answer.faultAt = faultAt;
    } else {
        answer.unreadable = true;
    }
    return answer;
}

Answer BeamAnswer(const BeamOutcome &beam)
{
    Answer answer;
    answer.source = Source::Beam;
    if (const auto *fault = std::get_if<BeamFault>(&beam)) {
        answer.fault = fault->kind;
        answer.faultAt = fault->at;
        return answer;
    }
    const BeamResult &result = std::get<BeamResult>(beam);
    answer.result = Answer::Result{result.allowable, result.sigma, result.reserve, result.fails};
    return answer;
}

ResultTexts Answer::Texts() const
{
    if (source == Source::Method) {
        // The doubles are the method's singles, widened exactly.
        return FormatResult(CheckResult{static_cast<float>(result->allowable), static_cast<float>(result->stress),
                                        static_cast<float>(result->reserve)});
    }
    BeamResult beam;
    beam.sigma = result->stress;
    beam.reserve = result->reserve;
    beam.fails = result->fails;
    ResultTexts texts = FormatBeam(beam);
    // σ_a is the method's single, written as its label writes it.
    texts.allowable = NumberText(static_cast<float>(result->allowable), 2);
    return texts;
}

bool Judgement::Passes(std::optional<double> minimumReserve) const
{
    return !armRuleFails && governing.Passes(minimumReserve);
}

ResultTexts Judgement::Texts() const
{
    ResultTexts texts = governing.Texts();
    if (armRuleFails)
        texts.verdict = kVerdictFail;
    return texts;
}

Judgement CountArmRule(Judgement judgement, Criterion asked, const ArmRuleResult *rule)
{
    judgement.armRuleFails = asked == Criterion::Stricter && rule && !rule->passes() && judgement.governing.Passes();
    return judgement;
}

bool Judgement::OtherWarns() const
{
    return other && other->result && other->result->fails && governing.Passes();
}

Judgement Judge(Criterion criterion, const Evaluation &method, std::string_view methodFaultAt,
                const std::optional<BeamOutcome> &beam)
{
    Judgement judgement;
    judgement.criterion = criterion;
    Answer byMethod = MethodAnswer(method, methodFaultAt);
    if (byMethod.unreadable || !beam) {
        // No check ran, or the method stopped before the beam check could.
        judgement.governing = std::move(byMethod);
        return judgement;
    }
    Answer byBeam = BeamAnswer(*beam);
    bool beamGoverns = false;
    switch (criterion) {
    case Criterion::Method: beamGoverns = false; break;
    case Criterion::Beam: beamGoverns = true; break;
    case Criterion::Stricter:
        // A fault first, then a failing verdict, and only between two equal
        // verdicts the smaller reserve: a reserve alone misleads where the
        // allowable stress is negative, and a verdict is what gets signed.
        if (byMethod.fault)
            beamGoverns = false;
        else if (byBeam.fault)
            beamGoverns = true;
        else if (byMethod.result->fails != byBeam.result->fails)
            beamGoverns = byBeam.result->fails;
        else
            beamGoverns = byBeam.result->reserve < byMethod.result->reserve;
        break;
    }
    judgement.governing = beamGoverns ? std::move(byBeam) : std::move(byMethod);
    judgement.other = beamGoverns ? std::move(byMethod) : std::move(byBeam);
    return judgement;
}

std::optional<double> LargestStress(const Judgement &judgement)
{
    std::optional<double> largest;
    for (const Answer *answer : {&judgement.governing, judgement.other ? &*judgement.other : nullptr})
        if (answer && answer->result && std::isfinite(answer->result->stress))
            largest = std::max(largest.value_or(answer->result->stress), answer->result->stress);
    return largest;
}

Criterion EffectiveCriterion(Shape shape, Criterion asked)
{
    return Describe(shape).hasMethod ? asked : Criterion::Beam;
}

Judgement JudgeSet(Shape shape, Criterion criterion, const Evaluation &method, std::string_view methodFaultAt,
                   const std::optional<BeamOutcome> &beam, const ArmRuleResult *armRule)
{
    Judgement judgement = Judge(EffectiveCriterion(shape, criterion), method, methodFaultAt, beam);
    if (!Describe(shape).hasMethod) {
        // Its own check ends in the beam check: whatever stopped it, the
        // answer is beam theory's.
        judgement.other.reset();
        judgement.beamAlone = true;
        judgement.governing.source = Source::Beam;
    }
    return CountArmRule(std::move(judgement), criterion, armRule);
}

std::vector<TraceValue> BeamLoads(const BeamResult &beam)
{
    return WithModule(beam.shape, [&]<typename M>(M) { return M::BeamLoads(beam); });
}

} // namespace dilatany
