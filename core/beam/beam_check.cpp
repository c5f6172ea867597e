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

// The inputs of the beam check beside its line's lengths, each with the key
// that names it and the member that holds it: the section before the
// lengths, the material and temperatures after them, then what it takes from
// the method; in the order of the check.
struct ScalarInput {
    std::string_view key;
    double BeamInputs::*value;
};
constexpr ScalarInput kSection[] = {{"D", &BeamInputs::D}, {"s", &BeamInputs::s}};
constexpr ScalarInput kConditions[] = {
    {"alpha", &BeamInputs::alpha}, {"E", &BeamInputs::E}, {"tw", &BeamInputs::tw}, {"tm", &BeamInputs::tm}};
// What the check takes from the method; σ_a is a divisor too.
constexpr std::string_view kMethodKeys[] = {"k", "i", "sigma_a"};
using MethodKey = StepKeyOf<kMethodKeys>;
constexpr ScalarInput kMethodInputs[] = {
    {kMethodKeys[0], &BeamInputs::k}, {kMethodKeys[1], &BeamInputs::i}, {kMethodKeys[2], &BeamInputs::allowable}};

// A moment on the line and the factor its stress takes there (i in a bend,
// 1 on straight pipe).
struct Candidate {
    double factor = 1;
    double M = 0;
};

// The lengths a shape lays its line out from (its fields of the route's
// lengths) with their keys, and every key its fault can name, in the order
// of the check. Made once per shape, so that a check never looks up its keys.
struct ShapeKeys {
    std::vector<Quantity> lengths;
    std::vector<std::string_view> lengthKeys;
    std::vector<std::string_view> steps;
};

const ShapeKeys &KeysOf(Shape shape)
{
    static const std::vector<ShapeKeys> keys = [] {
        std::vector<ShapeKeys> all;
        for (const ShapeDescription &d : Shapes()) {
            ShapeKeys k;
            for (const Quantity q : kRouteLengthQuantities)
                if (FindFieldByKey(d.shape, QuantityKey(q))) {
                    k.lengths.push_back(q);
                    k.lengthKeys.push_back(QuantityKey(q));
                }
            const auto add = [&](std::span<const ScalarInput> inputs) {
                for (const ScalarInput &input : inputs)
                    k.steps.push_back(input.key);
            };
            add(kSection);
            k.steps.insert(k.steps.end(), k.lengthKeys.begin(), k.lengthKeys.end());
            add(kConditions);
            add(kMethodInputs);
            k.steps.insert(k.steps.end(), std::begin(kBeamKeysBeforeRoute), std::end(kBeamKeysBeforeRoute));
            const auto route = RouteStepKeys();
            k.steps.insert(k.steps.end(), route.begin(), route.end());
            k.steps.insert(k.steps.end(), std::begin(kBeamKeysAfterRoute), std::end(kBeamKeysAfterRoute));
            all.push_back(std::move(k));
        }
        return all;
    }();
    return keys[static_cast<std::size_t>(shape)];
}

BeamOutcome Solve(const BeamInputs &in)
{
    DoubleSteps step;
    const auto inputs = [&](std::span<const ScalarInput> scalars) {
        for (const ScalarInput &input : scalars)
            step.input(input.key, in.*input.value);
    };
    inputs(kSection);
    const std::span<const double> lengths = in.Lengths();
    for (std::size_t n = 0; n < lengths.size(); ++n)
        step.input(in.LengthKeys()[n], lengths[n]);
    inputs(kConditions);
    inputs(kMethodInputs);

    const double I = step(BeamKey("I"), SectionMoment(in.D, in.s));
    const double strain = in.alpha * (in.tw - in.tm);
    const BeamLine &line = in.line;
    const RoutePoint free{step(BeamKey("dx"), strain * line.freePerStrain.x),
                          step(BeamKey("dy"), strain * line.freePerStrain.y)};
    if (step.failed())
        return step.fault();
    const std::optional<RouteSolution> solved = SolveRoute(line.route, in.k, in.E * I, free, step);
    if (!solved)
        return step.fault();
    const RouteSolution &s = *solved;

    BeamResult r;
    r.shape = in.shape;
    const std::span<const RoutePiece> pieces = line.route.Pieces();
    const RoutePoint A = pieces.front().start, B = pieces.back().end;
    r.M1 = step(BeamKey("M"), s.MomentAt(A));
    r.M2 = step(BeamKey("M"), s.MomentAt(B));
    // The governing moment: the largest factor·|M| over the line. A straight
    // run carries a linear moment (largest at an end); a bend takes i.
    Candidate governing{1.0, r.M1};
    bool firstBend = true;
    for (const RoutePiece &piece : pieces) {
        const PieceMoment m = MomentAlong(s, piece);
        const Candidate c = piece.bend ? Candidate{in.i, m.largest} : Candidate{1.0, m.largest};
        step(BeamKey("M"), c.M);
        if (c.factor * std::fabs(c.M) > governing.factor * std::fabs(governing.M))
            governing = c;
        if (piece.bend && (firstBend || std::fabs(m.largest) > std::fabs(r.Mbend))) {
            r.Mbend = m.largest;
            firstBend = false;
        }
    }
    WithModule(in.shape, [&]<typename M>(M) { M::TakeLoads(s, line, step, r); });
    if (step.failed())
        return step.fault();

    // Stress, reserve and verdict from the governing moment.
    const double perI = step.reciprocal(BeamKey("I"), I);
    r.M = governing.M;
    r.sigma = step.single(BeamKey("sigma"), std::fabs(governing.M) * governing.factor * (in.D / 2.0) * std::fabs(perI) /
                                                kPascalsPerMegapascal);
    const double perAllowable = step.reciprocal(MethodKey("sigma_a"), in.allowable);
    r.reserve = step.single(BeamKey("reserve"), 100.0 - 100.0 * r.sigma * perAllowable);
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

BeamLine CentreLineOf(Shape shape, const RouteLengths &lengths)
{
    return WithModule(shape, [&]<typename M>(M) { return M::CentreLine(lengths); });
}

BeamInputs::BeamInputs(Shape of, const RouteLengths &lengths)
    : shape(of), line(CentreLineOf(of, lengths)), m_lengthKeys(KeysOf(of).lengthKeys)
{
    for (const Quantity q : KeysOf(of).lengths)
        m_lengths.Add(*InputSlot(lengths, q));
}

std::span<const std::string_view> BeamStepKeys(Shape shape)
{
    return KeysOf(shape).steps;
}

} // namespace dilatany
