// SPDX-License-Identifier: GPL-3.0-or-later
// The beam check against the reference values of every shape, against a
// finite-element frame solution of the same centre lines and, for the U-loop
// and the L-bend, against their closed forms.
#include "closed_form_beam.h"
#include "core/beam/beam_check.h"
#include "core/shapes/shape_list.h"
#include "frame_solver.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace dilatany {
namespace {

using testing::ArcPiece;
using testing::BeamCase;
using testing::CaseFrom;
using testing::FrameSolution;
using testing::LargestAlongArc;
using testing::LinePiece;
using testing::MatchesDigits;
using testing::MomentAt;
using testing::Point;
using testing::Reaction;
using testing::SolveChain;
using testing::StraightPiece;

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// The frame solver itself, against textbook cases.

TEST(FrameSolver, fixed_beam_with_an_end_displaced_across_it)
{
    // A beam of L = 5 m, inclined, in three unequal elements; B moved by δ
    // across it: end moments 6·EI·δ/L² of opposite sign, shear 12·EI·δ/L³, no
    // axial force, the moment zero in the middle.
    const double EI = 7.5e3, L = 5.0, delta = 0.02;
    const double tx = 0.6, ty = 0.8;
    const std::vector<Point> nodes = {{0, 0}, {1.0 * tx, 1.0 * ty}, {2.5 * tx, 2.5 * ty}, {L * tx, L * ty}};
    const std::vector<double> stiffness(3, EI);
    const FrameSolution s = SolveChain(nodes, stiffness, {-ty * delta, tx * delta});
    const double moment = 6 * EI * delta / (L * L), shear = 12 * EI * delta / (L * L * L);
    EXPECT_NEAR(s.nodeMoments[0], moment, 1e-9 * moment);
    EXPECT_NEAR(s.nodeMoments[3], -moment, 1e-9 * moment);
    EXPECT_NEAR(s.nodeMoments[2], 0.0, 1e-9 * moment);
    EXPECT_NEAR(s.nodeMoments[1], moment * (1 - 2 * 1.0 / L), 1e-9 * moment);
    EXPECT_NEAR(-ty * s.Fx + tx * s.Fy, shear, 1e-9 * shear);
    EXPECT_NEAR(tx * s.Fx + ty * s.Fy, 0.0, 1e-9 * shear);
}

TEST(FrameSolver, fixed_portal_frame_with_its_feet_spread)
{
    // Columns h (EI_c), beam b (EI_b), feet pushed apart by δ. By symmetry the
    // tops stay δ/2 from each foot and the beam's ends turn by ∓θ; slope-
    // deflection at the top joint: θ = −3·EI_c·δ / (h²·(4·EI_c/h + 2·EI_b/b)).
    struct Case {
        double h, b, EIc, EIb;
    };
    for (const Case c : {Case{4, 4, 1e4, 1e4}, Case{3, 7, 2e4, 5e3}, Case{6, 2, 1e3, 8e3}}) {
        SCOPED_TRACE(c.h * 100 + c.b);
        const double delta = 0.01;
        const double theta = -3 * c.EIc * delta / (c.h * c.h * (4 * c.EIc / c.h + 2 * c.EIb / c.b));
        const double foot = 2 * c.EIc / c.h * (theta + 1.5 * delta / c.h);
        const double top = 2 * c.EIc / c.h * (2 * theta + 1.5 * delta / c.h);
        const std::vector<Point> nodes = {{0, 0}, {0, c.h}, {c.b, c.h}, {c.b, 0}};
        const std::vector<double> stiffness = {c.EIc, c.EIb, c.EIc};
        const FrameSolution s = SolveChain(nodes, stiffness, {delta, 0});
        const double scale = std::max(std::fabs(foot), std::fabs(top));
        EXPECT_NEAR(s.nodeMoments[0], -foot, 1e-9 * scale);
        EXPECT_NEAR(s.nodeMoments[1], top, 1e-9 * scale);
        EXPECT_NEAR(s.nodeMoments[2], top, 1e-9 * scale);
        EXPECT_NEAR(s.nodeMoments[3], -foot, 1e-9 * scale);
        EXPECT_NEAR(s.Fx, (top + foot) / c.h, 1e-9 * scale / c.h);
        EXPECT_NEAR(s.Fy, 0.0, 1e-9 * scale / c.h);
        if (c.h == c.b && c.EIc == c.EIb) {
            // The equal portal: 2·EI·δ/h² at the feet, EI·δ/h² at the corners.
            EXPECT_NEAR(foot, 2 * c.EIc * delta / (c.h * c.h), 1e-12 * scale);
            EXPECT_NEAR(top, c.EIc * delta / (c.h * c.h), 1e-12 * scale);
        }
    }
}

// ---------------------------------------------------------------------------
// The reference: the centre line as pieces, the frame solution of their
// discretisation and statics along the exact line.

// The centre line in the beam check's frame, from A to B.
std::vector<LinePiece> CentreLine(const BeamCase &in)
{
    const double R = in.R, L1 = in.L1, L2 = in.L2, L3 = in.L3;
    if (in.shape == Shape::LBend) {
        return {StraightPiece({0, R + L1}, {0, R}), ArcPiece({R, R}, R, kPi, 1.5 * kPi),
                StraightPiece({R, 0}, {R + L2, 0})};
    }
    if (in.shape == Shape::ZBend) {
        const double x = L1 + 2 * R, y = L2 + 2 * R;
        return {StraightPiece({0, 0}, {L1, 0}), ArcPiece({L1, R}, R, -kPi / 2, 0),
                StraightPiece({L1 + R, R}, {L1 + R, R + L2}), ArcPiece({x, R + L2}, R, kPi, kPi / 2),
                StraightPiece({x, y}, {x + L3, y})};
    }
    const double h = 2 * R + L2, right = L1 + 4 * R + L3;
    return {StraightPiece({0, 0}, {L1, 0}),
            ArcPiece({L1, R}, R, -kPi / 2, 0),
            StraightPiece({L1 + R, R}, {L1 + R, R + L2}),
            ArcPiece({L1 + 2 * R, R + L2}, R, kPi, kPi / 2),
            StraightPiece({L1 + 2 * R, h}, {L1 + 2 * R + L3, h}),
            ArcPiece({L1 + 2 * R + L3, R + L2}, R, kPi / 2, 0),
            StraightPiece({right - R, R + L2}, {right - R, R}),
            ArcPiece({right, R}, R, kPi, 1.5 * kPi),
            StraightPiece({right, 0}, {right + L1, 0})};
}

double SectionI(const BeamCase &in)
{
    const double ro = in.D / 2, ri = ro - in.s;
    return kPi * (ro * ro * ro * ro - ri * ri * ri * ri) / 4;
}

// The displacement of B relative to A that the supports impose: back by the
// free expansion, the U-loop's ΔL along the axis, the other shapes' that of
// the chord from A to B.
Point HeldBack(const BeamCase &in, const std::vector<LinePiece> &line)
{
    const Point A = line.front().p0, B = line.back().p1;
    const double strain = in.alpha * (in.tw - in.tm);
    return in.shape == Shape::ULoop ? Point{-strain * in.Lf, 0} : Point{-strain * (B.x - A.x), -strain * (B.y - A.y)};
}

Reaction ReferenceReaction(const BeamCase &in, const std::vector<LinePiece> &line, int n = 32)
{
    return testing::ReferenceReaction(line, in.E * SectionI(in), in.k, HeldBack(in, line), n);
}

// What the beam check reports, from the reference.
BeamResult Reference(const BeamCase &in)
{
    const std::vector<LinePiece> line = CentreLine(in);
    const Reaction r = ReferenceReaction(in, line);
    const Point A = line.front().p0, B = line.back().p1;
    BeamResult out;
    out.shape = in.shape;
    double largest = 0; // factor·|M| over the line
    double bendLargest = 0;
    for (const LinePiece &p : line) {
        if (p.bend) {
            const double m = LargestAlongArc(r, B, p);
            if (std::fabs(m) > std::fabs(bendLargest))
                bendLargest = m;
            largest = std::max(largest, in.i * std::fabs(m));
        } else {
            // A straight piece carries a linear moment: its largest at an end.
            largest = std::max({largest, std::fabs(MomentAt(r, B, p.p0)), std::fabs(MomentAt(r, B, p.p1))});
        }
    }
    out.Mbend = bendLargest;
    out.M1 = MomentAt(r, B, A);
    if (in.shape == Shape::ULoop) {
        out.F = -r.Fx;
        out.M2 = MomentAt(r, B, line[4].p0);
    } else if (in.shape == Shape::ZBend) {
        out.F1 = -r.Fx;
        out.F2 = -r.Fy;
        out.M2 = MomentAt(r, B, B);
    } else {
        out.F1 = r.Fy;
        out.F2 = -r.Fx;
        out.M2 = MomentAt(r, B, B);
        out.MO = MomentAt(r, B, {0, 0});
    }
    out.sigma = largest * (in.D / 2) / SectionI(in) / 1e6;
    return out;
}

TEST(FrameReference, statics_along_the_chain_agrees_with_the_element_moments)
{
    // Each node's moment from its element equals the moment from the reaction
    // at B: the solution is in equilibrium.
    BeamCase in{Shape::LBend, 0.2, 0.01, 0.6, 3.0, 1.2, 0, 0, 1.2e-5, 2.1e11, 120, 10, 5.5, 2.2, 150};
    const std::vector<LinePiece> line = CentreLine(in);
    std::vector<Point> nodes = {line[0].p0, line[0].p1};
    for (int j = 1; j <= 8; ++j)
        nodes.push_back(line[1].at(j / 8.0));
    nodes.push_back(line[2].p1);
    std::vector<double> stiffness(nodes.size() - 1, 3e6);
    const FrameSolution s = SolveChain(nodes, stiffness, {-0.004, 0.01});
    const Reaction r{s.Fx, s.Fy, s.nodeMoments.back()};
    double scale = 0;
    for (const double m : s.nodeMoments)
        scale = std::max(scale, std::fabs(m));
    for (std::size_t j = 0; j < nodes.size(); ++j)
        EXPECT_NEAR(s.nodeMoments[j], MomentAt(r, nodes.back(), nodes[j]), 1e-10 * scale) << "node " << j;
}

TEST(FrameReference, extrapolated_bends_are_converged_far_below_the_tolerance)
{
    // The reference from 32, 64, 128 elements per bend against one from 64,
    // 128, 256: their difference bounds its own error.
    const BeamCase cases[] = {
        {Shape::ULoop, 0.159, 0.0045, 0.2, 1.0, 1.5, 0.7, 60, 1.2e-4, 1.15e9, 90, 10, 7.353131, 3.176475, 20},
        {Shape::ULoop, 0.5, 0.01, 2.5, 0.0, 0.1, 0.05, 100, 1.2e-5, 2.1e11, 130, -10, 12.0, 4.0, 174},
        {Shape::LBend, 0.159, 0.0045, 0.2, 15, 5, 0, 0, 1.2e-4, 1.15e9, 90, 10, 7.353131, 3.176475, 20},
        {Shape::LBend, 1.0, 0.02, 5.0, 0.3, 0.05, 0, 0, 1.2e-5, 2.1e11, 90, 10, 20.0, 5.0, 174},
    };
    for (const BeamCase &in : cases) {
        const std::vector<LinePiece> line = CentreLine(in);
        const Reaction a = ReferenceReaction(in, line, 32), b = ReferenceReaction(in, line, 64);
        const double force = std::hypot(b.Fx, b.Fy);
        EXPECT_NEAR(a.Fx, b.Fx, 1e-9 * force);
        EXPECT_NEAR(a.Fy, b.Fy, 1e-9 * force);
        EXPECT_NEAR(a.MB, b.MB, 1e-9 * std::fabs(b.MB));
    }
}

// ---------------------------------------------------------------------------
// The beam check.

ULoopInputs ULoopDefaults()
{
    return {159, 4.5f, 200, 1000, 1500, 700, 60, 0.00012f, 1150, 27, 90, 10};
}
LBendInputs LBendDefaults()
{
    return {159, 4.5f, 200, 15, 5, 0.00012f, 1150, 27, 90, 10};
}

BeamResult BesideULoop(const ULoopInputs &in)
{
    ULoopTrace trace;
    ULoopCheck(in, &trace);
    const std::optional<BeamOutcome> outcome = BeamCheckBeside(trace);
    EXPECT_TRUE(outcome && std::holds_alternative<BeamResult>(*outcome));
    return outcome && std::holds_alternative<BeamResult>(*outcome) ? std::get<BeamResult>(*outcome) : BeamResult{};
}

BeamResult BesideLBend(const LBendInputs &in)
{
    LBendTrace trace;
    LBendCheck(in, &trace);
    const std::optional<BeamOutcome> outcome = BeamCheckBeside(trace);
    EXPECT_TRUE(outcome && std::holds_alternative<BeamResult>(*outcome));
    return outcome && std::holds_alternative<BeamResult>(*outcome) ? std::get<BeamResult>(*outcome) : BeamResult{};
}

TEST(BeamCheck, default_uloop_gives_the_reference_values)
{
    const BeamResult r = BesideULoop(ULoopDefaults());
    EXPECT_TRUE(MatchesDigits(r.F, "430.16"));
    EXPECT_TRUE(MatchesDigits(-r.M2, "444.21"));  // the top
    EXPECT_TRUE(MatchesDigits(r.M1, "373.09"));   // the fixed points
    EXPECT_TRUE(MatchesDigits(r.sigma, "17.20")); // at the top's bends, with i = 3.176475
    EXPECT_DOUBLE_EQ(r.M, r.M2);
    EXPECT_DOUBLE_EQ(r.Mbend, r.M2);
    EXPECT_TRUE(MatchesDigits(r.reserve, "14.01"));
    EXPECT_FALSE(r.fails);
}

TEST(BeamCheck, lbend_cases_give_the_reference_values)
{
    struct Case {
        const char *name;
        float L1, L2, R;
        const char *F1, *F2, *M2, *M1, *bend;
    };
    // Moments as magnitudes; with R = 0 the bend is the corner point.
    const Case cases[] = {
        {"15 m / 5 m, R 200 mm", 15, 5, 200, "38.393", "5.421", "148.02", "30.77", "50.6"},
        {"15 / 5, R 0", 15, 5, 0, "47.527", "7.521", "165.62", "40.81", "72.01"},
        {"6 / 5, R 0", 6, 5, 0, "34.329", "24.967", "91.78", "69.94", nullptr},
        {"5 / 5, R 0", 5, 5, 0, "34.565", "34.565", "86.41", "86.41", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LBendInputs in = LBendDefaults();
        in.L1 = c.L1;
        in.L2 = c.L2;
        in.R = c.R;
        const BeamResult r = BesideLBend(in);
        EXPECT_TRUE(MatchesDigits(r.F1, c.F1));
        EXPECT_TRUE(MatchesDigits(r.F2, c.F2));
        EXPECT_TRUE(MatchesDigits(std::fabs(r.M2), c.M2));
        EXPECT_TRUE(MatchesDigits(std::fabs(r.M1), c.M1));
        if (c.bend) {
            EXPECT_TRUE(MatchesDigits(std::fabs(r.Mbend), c.bend));
        }
        if (c.R == 0) {
            EXPECT_EQ(r.Mbend, r.MO);
        }
    }
}

TEST(BeamCheck, lbend_signs_follow_the_documented_convention)
{
    // Warming: both fixed points push back, F1, F2 > 0; the moment about the
    // corner is positive, those at the fixed points negative.
    const BeamResult r = BesideLBend(LBendDefaults());
    EXPECT_GT(r.F1, 0);
    EXPECT_GT(r.F2, 0);
    EXPECT_GT(r.MO, 0);
    EXPECT_LT(r.M1, 0);
    EXPECT_LT(r.M2, 0);
    // In the default bend, i = 3.18 times its moment outweighs the fixed point's.
    EXPECT_EQ(r.M, r.Mbend);

    // Cooling reverses every force and moment and keeps the stress.
    LBendInputs cooling = LBendDefaults();
    std::swap(cooling.tw, cooling.tm);
    const BeamResult c = BesideLBend(cooling);
    EXPECT_DOUBLE_EQ(c.F1, -r.F1);
    EXPECT_DOUBLE_EQ(c.M2, -r.M2);
    EXPECT_DOUBLE_EQ(c.sigma, r.sigma);
}

TEST(BeamCheck, legs_exchanged_give_the_same_results)
{
    LBendInputs swapped = LBendDefaults();
    std::swap(swapped.L1, swapped.L2);
    const BeamResult a = BesideLBend(LBendDefaults()), b = BesideLBend(swapped);
    EXPECT_EQ(a.F1, b.F1);
    EXPECT_EQ(a.sigma, b.sigma);
}

TEST(BeamCheck, verdict_and_reserve_follow_the_stress)
{
    // Fixed points 300 m apart: five times the elongation, five times the stress.
    ULoopInputs far = ULoopDefaults();
    far.Lf = 300;
    const BeamResult r = BesideULoop(far);
    EXPECT_NEAR(r.sigma, 5 * BesideULoop(ULoopDefaults()).sigma, 1e-12 * r.sigma);
    EXPECT_TRUE(r.fails);
    EXPECT_DOUBLE_EQ(r.reserve, 100 - 100 * r.sigma / (27 / 1.35f));
}

// A magnitude-relative comparison: relative to the value, but no finer than
// `floor` times the largest value of its kind in the same case.
::testing::AssertionResult Near(const char *what, double actual, double expected, double scale)
{
    const double tolerance = 1e-6 * std::max(std::fabs(expected), 1e-3 * scale);
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << actual << " against the frame's " << expected << " (off by "
                                         << std::fabs(actual - expected) / std::fabs(expected) << " relative)";
}

void ExpectLikeTheFrame(const BeamCase &in, const BeamResult &r)
{
    const BeamResult ref = Reference(in);
    const double force = std::max({std::fabs(ref.F), std::fabs(ref.F1), std::fabs(ref.F2)});
    const double moment = std::max({std::fabs(ref.M1), std::fabs(ref.M2), std::fabs(ref.Mbend), std::fabs(ref.MO)});
    EXPECT_TRUE(Near("F", r.F, ref.F, force));
    EXPECT_TRUE(Near("F1", r.F1, ref.F1, force));
    EXPECT_TRUE(Near("F2", r.F2, ref.F2, force));
    EXPECT_TRUE(Near("M1", r.M1, ref.M1, moment));
    EXPECT_TRUE(Near("M2", r.M2, ref.M2, moment));
    // The two bends of a Z between runs of equal length carry the same
    // largest moment with opposite signs: either is the answer.
    if (in.shape == Shape::ZBend)
        EXPECT_TRUE(Near("|Mbend|", std::fabs(r.Mbend), std::fabs(ref.Mbend), moment));
    else
        EXPECT_TRUE(Near("Mbend", r.Mbend, ref.Mbend, moment));
    EXPECT_TRUE(Near("MO", r.MO, ref.MO, moment));
    EXPECT_TRUE(Near("sigma", r.sigma, ref.sigma, ref.sigma));
}

// Designers' ranges: pipes of 20 to 1000 mm with walls of 2 to 15 % of the
// diameter, a quarter of them with sharp corners, the others with bends of 0.5
// to 5 diameters; lengths from a few centimetres to tens of metres.
class RandomGeometry : public ::testing::Test {
protected:
    std::mt19937_64 rng{20260315};
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    double logBetween(double lo, double hi) { return std::exp(between(std::log(lo), std::log(hi))); }
    bool chance(double p) { return between(0, 1) < p; }

    void section(float &D, float &s, float &R)
    {
        D = static_cast<float>(between(20, 1000));
        s = static_cast<float>(D * between(0.02, 0.15));
        R = chance(0.25) ? 0.0f : static_cast<float>(D * between(0.5, 5));
    }
    void material(float &alpha, float &E, float &f, float &tw, float &tm)
    {
        const bool steel = chance(0.5);
        alpha = steel ? 0.000012f : 0.00012f;
        E = steel ? 210000.0f : 1150.0f;
        f = steel ? 235.0f : 27.0f;
        tw = static_cast<float>(between(40, 130));
        tm = static_cast<float>(between(-10, 25));
    }
    static constexpr int kCases = 1500;
};

TEST_F(RandomGeometry, uloops_agree_with_the_frame)
{
    for (int n = 0; n < kCases; ++n) {
        ULoopInputs in;
        section(in.D, in.s, in.R);
        material(in.alpha, in.E, in.f, in.tw, in.tm);
        in.L1 = chance(0.1) ? 0.0f : static_cast<float>(logBetween(50, 30000));
        in.L2 = static_cast<float>(logBetween(50, 20000));
        in.L3 = chance(0.1) ? in.L2 : static_cast<float>(logBetween(50, 20000));
        in.Lf = static_cast<float>(between(5, 300));
        ULoopTrace trace;
        ULoopCheck(in, &trace);
        const std::optional<BeamOutcome> outcome = BeamCheckBeside(trace);
        ASSERT_TRUE(outcome && std::holds_alternative<BeamResult>(*outcome)) << "case " << n;
        SCOPED_TRACE(::testing::Message() << "case " << n << ": D " << in.D << " R " << trace.inputs.R << " L1 "
                                          << in.L1 << " L2 " << in.L2 << " L3 " << in.L3);
        ExpectLikeTheFrame(CaseFrom(trace), std::get<BeamResult>(*outcome));
        if (HasFailure())
            return;
    }
}

TEST_F(RandomGeometry, lbends_agree_with_the_frame)
{
    for (int n = 0; n < kCases; ++n) {
        LBendInputs in;
        section(in.D, in.s, in.R);
        material(in.alpha, in.E, in.f, in.tw, in.tm);
        in.L1 = static_cast<float>(logBetween(0.05, 50));
        in.L2 = chance(0.125) ? in.L1 : static_cast<float>(logBetween(0.05, 50));
        LBendTrace trace;
        LBendCheck(in, &trace);
        const std::optional<BeamOutcome> outcome = BeamCheckBeside(trace);
        ASSERT_TRUE(outcome && std::holds_alternative<BeamResult>(*outcome)) << "case " << n;
        SCOPED_TRACE(::testing::Message() << "case " << n << ": D " << in.D << " R " << trace.inputs.R << " L1 "
                                          << in.L1 << " L2 " << in.L2);
        const BeamResult &r = std::get<BeamResult>(*outcome);
        ExpectLikeTheFrame(CaseFrom(trace), r);
        // With the forces right, the fixed point of the longer leg of a sharp
        // L never carries more than the larger of the corner and the other
        // fixed point. (With a bend the corner point is off the line, and a
        // wide bend between short legs can put more at the fixed point.)
        if (trace.inputs.R == 0) {
            EXPECT_LE(std::fabs(r.M1), std::max(std::fabs(r.MO), std::fabs(r.M2)) * (1 + 1e-12));
        }
        if (HasFailure())
            return;
    }
}

TEST_F(RandomGeometry, zbends_agree_with_the_frame)
{
    double largest = 0; // the largest relative difference of σ seen
    for (int n = 0; n < kCases; ++n) {
        ZBendInputs in;
        section(in.D, in.s, in.R);
        material(in.alpha, in.E, in.f, in.tw, in.tm);
        in.L1 = static_cast<float>(logBetween(0.05, 50));
        in.L2 = static_cast<float>(chance(0.2) ? logBetween(0.01, 0.2) : logBetween(0.05, 50));
        in.L3 = chance(0.125) ? in.L1 : static_cast<float>(logBetween(0.05, 50));
        ZBendTrace trace;
        ZBendCheck(in, &trace);
        ASSERT_TRUE(trace.beam && std::holds_alternative<BeamResult>(*trace.beam)) << "case " << n;
        SCOPED_TRACE(::testing::Message() << "case " << n << ": D " << in.D << " R " << trace.inputs.R << " L1 "
                                          << in.L1 << " L2 " << in.L2 << " L3 " << in.L3);
        const BeamCase beamIn = CaseFrom(trace);
        const BeamResult &r = std::get<BeamResult>(*trace.beam);
        ExpectLikeTheFrame(beamIn, r);
        const double referenceSigma = Reference(beamIn).sigma;
        largest = std::max(largest, std::fabs(r.sigma - referenceSigma) / referenceSigma);
        if (HasFailure())
            return;
    }
    RecordProperty("largest_relative_sigma_difference", std::to_string(largest));
    std::printf("Z-bend against the frame: largest relative difference of the stress %.3g\n", largest);
}

// Reference values of four Z-bends (polypropylene with bends, with sharp
// corners and with unequal runs; steel), and the same bends cooled: the
// magnitudes are the same (only the signs turn).
TEST(BeamCheck, zbend_cases_give_the_reference_values)
{
    struct Case {
        ZBendInputs in;
        double F1, F2, M1, M2, Mbend, sigma;
    };
    const auto pp = [](float L1, float L2, float L3, float R) {
        return ZBendInputs{159, 4.5f, R, L1, L2, L3, 0.00012f, 1150, 27, 90, 10};
    };
    const Case cases[] = {
        {pp(5, 2, 5, 200), 85.31193, 31.67782, 62.35035, 62.35035, 97.17703, 3.762272},
        {pp(5, 2, 5, 0), 241.0453, 74.04183, 129.1639, 129.1639, 0, 2.937918},
        {pp(8, 1.5f, 3, 200), 126.7821, 26.03342, 84.86887, 28.97388, 123.9276, 4.797936},
        {{60.3f, 3.6f, 90, 6, 1, 4, 0.000012f, 210000, 235, 90, 10},
         430.9344,
         72.41639,
         167.5726,
         61.12359,
         267.4695,
         51.40272},
    };
    const auto near = [](double actual, double expected) {
        return std::fabs(std::fabs(actual) - expected) <= 1e-6 * expected;
    };
    for (const Case &c : cases) {
        for (const bool cooled : {false, true}) {
            ZBendInputs in = c.in;
            if (cooled)
                std::swap(in.tw, in.tm);
            SCOPED_TRACE(::testing::Message() << "L1 " << in.L1 << " L2 " << in.L2 << " L3 " << in.L3 << " R " << in.R
                                              << (cooled ? " cooled" : " warmed"));
            ZBendTrace trace;
            const CheckOutcome outcome = ZBendCheck(in, &trace);
            ASSERT_TRUE(std::holds_alternative<CheckResult>(outcome));
            const BeamResult &r = std::get<BeamResult>(*trace.beam);
            EXPECT_PRED2(near, r.F1, c.F1);
            EXPECT_PRED2(near, r.F2, c.F2);
            EXPECT_PRED2(near, r.M1, c.M1);
            EXPECT_PRED2(near, r.M2, c.M2);
            if (c.Mbend > 0) {
                EXPECT_PRED2(near, r.Mbend, c.Mbend);
            }
            EXPECT_PRED2(near, r.sigma, c.sigma);
            // Warming pushes the fixed points apart: they push back (F1, F2 > 0).
            EXPECT_EQ(r.F1 > 0, !cooled);
            EXPECT_EQ(r.F2 > 0, !cooled);
            // The result is the beam check's, its verdict exactly.
            const CheckResult &result = std::get<CheckResult>(outcome);
            EXPECT_EQ(result.fails(), r.fails);
            EXPECT_GE(static_cast<double>(result.stress), r.sigma);
            EXPECT_FLOAT_EQ(result.allowable, 27.0f / 1.35f * (in.f == 235 ? 235.0f / 27.0f : 1.0f));
        }
    }
}

TEST(BeamCheck, zbend_verdict_is_the_beam_checks_at_the_edge)
{
    // A strength set so that σ_a lies just below or just above the stress:
    // the single-precision result never says "pass" where σ > σ_a.
    ZBendInputs in{159, 4.5f, 200, 5, 2, 5, 0.00012f, 1150, 27, 90, 10};
    ZBendTrace trace;
    ZBendCheck(in, &trace);
    const double sigma = std::get<BeamResult>(*trace.beam).sigma;
    for (float f = static_cast<float>(sigma * 1.35) * 0.999999f; f < sigma * 1.35 * 1.000001;
         f = std::nextafter(f, 1e9f)) {
        in.f = f;
        ZBendTrace t;
        const CheckOutcome outcome = ZBendCheck(in, &t);
        ASSERT_TRUE(std::holds_alternative<CheckResult>(outcome));
        const BeamResult &r = std::get<BeamResult>(*t.beam);
        EXPECT_EQ(std::get<CheckResult>(outcome).fails(), r.sigma > static_cast<double>(t.allowable)) << "f " << f;
    }
}

// The one route solver against the closed forms the U-loop and the L-bend had
// before it: the same to 1e-12 of the largest force or moment of the case.
TEST_F(RandomGeometry, route_solver_equals_the_closed_forms)
{
    double largest = 0;
    const auto compare = [&](const BeamInputs &beside, const BeamCase &in) {
        const BeamOutcome routed = BeamCheck(beside);
        const BeamOutcome closed = testing::ClosedFormBeamCheck(in);
        ASSERT_TRUE(std::holds_alternative<BeamResult>(routed));
        ASSERT_TRUE(std::holds_alternative<BeamResult>(closed));
        const BeamResult &a = std::get<BeamResult>(routed), &b = std::get<BeamResult>(closed);
        const double force = std::max({std::fabs(b.F), std::fabs(b.F1), std::fabs(b.F2)});
        const double moment = std::max({std::fabs(b.M1), std::fabs(b.M2), std::fabs(b.Mbend), std::fabs(b.MO)});
        const std::pair<double, double> forces[] = {{a.F, b.F}, {a.F1, b.F1}, {a.F2, b.F2}};
        const std::pair<double, double> moments[] = {
            {a.M1, b.M1}, {a.M2, b.M2}, {a.Mbend, b.Mbend}, {a.MO, b.MO}, {a.M, b.M}};
        for (const auto &[x, y] : forces) {
            EXPECT_LE(std::fabs(x - y), 1e-12 * force) << x << " against " << y;
            largest = std::max(largest, std::fabs(x - y) / force);
        }
        for (const auto &[x, y] : moments) {
            EXPECT_LE(std::fabs(x - y), 1e-12 * moment) << x << " against " << y;
            largest = std::max(largest, std::fabs(x - y) / moment);
        }
        EXPECT_LE(std::fabs(a.sigma - b.sigma), 1e-12 * b.sigma);
        EXPECT_EQ(a.fails, b.fails);
    };
    for (int n = 0; n < kCases && !HasFailure(); ++n) {
        ULoopInputs u;
        section(u.D, u.s, u.R);
        material(u.alpha, u.E, u.f, u.tw, u.tm);
        u.L1 = chance(0.1) ? 0.0f : static_cast<float>(logBetween(50, 30000));
        u.L2 = static_cast<float>(logBetween(50, 20000));
        u.L3 = static_cast<float>(logBetween(50, 20000));
        u.Lf = static_cast<float>(between(5, 300));
        ULoopTrace ut;
        ULoopCheck(u, &ut);
        compare(BeamInputsFrom(ut), CaseFrom(ut));

        LBendInputs l;
        section(l.D, l.s, l.R);
        material(l.alpha, l.E, l.f, l.tw, l.tm);
        l.L1 = static_cast<float>(logBetween(0.05, 50));
        l.L2 = static_cast<float>(logBetween(0.05, 50));
        LBendTrace lt;
        LBendCheck(l, &lt);
        compare(BeamInputsFrom(lt), CaseFrom(lt));
    }
    std::printf("route solver against the closed forms: largest difference %.3g of the largest force or moment\n",
                largest);
}

// ---------------------------------------------------------------------------
// Recorded results.

// Beam inputs of every shape drawn from raw mt19937_64 numbers with sums and
// products only (the engine is the same in every standard library, its
// distributions and exp are not): pipes of 20 to 1000 mm, a quarter of them
// with sharp corners, lengths from 5 cm to 50 m, warming and cooling.
class GeneratedBeamInputs {
public:
    BeamCase next(Shape shape)
    {
        BeamCase in;
        in.shape = shape;
        in.D = between(0.02, 1.0);
        in.s = in.D * between(0.02, 0.15);
        in.R = draw() < 0.25 ? 0.0 : in.D * between(0.5, 5);
        in.L1 = length();
        in.L2 = length();
        in.L3 = shape == Shape::LBend ? 0.0 : length();
        in.Lf = shape == Shape::ULoop ? between(5, 300) : 0.0;
        const bool steel = draw() < 0.5;
        in.alpha = steel ? 1.2e-5 : 1.2e-4;
        in.E = steel ? 2.1e11 : 1.15e9;
        in.tw = between(-10, 130);
        in.tm = between(-10, 130);
        in.k = between(1, 20);
        in.i = between(1, 6);
        in.allowable = between(5, 200);
        return in;
    }

private:
    double draw() { return static_cast<double>(m_engine() >> 11) * 0x1p-53; }
    double between(double lo, double hi) { return lo + (hi - lo) * draw(); }
    double length()
    {
        const double u = draw();
        return 0.05 + 50 * u * u * u;
    }
    std::mt19937_64 m_engine{20261213};
};

// The numbers of a result: forces, moments, stress and reserve.
std::array<double, 10> Numbers(const BeamResult &r)
{
    return {r.F, r.F1, r.F2, r.M1, r.M2, r.Mbend, r.MO, r.M, r.sigma, r.reserve};
}

TEST(BeamCheck, generated_sets_of_every_shape_give_the_recorded_results)
{
    // F, F1, F2, M1, M2, Mbend, MO, M, sigma, reserve, to 17 digits; eight
    // sets of each shape, in the generator's order.
    constexpr std::array<std::array<double, 10>, 24> recorded = {{
        {-36.886295001676991, 0, 0, -544.15554325497476, 837.19708844018305, 837.19708844018294, 0, 837.19708844018294,
         0.075797564140599849, 99.894013020256736},
        {-5850.3912980099803, 0, 0, -99392.543456610743, 88309.057798002614, -99392.543456610758, 0,
         -99392.543456610758, 13.098037013367968, 90.830979747270135},
        {0.063720398522257443, 0, 0, 0.83331989142715823, -1.4996012403150702, -1.4996012403150702, 0,
         -1.4996012403150702, 0.0084218748943628192, 99.988471234340864},
        {70822201.074793935, 0, 0, 92438.884392131193, -9784187.5403184835, -9784187.5403184835, 0, -9784187.5403184835,
         7910.689442314354, -4536.3394448853824},
        {-6793.8518720519642, 0, 0, -21680.433109369493, 2965.8757911511448, -21680.433109369493, 0,
         -21680.433109369493, 88.847243960304553, 48.926723984025884},
        {341.05411517214714, 0, 0, 5202.1289554085024, -4119.425535356916, 5202.1289554085024, 0, 5202.1289554085024,
         0.57145145149921328, 98.816213874034091},
        {-171308.40498889962, 0, 0, -640114.01705598005, 637681.12257221376, -640114.01705598005, 0,
         -640114.01705598005, 38.034078652325924, 57.928563058648663},
        {-10020.390048669413, 0, 0, -90996.561178296412, 88018.300335408378, -90996.561178296412, 0,
         -90996.561178296412, 9.6191847853580601, 85.543048383525303},
        {0, -7117.9182863864753, -1688.4201736337734, 6972.9617884945437, 8296.5900637017985, 6520.923530536671,
         -5915.1140686257686, 6520.923530536671, 2.1254281010035574, 96.161278469780868},
        {0, 461507.72175549454, 401769.77144868847, -1526530.249028672, -1049624.5343629508, -542322.31198412389,
         1277682.2784300407, -542322.31198412389, 59.288883566070432, 57.083424002839983},
        {0, 1286.9184957133461, 35198.86226902224, -98445.120631402388, -15224.435116646675, -83499.411928059504,
         30032.654389441748, -83499.411928059504, 32.493640181282657, 30.687102654310422},
        {0, 8.3699613782847404, 38.001532490483264, -578.30149791794202, -160.84048996513854, 92.938301786351616,
         115.41155178354902, -578.30149791794202, 0.0089860879475517977, 99.995087263961295},
        {0, 301255.70004911179, 292500.5762669571, -260422.09832833221, -189192.48977185998, -165902.63425463368,
         429574.05341173161, -165902.63425463368, 5.465446361350133, 92.781021665268725},
        {0, -13810.109118047723, -1466212.6492308911, 2411947.9958120072, 181305.91085068611, 931748.08216486836,
         -359214.19960694492, 931748.08216486836, 67.320812507607755, -43.887876520176064},
        {0, -870.2413180492116, -248.05435769406569, 362.24339791298024, 312.34679236404423, 268.83004581156297,
         -260.9961660623876, 268.83004581156297, 1.425337277221882, 99.011357048210186},
        {0, 2198.3305136494246, 124.01423673769683, -663.38488566956119, -2892.0028892791524, -1634.7347301499738,
         1019.4717652842128, -1634.7347301499738, 0.52051721866162448, 99.734875544043987},
        {0, 46304.305498981019, 8483.0626064285643, 128326.29899911469, 151049.75139875108, -175620.68024560364, 0,
         -175620.68024560364, 27.554765509165936, 84.320541967597492},
        {0, 2805.5467406491516, 7784.8356077672088, -182707.49136250207, -13084.607334074033, 53832.662603076737, 0,
         -182707.49136250207, 10.802582269662247, 91.301510275970998},
        {0, 5196.233677474218, 6343.0179363983416, -88750.055726460094, -674.07210867216054, 20622.681449717344, 0,
         -88750.055726460094, 5.5690755859729277, 93.975910085385223},
        {0, 2600679.4105113009, 11555.53292313943, -63755.268919367256, 101694.37291784608, -180830.64802688311, 0,
         -180830.64802688311, 54.459768704705311, 66.147560147609852},
        {0, 0.066014337836894088, 0.075117356102666483, -0.3026066526400738, 0.56764386512993803, -0.53902879749158827,
         0, -0.53902879749158827, 0.46595684726300401, 92.785290887020466},
        {0, 265.66328729697085, 189.76535801174896, -2115.6051817482867, 952.45842319585381, 1907.5126942225129, 0,
         1907.5126942225129, 1.1403297646457431, 92.60609811281914},
        {0, -71232.223668418068, -1852533.6647296238, 2577553.55347064, -2440895.3055073041, -524804.14709473378, 0,
         2577553.55347064, 239.7074843967055, -60.690903775093091},
        {0, -384.25346987081855, -947.05421012409943, 4650.4389318551976, 2127.8158717724464, -3115.5606957405712, 0,
         -3115.5606957405712, 7.9215632012602155, 95.856358102469017},
    }};
    GeneratedBeamInputs inputs;
    std::size_t n = 0;
    for (const Shape shape : {Shape::ULoop, Shape::LBend, Shape::ZBend}) {
        for (int j = 0; j < 8; ++j, ++n) {
            const BeamOutcome outcome = BeamCheck(inputs.next(shape).Inputs());
            ASSERT_TRUE(std::holds_alternative<BeamResult>(outcome)) << "set " << n;
            const std::array<double, 10> got = Numbers(std::get<BeamResult>(outcome));
            const std::array<double, 10> &want = recorded[n];
            // Each number to 1e-12 of itself, or of the largest of its kind
            // in the set where it is a small difference (forces, moments, the
            // reserve against 100 %).
            const double force = std::max({std::fabs(want[0]), std::fabs(want[1]), std::fabs(want[2])});
            double moment = 0;
            for (std::size_t q = 3; q < 8; ++q)
                moment = std::max(moment, std::fabs(want[q]));
            const double floors[10] = {force, force, force, moment, moment, moment, moment, moment, 0, 100};
            for (std::size_t q = 0; q < got.size(); ++q) {
                EXPECT_LE(std::fabs(got[q] - want[q]), 1e-12 * std::max(std::fabs(want[q]), 1e-3 * floors[q]))
                    << "set " << n << ", number " << q << ": " << got[q] << " against " << want[q];
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Faults, and the method left as it was.

TEST(BeamCheck, degenerate_lines_fault_by_kind_at_their_divisor)
{
    struct Case {
        const char *name;
        BeamCase in;
        BeamFault fault;
    };
    BeamCase u{Shape::ULoop, 0.159, 0.0045, 0.2, 1.0, 1.5, 0.7, 60, 1.2e-4, 1.15e9, 90, 10, 7.35, 3.18, 20};
    BeamCase l{Shape::LBend, 0.159, 0.0045, 0.2, 15, 5, 0, 0, 1.2e-4, 1.15e9, 90, 10, 7.35, 3.18, 20};
    const auto with = [](BeamCase in, auto change) {
        change(in);
        return in;
    };
    const Case cases[] = {
        {"uloop without any length",
         with(u, [](BeamCase &in) { in.R = in.L1 = in.L2 = in.L3 = 0; }),
         {FpFault::DivisionByZero, "Ls"}},
        {"uloop flat on the axis",
         with(u, [](BeamCase &in) { in.R = in.L2 = in.L3 = 0; }),
         {FpFault::DivisionByZero, "det"}},
        {"lbend without any length",
         with(l, [](BeamCase &in) { in.R = in.L1 = in.L2 = 0; }),
         {FpFault::DivisionByZero, "Ls"}},
        {"lbend as a straight line", with(l, [](BeamCase &in) { in.R = in.L2 = 0; }), {FpFault::DivisionByZero, "det"}},
        {"uloop without a wall", with(u, [](BeamCase &in) { in.s = 0; }), {FpFault::DivisionByZero, "I"}},
        {"lbend with a solid wall of the whole diameter",
         with(l, [](BeamCase &in) { in.s = in.D; }),
         {FpFault::DivisionByZero, "I"}},
        {"uloop with no strength",
         with(u, [](BeamCase &in) { in.allowable = 0; }),
         {FpFault::DivisionByZero, "sigma_a"}},
        {"lbend with no strength",
         with(l, [](BeamCase &in) { in.allowable = 0; }),
         {FpFault::DivisionByZero, "sigma_a"}},
        {"uloop force beyond range",
         with(u,
              [](BeamCase &in) {
                  in.E = 1e300;
                  in.alpha = 1e10;
              }),
         {FpFault::Overflow, "Fx"}},
        {"lbend lengths beyond range", with(l, [](BeamCase &in) { in.L1 = 1e110; }), {FpFault::Overflow, "Ix"}},
        {"an input that is not a number",
         with(l, [](BeamCase &in) { in.k = std::nan(""); }),
         {FpFault::InvalidOperation, "k"}},
        {"a length of the line that is not a number",
         with(u, [](BeamCase &in) { in.L3 = std::nan(""); }),
         {FpFault::InvalidOperation, "L3"}},
        {"an endless radius",
         with(l, [](BeamCase &in) { in.R = std::numeric_limits<double>::infinity(); }),
         {FpFault::Overflow, "R"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BeamOutcome outcome = BeamCheck(c.in.Inputs());
        ASSERT_TRUE(std::holds_alternative<BeamFault>(outcome));
        EXPECT_EQ(std::get<BeamFault>(outcome), c.fault);
        const auto keys = BeamStepKeys(c.in.shape);
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.fault.at), keys.end());
    }
}

TEST(BeamCheck, runs_beside_the_method_only_where_the_method_has_k_and_i)
{
    // A wall of 0 with a bend: the method faults at i, so there is no beam check.
    ULoopInputs noWall = ULoopDefaults();
    noWall.s = 0;
    ULoopTrace trace;
    ASSERT_TRUE(std::holds_alternative<FpFault>(ULoopCheck(noWall, &trace)));
    EXPECT_FALSE(BeamCheckBeside(trace).has_value());

    // A straight L: the method faults at its forces, the beam check at the
    // determinant; a strength of 0: both at the end.
    LBendInputs straight = LBendDefaults();
    straight.L2 = 0;
    straight.R = 0;
    LBendTrace lt;
    ASSERT_TRUE(std::holds_alternative<FpFault>(LBendCheck(straight, &lt)));
    EXPECT_EQ(lt.faultAt, "F1");
    const std::optional<BeamOutcome> beam = BeamCheckBeside(lt);
    ASSERT_TRUE(beam.has_value());
    EXPECT_EQ(std::get<BeamFault>(*beam), (BeamFault{FpFault::DivisionByZero, "det"}));

    ULoopInputs noStrength = ULoopDefaults();
    noStrength.f = 0;
    ASSERT_TRUE(std::holds_alternative<FpFault>(ULoopCheck(noStrength, &trace)));
    const std::optional<BeamOutcome> beside = BeamCheckBeside(trace);
    ASSERT_TRUE(beside.has_value());
    EXPECT_EQ(std::get<BeamFault>(*beside), (BeamFault{FpFault::DivisionByZero, "sigma_a"}));
}

TEST(BeamCheck, leaves_the_methods_results_as_they_are)
{
    ULoopTrace trace;
    const CheckOutcome before = ULoopCheck(ULoopDefaults(), &trace);
    const ULoopTrace kept = trace;
    ASSERT_TRUE(BeamCheckBeside(trace).has_value());
    const CheckResult r = std::get<CheckResult>(before);
    EXPECT_TRUE(MatchesDigits(r.stress, "5.3253942"));
    EXPECT_TRUE(MatchesDigits(trace.F, "133.20076"));
    EXPECT_EQ(trace.F, kept.F);
    EXPECT_EQ(trace.Ix, kept.Ix);
    EXPECT_EQ(trace.stress, kept.stress);
    const CheckResult again = std::get<CheckResult>(ULoopCheck(ULoopDefaults()));
    EXPECT_EQ(again.stress, r.stress);
    EXPECT_EQ(again.reserve, r.reserve);

    LBendTrace lt;
    const CheckResult l = std::get<CheckResult>(LBendCheck(LBendDefaults(), &lt));
    ASSERT_TRUE(BeamCheckBeside(lt).has_value());
    EXPECT_TRUE(MatchesDigits(l.stress, "7.009914"));
    EXPECT_TRUE(MatchesDigits(lt.F1, "35.26449"));
}

} // namespace
} // namespace dilatany
