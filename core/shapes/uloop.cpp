// SPDX-License-Identifier: GPL-3.0-or-later
// The U-loop: four quarter bends between two fixed points of a straight run,
// judged by the program's method with the beam check beside it.
#include "core/shapes/uloop.h"

#include "core/shapes/common_fields.h"
#include "core/temperature.h"

#include <array>

namespace dilatany {
namespace {

using namespace shapes;

constexpr std::array<InputField, 12> kFields{{
    kAlphaField,
    kModulusField,
    kStrengthField,
    kWaterField,
    kAssemblyField,
    {5, "Délka L1", "[mm]", "1000", kGeometry, Quantity::L1, "L1", Scaling::MillimetresToMetres,
     "přímý úsek vedle dilatanu", "m"},
    {8, "Vzdálenost pevných bodů", "[m]", "60", kGeometry, Quantity::Lf, "L_f", Scaling::AsTyped,
     "vzdálenost pevných bodů", "m"},
    {9, "Délka L3", "[mm]", "700", kGeometry, Quantity::L3, "L3", Scaling::MillimetresToMetres, "vrchol dilatanu", "m"},
    {10, "Délka L2", "[mm]", "1500", kGeometry, Quantity::L2, "L2", Scaling::MillimetresToMetres, "rameno dilatanu",
     "m"},
    kRadiusField,
    kWallField,
    {14, "Vnější průmer potrubí", "[mm]", "159", kGeometry, Quantity::D, "D", Scaling::MillimetresToMetres,
     "vnější průměr potrubí", "m"},
}};

constexpr std::array<std::int16_t, 12> kReadOrder{14, 13, 12, 5, 10, 9, 8, 0, 1, 2, 3, 4};
constexpr std::array<std::int16_t, 12> kFileOrder{0, 1, 2, 3, 4, 8, 9, 10, 5, 12, 13, 14};

constexpr ShapeDescription kDescription{Shape::ULoop,   "u",     "U",  "U-dilatan", "U-kompenzátor", "Dilatan U",
                                        "Form2",        "uloop", true, kFields,     kReadOrder,      kFileOrder,
                                        kResultCaptions};

} // namespace

const ShapeDescription &ULoopModule::Description()
{
    return kDescription;
}

BeamInputs BeamInputsFrom(const ULoopTrace &t)
{
    return BeamInputsOf(Shape::ULoop, t.inputs, t.k, t.i, t.allowable);
}

std::optional<BeamOutcome> BeamCheckBeside(const ULoopTrace &trace)
{
    if (FaultedBeforeK(trace.faultAt, ULoopStepKeys()))
        return std::nullopt;
    return BeamCheck(BeamInputsFrom(trace));
}

std::vector<TraceValue> ULoopModule::Quantities(const Trace &u)
{
    return {{"I", u.I},   {"lambda", u.lambda}, {"i", u.i},       {"k", u.k},   {"dL", u.dL},
            {"Ls", u.Ls}, {"yc", u.yc},         {"B", u.B, true}, {"Ix", u.Ix}, {"F", u.F},
            {"y2", u.y2}, {"ymax", u.ymax},     {"M", u.M}};
}

std::vector<TraceValue> ULoopModule::Loads(const Trace &u)
{
    // The method works on the magnitude of the length change; a pipe that
    // shortens pulls on its fixed points instead of pushing, as the beam
    // check's signed loads say.
    return {{"F", Shortens(u.inputs.tw, u.inputs.tm) ? -u.F : u.F}};
}

BeamLine ULoopModule::CentreLine(const RouteLengths &in)
{
    // The loop takes up the expansion of the whole run between the fixed points.
    BeamLine line{Route(), {in.Lf, 0}};
    line.route.Run(in.L1)
        .TurnLeft(in.R)
        .Run(in.L2)
        .TurnRight(in.R)
        .Run(in.L3)
        .TurnRight(in.R)
        .Run(in.L2)
        .TurnLeft(in.R)
        .Run(in.L1);
    return line;
}

void ULoopModule::TakeLoads(const RouteSolution &solution, const BeamLine &line, DoubleSteps &, BeamResult &result)
{
    result.F = -solution.Fx;
    // The top of the loop: the fifth piece begins there.
    result.M2 = solution.MomentAt(line.route.Pieces()[4].start);
}

std::vector<TraceValue> ULoopModule::BeamLoads(const BeamResult &beam)
{
    return {{"F", beam.F, true}, {"M1", beam.M1, true}};
}

std::array<FixedPointKeys, 2> ULoopModule::FixedPoints()
{
    // Both fixed points take the push along the axis and the end moment M1.
    return {{{"F", "", "M1"}, {"F", "", "M1"}}};
}

void ULoopModule::ArmLegs(const ArmRuleInputs &in, const catalogue::ArmConstant &constant, ArmLegSink &legs)
{
    // The loop takes up the length change between the fixed points, L_f. A
    // guide that takes the loop as two L-bends holds each leg L2 to the whole
    // L_min (the guides do not say which share of ΔL comes from which side,
    // and the whole is on the safe side); a guide that splits the arm into
    // five holds each leg L2 to 2/5 of L_min and the top L3 to 1/5.
    const double change = legs.Change(in.Lf);
    if (constant.loop == catalogue::LoopRule::FiveL1) {
        legs.Leg(Quantity::L2, in.L2, change, 2.0 / 5.0);
        legs.Leg(Quantity::L3, in.L3, change, 1.0 / 5.0);
    } else {
        legs.Leg(Quantity::L2, in.L2, change);
    }
}

} // namespace dilatany
