// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/core/closed_form_beam.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace dilatany::testing {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr double kPascalsPerMegapascal = 1e6;

using Steps = DoubleSteps;

// The quantities the closed forms go through.
constexpr std::string_view kStepKeys[] = {"I", "sigma", "sigma_a", "reserve", "Ls",  "yc", "Ix", "dL", "F",
                                          "M", "xc",    "Iy",      "Ixy",     "det", "d1", "d2", "F1", "F2"};
using Key = StepKeyOf<kStepKeys>;

// The second moment of area of the pipe section, formed so that a thin wall
// loses nothing: r_o⁴ − r_i⁴ = s·(2·r_o − s)·(r_o² + r_i²).
double SectionMoment(double D, double s)
{
    const double ro = D / 2.0;
    const double ri = ro - s;
    return kPi / 4.0 * (s * (2.0 * ro - s) * (ro * ro + ri * ri));
}

// ∫(a − R·cos φ)² dφ over a quarter circle, and so also ∫(a − R·sin φ)² dφ,
// about the arc's own centroid plus the offset term: both terms non-negative.
double QuarterSquare(double a, double R)
{
    const double d = a - 2.0 * R / kPi;
    return kHalfPi * d * d + R * R * (kPi / 4.0 - 2.0 / kPi);
}

// ∫(b − R·cos φ)(a − R·sin φ) dφ over φ from 0 to π/2.
double QuarterProduct(double a, double b, double R)
{
    return kHalfPi * (a - 2.0 * R / kPi) * (b - 2.0 * R / kPi) + R * R * (0.5 - 2.0 / kPi);
}

// The value of c + a·cos φ + b·sin φ of the largest magnitude for φ in
// [0, π/2]: at an end, or where a·cos φ + b·sin φ = ρ·cos(φ − φ*) is ±ρ.
double LargestOnQuarter(double c, double a, double b)
{
    double best = c + a;
    const auto consider = [&](double v) {
        if (std::fabs(v) > std::fabs(best))
            best = v;
    };
    consider(c + b);
    // φ* lies in the quarter when (a, b) points into the first quadrant, and
    // φ* + π when (−a, −b) does. Only sign tests and a square root here (no
    // atan2 or hypot, whose last bits differ between C libraries), so the
    // result is the same on every platform.
    const double rho = std::sqrt(a * a + b * b);
    if (a >= 0 && b >= 0)
        consider(c + rho);
    if (a <= 0 && b <= 0)
        consider(c - rho);
    return best;
}

struct NamedInput {
    std::string_view key;
    double value;
};

// A moment on the line and the factor its stress takes there (i in a bend,
// 1 on straight pipe).
struct Candidate {
    double factor;
    double M;
};

// The governing moment: the one with the largest factor·|M|.
Candidate Governing(std::initializer_list<Candidate> candidates)
{
    Candidate best = *candidates.begin();
    for (const Candidate &c : candidates) {
        if (c.factor * std::fabs(c.M) > best.factor * std::fabs(best.M))
            best = c;
    }
    return best;
}

// Stress, reserve and verdict from the governing moment.
void Finish(const BeamCase &in, double I, Candidate governing, BeamResult &r, Steps &step)
{
    const double perI = step.reciprocal(Key("I"), I);
    r.M = governing.M;
    r.sigma = step(Key("sigma"),
                   std::fabs(governing.M) * governing.factor * (in.D / 2.0) * std::fabs(perI) / kPascalsPerMegapascal);
    const double perAllowable = step.reciprocal(Key("sigma_a"), in.allowable);
    r.reserve = step(Key("reserve"), 100.0 - 100.0 * r.sigma * perAllowable);
    r.fails = r.sigma > in.allowable;
    r.allowable = in.allowable;
}

