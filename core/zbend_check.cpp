// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zbend_check.h"

#include "core/check_steps.h"
#include "core/powers.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace dilatany {
namespace {

constexpr std::string_view kOwnKeys[] = {"D", "s", "R", "E", "I", "lambda", "i", "k", "sigma_a"};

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
    CheckSteps step;

    // The bend test in millimetres: a radius below half the diameter is a sharp corner.
    float R = in.R;
    if (static_cast<double>(in.D) / 2.0 > R)
        R = 0;

    // Scaling to metres and pascals.
    const float D = step("D", [&](auto t) {
        using V = decltype(t);
        return V(in.D) / kMillimetresPerMetre;
    });
    const float s = step("s", [&](auto t) {
        using V = decltype(t);
        return V(in.s) / kMillimetresPerMetre;
    });
    R = step("R", [&](auto t) {
        using V = decltype(t);
        return V(R) / kMillimetresPerMetre;
    });
    const float E = step("E", [&](auto t) {
        using V = decltype(t);
        return V(in.E) * kPascalsPerMegapascal;
    });

    // The section and the bend's factors, as the L-bend's check has them.
    const float I = step("I", [&](auto t) {
        using V = decltype(t);
        const V ro = V(D) / 2.0;
        const V ri = V(D) / 2.0 - s;
        const V ro4 = FourthOfSingle(ro);
        const V ri4 = SettledPower(ri, 4.0, FourthByProducts, [&](double p) {
            return static_cast<float>(static_cast<double>(kPi) * (PlainValue(ro4) - p) / 4.0);
        });
        return V(kPi) * (ro4 - ri4) / 4.0;
    });
    float lambda = 1;
    if (R > 0) {
        lambda = step("lambda", [&](auto t) {
            using V = decltype(t);
            const V rm = V(D) / 2.0 - V(s) / 2.0;
            return V(s) * R / Square(rm);
        });
    }
    float i = step("i", [&](auto t) {
        using V = decltype(t);
        return V(kIntensificationCoefficient) *
               SettledPower(V(lambda), IntensificationExponent(), LibraryPow,
                            [](double p) { return static_cast<float>(kIntensificationCoefficient * p); });
    });
    if (i < 1)
        i = 1;
    const float k = step("k", [&](auto t) {
        using V = decltype(t);
        return V(kFlexibilityCoefficient) * SettledPower(V(lambda), FlexibilityExponent(), LibraryPow, [](double p) {
                   return static_cast<float>(kFlexibilityCoefficient * p);
               });
    });
    const float allowable = step("sigma_a", [&](auto t) {
        using V = decltype(t);
        return V(in.f) / kSafetyFactor;
    });

    ZBendTrace local;
    ZBendTrace &t = trace ? *trace : local;
    t = {};
    t.inputs = {D, s, R, in.L1, in.L2, in.L3, in.alpha, E, in.f, in.tw, in.tm};
    t.I = I;
    t.lambda = lambda;
    t.i = i;
    t.k = k;
    t.allowable = allowable;
    if (step.fault()) {
        t.faultAt = step.faultAt();
        return *step.fault();
    }

    // The centre line by beam theory.
    const BeamInputs beam{Shape::ZBend, D, s, R, in.L1, in.L2, in.L3, 0.0, in.alpha, E, in.tw, in.tm, k, i, allowable};
    const double strain = beam.alpha * (beam.tw - beam.tm);
    t.dx = static_cast<float>(strain * (beam.L1 + beam.R + beam.R + beam.L3));
    t.dy = static_cast<float>(strain * (beam.L2 + beam.R + beam.R));
    t.beam = BeamCheck(beam);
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
            t.faultAt = key;
            return FpFault::Overflow;
        }
    }
    return CheckResult{allowable, t.stress, t.reserve};
}

std::optional<BeamOutcome> BeamCheckBeside(const ZBendTrace &trace)
{
    return trace.beam;
}

} // namespace dilatany
