// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/method/lbend_check.h"

#include "core/method/bend_section.h"
#include "core/method/check_internals.h"
#include "core/method/check_steps.h"
#include "core/method/powers.h"
#include "core/temperature.h"

#include <utility>

namespace dilatany {
namespace {

// The bend's section first, then the steps of the method's centre line.
constexpr std::string_view kLineKeys[] = {"Ls", "yc", "xc", "Ix", "Iy",      "Ixy",   "d1",     "d2",
                                          "F1", "F2", "MO", "M2", "sigma_a", "sigma", "reserve"};
constexpr auto kStepKeys = JoinedKeys(kBendSectionKeys, kLineKeys);

} // namespace

std::span<const std::string_view> LBendStepKeys()
{
    return kStepKeys;
}

namespace {

template <bool kCheckEveryStep>
CheckOutcome Check(const LBendInputs &in, LBendTrace *trace)
{
    const double halfPi = static_cast<double>(kPi) / 2.0;
    // First moment, second moment and product of a quarter circle of unit
    // radius about the tangents at its ends, rounded as the method gives them.
    const double kFirstMoment = 0.57;
    const double kSecondMoment = 0.355;
    const double kProduct = 0.07;

    // Each step is a generic lambda over its number type V (see CheckSteps).
    CheckStepsOf<kStepKeys, kCheckEveryStep> step;

    // 1. The longer leg becomes L1.
    float L1 = in.L1, L2 = in.L2;
    if (L2 > L1)
        std::swap(L1, L2);

    // 2. to 7. The bend test, the section and the bend's factors.
    const BendSection section = BendSectionSteps(step, in.D, in.s, in.R, in.E);
    const float D = section.D, s = section.s, R = section.R, E = section.E;
    const float I = section.I, lambda = section.lambda, i = section.i, k = section.k;
    const float alpha = in.alpha, tw = in.tw, tm = in.tm;

    // 8. Elastic length: the bend counts k times its length.
    const float Ls = step("Ls", [&](auto t) {
        using V = decltype(t);
        return (V(halfPi) * R) * k + (V(L2) + L1);
    });

    // 9. Elastic centre; the reciprocal of the elastic length stays in double.
    const auto q = [&](auto t) {
        using V = decltype(t);
        return V(1.0) / Ls;
    };
    const auto bendFirst = [&](auto t) {
        using V = decltype(t);
        return (V(kFirstMoment) * k) * Square(V(R));
    };
    const float yc = step("yc", [&](auto t) {
        using V = decltype(t);
        return ((Square(V(L1)) / 2.0 + bendFirst(t)) + V(R) * L1) * q(t);
    });
    const float xc = step("xc", [&](auto t) {
        using V = decltype(t);
        return ((Square(V(L2)) / 2.0 + bendFirst(t)) + V(R) * L2) * q(t);
    });

    // 10. Second moments of the line about the elastic centre, from the bend outwards.
    const auto bendSecond = [&](auto t) {
        using V = decltype(t);
        return (V(kSecondMoment) * k) * CubeOfSingle(V(R));
    };
    const float Ix = step("Ix", [&](auto t) {
        using V = decltype(t);
        return (((bendSecond(t) + Square(V(R)) * L1) + Square(V(L1)) * R) + CubeOfSingle(V(L1)) / 3.0) -
               Square(V(yc)) * Ls;
    });
    const float Iy = step("Iy", [&](auto t) {
        using V = decltype(t);
        return (((bendSecond(t) + Square(V(R)) * L2) + Square(V(L2)) * R) + CubeOfSingle(V(L2)) / 3.0) -
               Square(V(xc)) * Ls;
    });
    const float Ixy = step("Ixy", [&](auto t) {
        using V = decltype(t);
        return (V(kProduct) * k) * CubeOfSingle(V(R)) - (V(yc) * Ls) * xc;
    });

    // 11. Free length change from the corner to each fixed point, by its
    // magnitude: the larger signed moment below is then the one that governs
    // whether the pipe warms or cools.
    const TemperatureSpan span = SpanOf(tw, tm);
    const float d1 = step("d1", [&](auto t) {
        using V = decltype(t);
        return ((V(R) + L1) * alpha) * (V(span.high) - span.low);
    });
    const float d2 = step("d2", [&](auto t) {
        using V = decltype(t);
        return ((V(R) + L2) * alpha) * (V(span.high) - span.low);
    });

    // 12. Forces at the elastic centre by Cramer's rule.
    const auto det = [&](auto t) {
        using V = decltype(t);
        return V(Iy) * Ix - Square(V(Ixy));
    };
    const auto EI = [&](auto t) {
        using V = decltype(t);
        return V(E) * I;
    };
    const float F1 = step("F1", [&](auto t) {
        using V = decltype(t);
        return ((V(Ix) * d1 + V(Ixy) * d2) * EI(t)) / det(t);
    });
    const float F2 = step("F2", [&](auto t) {
        using V = decltype(t);
        return ((V(Iy) * d2 + V(Ixy) * d1) * EI(t)) / det(t);
    });

    // 13. The larger signed moment: about the corner or about the end of leg 2.
    const float MO = step("MO", [&](auto t) {
        using V = decltype(t);
        return V(xc) * F1 + V(yc) * F2;
    });
    const float M2 = step("M2", [&](auto t) {
        using V = decltype(t);
        return ((V(R) + L2) - xc) * F1 - V(yc) * F2;
    });
    const float M = MO > M2 ? MO : M2;

    // 14. Allowable stress.
    const float allowable = step("sigma_a", [&](auto t) {
        using V = decltype(t);
        return V(in.f) / kSafetyFactor;
    });

    // 15. Stress at the outer fibre, intensified by the bend, in MPa.
    const float stress = step("sigma", [&](auto t) {
        using V = decltype(t);
        return ((V(D) * M) * i) / (V(2.0) * I) / kPascalsPerMegapascal;
    });

    // 16. Stress reserve in percent.
    const float reserve = step("reserve", [&](auto t) {
        using V = decltype(t);
        return V(kPercent) - (V(stress) * kPercent) / allowable;
    });

    if (trace) {
        *trace = {{D, s, R, L1, L2, alpha, E, in.f, tw, tm},
                  I,
                  lambda,
                  i,
                  k,
                  Ls,
                  xc,
                  yc,
                  Ix,
                  Iy,
                  Ixy,
                  d1,
                  d2,
                  F1,
                  F2,
                  MO,
                  M2,
                  M,
                  allowable,
                  stress,
                  reserve,
                  step.faultAt()};
    }
    if (step.fault())
        return *step.fault();
    return CheckResult{allowable, stress, reserve};
}

} // namespace

CheckOutcome LBendCheck(const LBendInputs &in, LBendTrace *trace)
{
    return Check<false>(in, trace);
}

CheckOutcome LBendCheckEveryStepChecked(const LBendInputs &in, LBendTrace *trace)
{
    return Check<true>(in, trace);
}

} // namespace dilatany