BeamOutcome ULoop(const BeamCase &in)
{
    Steps step;
    const NamedInput inputs[] = {{"D", in.D},   {"s", in.s},
                                 {"R", in.R},   {"L1", in.L1},
                                 {"L2", in.L2}, {"L3", in.L3},
                                 {"Lf", in.Lf}, {"alpha", in.alpha},
                                 {"E", in.E},   {"tw", in.tw},
                                 {"tm", in.tm}, {"k", in.k},
                                 {"i", in.i},   {"sigma_a", in.allowable}};
    for (const NamedInput &input : inputs)
        step.input(input.key, input.value);
    const double R = in.R, L1 = in.L1, L2 = in.L2, L3 = in.L3, k = in.k;
    const double h = 2.0 * R + L2; // the top's distance from the axis

    const double I = step(Key("I"), SectionMoment(in.D, in.s));

    // Elastic length: two runs, two legs, the top, four quarter bends weighing k.
    const double Ls = step(Key("Ls"), 2.0 * L1 + 2.0 * L2 + L3 + 2.0 * kPi * R * k);

    // Elastic centre: the first moment of the line about the axis over L_s. The
    // loop is symmetric, so the centre lies on its axis of symmetry.
    const double lowerBends = 2.0 * k * R * R * (kHalfPi - 1.0);
    const double legs = 2.0 * L2 * (R + L2 / 2.0);
    const double upperBends = 2.0 * k * R * ((R + L2) * kHalfPi + R);
    const double perLs = step.reciprocal(Key("Ls"), Ls);
    const double yc = step(Key("yc"), (lowerBends + legs + upperBends + L3 * h) * perLs);

    // Second moment of the line about the centre, each piece about its own
    // centroid plus its distance squared (the parallel-axis theorem, piece by piece).
    const double legMid = R + L2 / 2.0 - yc;
    const double Ix = step(Key("Ix"), 2.0 * L1 * yc * yc + 2.0 * (L2 * legMid * legMid + L2 * L2 * L2 / 12.0) +
                                          L3 * (h - yc) * (h - yc) + 2.0 * k * R * QuarterSquare(R - yc, R) +
                                          2.0 * k * R * QuarterSquare(-(R + L2 - yc), R));

    // The elongation the loop takes up, and the force that closes it.
    const double dL = step(Key("dL"), in.alpha * (in.tw - in.tm) * in.Lf);
    const double perIx = step.reciprocal(Key("Ix"), Ix);
    const double F = step(Key("F"), in.E * I * dL * perIx);

    // M(P) = F·(y_c − y): extremes of each piece at its ends, in the bends also
    // where the arc's distance from the centre is extreme.
    BeamResult r;
    r.shape = Shape::ULoop;
    r.F = F;
    r.M1 = step(Key("M"), F * yc);
    r.M2 = step(Key("M"), F * (yc - h));
    const double legLow = step(Key("M"), F * (yc - R)), legHigh = step(Key("M"), F * (yc - R - L2));
    // Lower bend y = R − R·cos θ, upper bend y = R + L2 + R·sin θ, θ in [0, π/2].
    const double lower = step(Key("M"), LargestOnQuarter(F * (yc - R), F * R, 0.0));
    const double upper = step(Key("M"), LargestOnQuarter(F * (yc - R - L2), 0.0, -F * R));
    r.Mbend = std::fabs(upper) > std::fabs(lower) ? upper : lower;
    if (step.failed())
        return step.fault();
    const Candidate governing =
        Governing({{1.0, r.M1}, {1.0, legLow}, {1.0, legHigh}, {1.0, r.M2}, {in.i, lower}, {in.i, upper}});
    Finish(in, I, governing, r, step);
    if (step.failed())
        return step.fault();
    return r;
}

