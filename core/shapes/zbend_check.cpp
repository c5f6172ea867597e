// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shapes/zbend_check.h"

#include "core/method/bend_section.h"
#include "core/temperature.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace dilatany {
namespace {

// The bend's section and the allowable stress, before the beam check's keys.
constexpr std::string_view kAllowableKey[] = {"sigma_a"};
constexpr auto kOwnKeys = JoinedKeys(kBendSectionKeys, kAllowableKey);

// The beam check's stress as a single no smaller than it: rounding down
// could turn a stress just above the allowable one into one equal to it.
float RoundedUp(double value)
{
    float f = static_cast<float>(value);
    if (static_cast<double>(f) < value)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

} // namespace

std::span<const std::string_view> ZBendStepKeys()
{
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all(std::begin(kOwnKeys), std::end(kOwnKeys));
        for (const std::string_view key : BeamStepKeys(Shape::ZBend))
            all.push_back(key);
        return all;
    }();
    return keys;
}

CheckOutcome ZBendCheck(const ZBendInputs &in, ZBendTrace *trace)
{
    CheckStepsOf<kOwnKeys> step;

    // The bend test, the section and the bend's factors, as the L-bend's check has them.
    const BendSection section = BendSectionSteps(step, in.D, in.s, in.R, in.E);
    const float allowable = step("sigma_a", [&](auto t) {
        using V = decltype(t);
        return V(in.f) / kSafetyFactor;
    });

    ZBendTrace local;
    ZBendTrace &t = trace ? *trace : local;
    t = {};
    t.inputs = {section.D, section.s, section.R, in.L1, in.L2, in.L3, in.alpha, section.E, in.f, in.tw, in.tm};
    t.I = section.I;
    t.lambda = section.lambda;
    t.i = section.i;
    t.k = section.k;
    t.allowable = allowable;
    if (step.fault()) {
        t.faultAt = step.faultAt();
        return *step.fault();
    }

    // The centre line by beam theory.
    // The free length changes by their magnitude, as the other shapes' checks
    // give theirs; the beam check solves the signed ones.
    const TemperatureSpan span = SpanOf(in.tw, in.tm);
    const ZBendUsedInputs &u = t.inputs;
    const double strain =
        static_cast<double>(u.alpha) * (static_cast<double>(span.high) - static_cast<double>(span.low));
    const double R = u.R, L1 = u.L1, L2 = u.L2, L3 = u.L3;
    t.dx = static_cast<float>(strain * (L1 + R + R + L3));
    t.dy = static_cast<float>(strain * (L2 + R + R));
    // The free length changes are kept as singles: beyond their range they
    // overflow here, and the beam check's answer is the same fault.
    for (const auto &[value, key] : {std::pair{t.dx, "dx"}, {t.dy, "dy"}}) {
        if (!std::isfinite(value)) {
            const FpFault kind = std::isnan(value) ? FpFault::InvalidOperation : FpFault::Overflow;
            t.faultAt = key;
            t.beam = BeamFault{kind, key};
            return kind;
        }
    }
    t.beam = BeamCheck(BeamInputsFrom(t));
    if (const auto *fault = std::get_if<BeamFault>(&*t.beam)) {
        t.faultAt = fault->at;
        return fault->kind;
    }
    const BeamResult &r = std::get<BeamResult>(*t.beam);
    t.stress = RoundedUp(r.sigma);
    t.reserve = static_cast<float>(r.reserve);
    // A double beyond the range of a single overflows as the result is stored.
    for (const auto &[value, key] : {std::pair{t.stress, "sigma"}, {t.reserve, "reserve"}}) {
        if (!std::isfinite(value)) {
            // The beam check's answer is this check's: both say the overflow.
            t.faultAt = key;
            t.beam = BeamFault{FpFault::Overflow, key};
            return FpFault::Overflow;
        }
    }
    return CheckResult{allowable, t.stress, t.reserve};
}

BeamInputs BeamInputsFrom(const ZBendTrace &t)
{
    return BeamInputsOf(Shape::ZBend, t.inputs, t.k, t.i, t.allowable);
}

std::optional<BeamOutcome> BeamCheckBeside(const ZBendTrace &trace)
{
    return trace.beam;
}

} // namespace dilatany
