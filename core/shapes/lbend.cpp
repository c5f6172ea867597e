// SPDX-License-Identifier: GPL-3.0-or-later
// The L-bend: two straight legs at right angles joined by one bend, each
// ending in a fixed point, judged by the program's method with the beam
// check beside it.
#include "core/shapes/lbend.h"

#include "core/shapes/common_fields.h"
#include "core/temperature.h"

#include <array>
#include <cmath>

namespace dilatany {
namespace {

using namespace shapes;

constexpr std::array<InputField, 10> kFields{{
    kAlphaField,
    kModulusField,
    kStrengthField,
    kWaterField,
    kAssemblyField,
    {10, "Délka L2", "[m]", "5", kGeometry, Quantity::L2, "L2", Scaling::AsTyped, "kratší rameno (rameno 2)", "m"},
    {11, "Délka L1", "[m]", "15", kGeometry, Quantity::L1, "L1", Scaling::AsTyped, "delší rameno (rameno 1)", "m"},
    kRadiusField,
    kWallField,
    kDiameterField,
}};

constexpr std::array<std::int16_t, 10> kReadOrder{14, 13, 12, 11, 10, 0, 1, 2, 3, 4};
constexpr std::array<std::int16_t, 10> kFileOrder{0, 1, 2, 3, 4, 10, 11, 12, 13, 14};

// The window spells its first caption without the accent.
constexpr ResultCaption kCaptions[] = {
    {"Dovolene napětí", "MPa"}, {"Napětí na dilatanu", "MPa"}, {"Rezerva napětí", "%"}};

constexpr ShapeDescription kDescription{Shape::LBend, "l",  "L",     "L-dilatan", "L-kompenzátor", "Dilatan L", "Form4",
                                        "lbend",      true, kFields, kReadOrder,  kFileOrder,      kCaptions};

} // namespace

const ShapeDescription &LBendModule::Description()
{
    return kDescription;
}

BeamInputs BeamInputsFrom(const LBendTrace &t)
{
    return BeamInputsOf(Shape::LBend, t.inputs, t.k, t.i, t.allowable);
}

std::optional<BeamOutcome> BeamCheckBeside(const LBendTrace &trace)
{
    if (FaultedBeforeK(trace.faultAt, LBendStepKeys()))
        return std::nullopt;
    return BeamCheck(BeamInputsFrom(trace));
}

std::vector<TraceValue> LBendModule::Quantities(const Trace &l)
{
    return {{"I", l.I},   {"lambda", l.lambda}, {"i", l.i},   {"k", l.k},     {"Ls", l.Ls}, {"xc", l.xc},
            {"yc", l.yc}, {"Ix", l.Ix},         {"Iy", l.Iy}, {"Ixy", l.Ixy}, {"d1", l.d1}, {"d2", l.d2},
            {"F1", l.F1}, {"F2", l.F2},         {"MO", l.MO}, {"M2", l.M2},   {"M", l.M}};
}

std::vector<TraceValue> LBendModule::Loads(const Trace &l)
{
    // As the U-loop's: signed as the beam check signs them.
    const double f1 = l.F1, f2 = l.F2;
    const float resultant = static_cast<float>(std::sqrt(f1 * f1 + f2 * f2));
    const float sign = Shortens(l.inputs.tw, l.inputs.tm) ? -1.0f : 1.0f;
    return {{"F1", sign * l.F1}, {"F2", sign * l.F2}, {"F", resultant}, {"M2", sign * l.M2}};
}

BeamLine LBendModule::CentreLine(const RouteLengths &in)
{
    // Down leg 1 from A = (0, R + L1), round the corner, out along leg 2.
    const double R = in.R, L1 = in.L1, L2 = in.L2;
    BeamLine line{Route({0, R + L1}, {0, -1}), {R + L2, -(R + L1)}};
    line.route.Run(L1).TurnLeft(R).Run(L2);
    return line;
}

void LBendModule::TakeLoads(const RouteSolution &solution, const BeamLine &line, DoubleSteps &step, BeamResult &result)
{
    result.F1 = solution.Fy;
    result.F2 = -solution.Fx;
    result.MO = step(BeamKey("M"), solution.MomentAt({0, 0}));
    // A sharp corner is the bend: its moment is the corner's. The bend is
    // the route's second piece, between the legs.
    if (line.route.Pieces()[1].radius == 0)
        result.Mbend = result.MO;
}

std::vector<TraceValue> LBendModule::BeamLoads(const BeamResult &beam)
{
    return ForcesAndEndMoments(beam);
}

std::array<FixedPointKeys, 2> LBendModule::FixedPoints()
{
    // Leg 1's fixed point takes F1 along and F2 across, leg 2's the other way
    // round; each has the moment at its own end.
    return {{{"F1", "F2", "M1"}, {"F2", "F1", "M2"}}};
}

void LBendModule::ArmLegs(const ArmRuleInputs &in, const catalogue::ArmConstant &, ArmLegSink &legs)
{
    // Each leg takes up the length change of the other.
    legs.Leg(Quantity::L2, in.L2, legs.Change(in.L1));
    legs.Leg(Quantity::L1, in.L1, legs.Change(in.L2));
}

} // namespace dilatany