BeamOutcome LBend(const BeamCase &in)
{
    Steps step;
    const NamedInput inputs[] = {{"D", in.D},   {"s", in.s},         {"R", in.R}, {"L1", in.L1},
                                 {"L2", in.L2}, {"alpha", in.alpha}, {"E", in.E}, {"tw", in.tw},
                                 {"tm", in.tm}, {"k", in.k},         {"i", in.i}, {"sigma_a", in.allowable}};
    for (const NamedInput &input : inputs)
        step.input(input.key, input.value);
    const double R = in.R, L1 = in.L1, L2 = in.L2, k = in.k;

    const double I = step(Key("I"), SectionMoment(in.D, in.s));

    // Elastic length and centre. The bend's first moment about either leg's
    // axis is k·R²·(π/2 − 1).
    const double Ls = step(Key("Ls"), L1 + L2 + kHalfPi * R * k);
    const double bendFirst = k * R * R * (kHalfPi - 1.0);
    const double perLs = step.reciprocal(Key("Ls"), Ls);
    const double xc = step(Key("xc"), (L2 * (R + L2 / 2.0) + bendFirst) * perLs);
    const double yc = step(Key("yc"), (L1 * (R + L1 / 2.0) + bendFirst) * perLs);

    // Second moments and the product of the line about the centre, each piece
    // about its own centroid plus the parallel-axis term. Leg 1 lies at x = 0,
    // leg 2 at y = 0; the bend is (R − R·cos φ, R − R·sin φ).
    const double mid1 = R + L1 / 2.0 - yc; // leg 1's middle, from the centre
    const double mid2 = R + L2 / 2.0 - xc; // leg 2's middle
    const double a = R - yc, b = R - xc;   // the bend's centre of curvature
    const double Ix =
        step(Key("Ix"), L1 * mid1 * mid1 + L1 * L1 * L1 / 12.0 + L2 * yc * yc + k * R * QuarterSquare(a, R));
    const double Iy =
        step(Key("Iy"), L2 * mid2 * mid2 + L2 * L2 * L2 / 12.0 + L1 * xc * xc + k * R * QuarterSquare(b, R));
    const double Ixy = step(Key("Ixy"), -xc * L1 * mid1 - yc * L2 * mid2 + k * R * QuarterProduct(a, b, R));
    const double det = step(Key("det"), Ix * Iy - Ixy * Ixy);

    // Compatibility at B: the forces undo the free expansion of B relative to A,
    // (Δ2, −Δ1); the cross terms come in with a minus sign.
    const double d1 = step(Key("d1"), (R + L1) * in.alpha * (in.tw - in.tm));
    const double d2 = step(Key("d2"), (R + L2) * in.alpha * (in.tw - in.tm));
    const double perDet = step.reciprocal(Key("det"), det);
    const double EI = in.E * I;
    const double F1 = step(Key("F1"), (Ix * d1 - Ixy * d2) * EI * perDet);
    const double F2 = step(Key("F2"), (Iy * d2 - Ixy * d1) * EI * perDet);

    // M(P) = (x_c − x)·F1 + (y_c − y)·F2.
    BeamResult r;
    r.shape = Shape::LBend;
    r.F1 = F1;
    r.F2 = F2;
    r.M1 = step(Key("M"), xc * F1 + (yc - R - L1) * F2);
    r.M2 = step(Key("M"), (xc - R - L2) * F1 + yc * F2);
    r.MO = step(Key("M"), xc * F1 + yc * F2);
    // The legs' ends at the bend, and the bend: M = c + R·F1·cos φ + R·F2·sin φ.
    const double end1 = step(Key("M"), xc * F1 + (yc - R) * F2);
    const double end2 = step(Key("M"), (xc - R) * F1 + yc * F2);
    r.Mbend = step(Key("M"), R != 0.0 ? LargestOnQuarter((xc - R) * F1 + (yc - R) * F2, R * F1, R * F2) : r.MO);
    if (step.failed())
        return step.fault();
    const Candidate governing = Governing({{1.0, r.M1}, {1.0, end1}, {1.0, end2}, {1.0, r.M2}, {in.i, r.Mbend}});
    Finish(in, I, governing, r, step);
    if (step.failed())
        return step.fault();
    return r;
}

} // namespace

BeamOutcome ClosedFormBeamCheck(const BeamCase &in)
{
    return in.shape == Shape::ULoop ? ULoop(in) : LBend(in);
}

} // namespace dilatany::testing
