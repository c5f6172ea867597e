// SPDX-License-Identifier: GPL-3.0-or-later
// The steps a check with bends takes before its centre line: the bend test,
// the scaling of the section and the modulus, the section's second moment and
// the bend's factors λ, i and k. The L-bend's method takes them, and the
// Z-bend's check takes them from it, step for step.
#pragma once

#include "core/method/check_steps.h"
#include "core/method/powers.h"

#include <string_view>

namespace dilatany {

/// The section and the bend as the steps settled them, in SI units.
struct BendSection {
    float D = 0;      // m
    float s = 0;      // m
    float R = 0;      // m; 0 where the bend counts as a sharp corner
    float E = 0;      // Pa
    float I = 0;      // m⁴
    float lambda = 1; // 1 without a bend
    float i = 1;      // at least 1
    float k = 0;
};

/// The keys of the steps BendSectionSteps() runs, in their order: a check
/// that takes them begins its own list with them.
inline constexpr std::string_view kBendSectionKeys[] = {"D", "s", "R", "E", "I", "lambda", "i", "k"};

/// Runs the steps of kBendSectionKeys on the inputs as typed (mm and MPa).
template <typename Steps>
BendSection BendSectionSteps(Steps &step, float D_mm, float s_mm, float R_mm, float E_MPa)
{
    // 1. Bend test in millimetres: a radius below half the diameter is a sharp corner.
    float R = R_mm;
    if (static_cast<double>(D_mm) / 2.0 > R)
        R = 0;

    // 2. Scaling to metres and pascals.
    const float D = step("D", [&](auto t) {
        using V = decltype(t);
        return V(D_mm) / kMillimetresPerMetre;
    });
    const float s = step("s", [&](auto t) {
        using V = decltype(t);
        return V(s_mm) / kMillimetresPerMetre;
    });
    R = step("R", [&](auto t) {
        using V = decltype(t);
        return V(R) / kMillimetresPerMetre;
    });
    const float E = step("E", [&](auto t) {
        using V = decltype(t);
        return V(E_MPa) * kPascalsPerMegapascal;
    });

    // 3. Second moment of area of the pipe section. r_o is half a single, so
    // r_o⁴ by products is correctly rounded; r_i is a double and r_i⁴ is
    // settled against I.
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

    // 4. Flexibility characteristic; no division without a bend.
    float lambda = 1;
    if (R > 0) {
        lambda = step("lambda", [&](auto t) {
            using V = decltype(t);
            const V rm = V(D) / 2.0 - V(s) / 2.0;
            return V(s) * R / Square(rm);
        });
    }

    // 5. Stress intensification factor, at least 1.
    float i = step("i", [&](auto t) {
        using V = decltype(t);
        return V(kIntensificationCoefficient) *
               SettledPower(V(lambda), IntensificationExponent(), LibraryPow,
                            [](double p) { return static_cast<float>(kIntensificationCoefficient * p); });
    });
    if (i < 1)
        i = 1;

    // 6. Flexibility factor, no lower limit.
    const float k = step("k", [&](auto t) {
        using V = decltype(t);
        return V(kFlexibilityCoefficient) * SettledPower(V(lambda), FlexibilityExponent(), LibraryPow, [](double p) {
                   return static_cast<float>(kFlexibilityCoefficient * p);
               });
    });

    return {D, s, R, E, I, lambda, i, k};
}

} // namespace dilatany
