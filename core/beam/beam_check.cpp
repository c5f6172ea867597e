// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam/beam_check.h"

#include "core/beam/route.h"
#include "core/evaluate.h"
#include "core/shape.h"
#include "core/shapes/shape_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dilatany {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPascalsPerMegapascal = 1e6;

// The second moment of area of the pipe section, formed so that a thin wall
// loses nothing: r_o⁴ − r_i⁴ = s·(2·r_o − s)·(r_o² + r_i²).
double SectionMoment(double D, double s)
{
    const double ro = D / 2.0;
    const double ri = ro - s;
    return kPi / 4.0 * (s * (2.0 * ro - s) * (ro * ro + ri * ri));
}

// What the beam check takes from the method beside the shape's inputs: each
// step's key with the member it reads, in the order of the check.
struct MethodInput {
    std::string_view key;
    double BeamInputs::*value;
};
constexpr MethodInput kMethodInputs[] = {
    {"k", &BeamInputs::k}, {"i", &BeamInputs::i}, {"sigma_a", &BeamInputs::allowable}};

// The quantities of the beam check between the method's inputs and its
// route's own (RouteStepKeys()), and after them, in the order of the check.
constexpr std::string_view kBeforeRoute[] = {"I", "dx", "dy"};
constexpr std::string_view kAfterRoute[] = {"M", "sigma", "reserve"};

// The inputs the beam check takes from a shape: its fields but the strength
// (the check takes the method's allowable stress instead), in the order of
// the quantities.
std::vector<Quantity> BeamQuantities(Shape shape)
{
    std::vector<Quantity> quantities;
    for (int q = 0; q <= static_cast<int>(Quantity::tm); ++q) {
        const auto quantity = static_cast<Quantity>(q);
        if (quantity != Quantity::f && FindFieldByKey(shape, QuantityKey(quantity)))
            quantities.push_back(quantity);
    }
    return quantities;
}

// A moment on the line and the factor its stress takes there (i in a bend,
// 1 on straight pipe).
struct Candidate {
    double factor = 1;
    double M = 0;
};

// An input of the beam check from a shape: its key and its quantity.
struct ShapeInput {
    std::string_view key;
    Quantity quantity;
};

// The beam check's inputs of a shape, and every key its fault can name: the
// inputs, then the later quantities. Made once per shape, so that a check
// never looks up its keys.
struct ShapeKeys {
    std::vector<ShapeInput> inputs;
    std::vector<std::string_view> steps;
};

const ShapeKeys &KeysOf(Shape shape)
{
    static const std::vector<ShapeKeys> keys = [] {
        std::vector<ShapeKeys> all;
        for (const ShapeDescription &d : Shapes()) {
            ShapeKeys k;
            for (const Quantity q : BeamQuantities(d.shape)) {
                k.inputs.push_back({QuantityKey(q), q});
                k.steps.push_back(QuantityKey(q));
            }
            for (const MethodInput &input : kMethodInputs)
                k.steps.push_back(input.key);
            k.steps.insert(k.steps.end(), std::begin(kBeforeRoute), std::end(kBeforeRoute));
            const auto route = RouteStepKeys();
            k.steps.insert(k.steps.end(), route.begin(), route.end());
            k.steps.insert(k.steps.end(), std::begin(kAfterRoute), std::end(kAfterRoute));
            all.push_back(std::move(k));
        }
        return all;
    }();
    return keys[static_cast<std::size_t>(shape)];
}

BeamOutcome Solve(const BeamInputs &in)
{
    DoubleSteps step;
    for (const ShapeInput &input : KeysOf(in.shape).inputs)
        step.input(input.key, *InputSlot(in, input.quantity));
    for (const MethodInput &input : kMethodInputs)
        step.input(input.key, in.*input.value);

    const double I = step("I", SectionMoment(in.D, in.s));
    const double strain = in.alpha * (in.tw - in.tm);
    const BeamLine line = WithModule(in.shape, [&]<typename M>(M) { return M::CentreLine(in, strain); });
    step("dx", line.free.x);
    step("dy", line.free.y);
    if (step.failed())
        return step.fault();
    const std::optional<RouteSolution> solved = SolveRoute(line.route, in.k, in.E * I, line.free, step);
    if (!solved)
        return step.fault();
    const RouteSolution &s = *solved;

    BeamResult r;
    r.shape = in.shape;
    const std::span<const RoutePiece> pieces = line.route.Pieces();
    const RoutePoint A = pieces.front().start, B = pieces.back().end;
    r.M1 = step("M", s.MomentAt(A));
    r.M2 = step("M", s.MomentAt(B));
    // The governing moment: the largest factor·|M| over the line. A straight
    // run carries a linear moment (largest at an end); a bend takes i.
    Candidate governing{1.0, r.M1};
    bool firstBend = true;
    for (const RoutePiece &piece : pieces) {
        const PieceMoment m = MomentAlong(s, piece);
        const Candidate c = piece.bend ? Candidate{in.i, m.largest} : Candidate{1.0, m.largest};
        step("M", c.M);
        if (c.factor * std::fabs(c.M) > governing.factor * std::fabs(governing.M))
            governing = c;
        if (piece.bend && (firstBend || std::fabs(m.largest) > std::fabs(r.Mbend))) {
            r.Mbend = m.largest;
            firstBend = false;
        }
    }
    WithModule(in.shape, [&]<typename M>(M) { M::TakeLoads(s, line, in, step, r); });
    if (step.failed())
        return step.fault();

    // Stress, reserve and verdict from the governing moment.
    const double perI = step.reciprocal("I", I);
    r.M = governing.M;
    r.sigma = step.single("sigma", std::fabs(governing.M) * governing.factor * (in.D / 2.0) * std::fabs(perI) /
                                       kPascalsPerMegapascal);
    const double perAllowable = step.reciprocal("sigma_a", in.allowable);
    r.reserve = step.single("reserve", 100.0 - 100.0 * r.sigma * perAllowable);
    r.fails = r.sigma > in.allowable;
    r.allowable = in.allowable;
    if (step.failed())
        return step.fault();
    return r;
}

} // namespace

bool FaultedBeforeK(std::string_view faultAt, std::span<const std::string_view> keys)
{
    if (faultAt.empty())
        return false;
    for (const std::string_view key : keys) {
        if (key == faultAt)
            return true;
        if (key == "k")
            return false;
    }
    return false;
}

std::vector<TraceValue> ForcesAndEndMoments(const BeamResult &beam)
{
    return {{"F1", beam.F1, true},
            {"F2", beam.F2, true},
            {"F", std::hypot(beam.F1, beam.F2), true},
            {"M1", beam.M1, true},
            {"M2", beam.M2, true}};
}

BeamOutcome BeamCheck(const BeamInputs &in)
{
    return Solve(in);
}

std::span<const std::string_view> BeamStepKeys(Shape shape)
{
    return KeysOf(shape).steps;
}

} // namespace dilatany
