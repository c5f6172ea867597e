// SPDX-License-Identifier: GPL-3.0-or-later
// The Z-bend: a run that steps sideways between two fixed points, judged by
// beam theory alone (no method of the program covers it).
#include "core/shapes/zbend.h"

#include "core/shapes/common_fields.h"

#include <array>

namespace dilatany {
namespace {

using namespace shapes;

constexpr std::array<InputField, 11> kFields{{
    kAlphaField,
    kModulusField,
    kStrengthField,
    kWaterField,
    kAssemblyField,
    {9, "Délka L3", "[m]", "5", kGeometry, Quantity::L3, "L3", Scaling::AsTyped, "přímý úsek k pevnému bodu B", "m"},
    {10, "Délka L2", "[m]", "2", kGeometry, Quantity::L2, "L2", Scaling::AsTyped, "přesazené rameno mezi ohyby", "m"},
    {11, "Délka L1", "[m]", "5", kGeometry, Quantity::L1, "L1", Scaling::AsTyped, "přímý úsek od pevného bodu A", "m"},
    kRadiusField,
    kWallField,
    kDiameterField,
}};

constexpr std::array<std::int16_t, 11> kReadOrder{14, 13, 12, 11, 10, 9, 0, 1, 2, 3, 4};
constexpr std::array<std::int16_t, 11> kFileOrder{0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14};

constexpr ShapeDescription kDescription{Shape::ZBend,   "z",     "Z",   "Z-dilatan", "Z-kompenzátor", "Dilatan Z",
                                        "FormZ",        "zbend", false, kFields,     kReadOrder,      kFileOrder,
                                        kResultCaptions};

} // namespace

const ShapeDescription &ZBendModule::Description()
{
    return kDescription;
}

std::vector<TraceValue> ZBendModule::Quantities(const Trace &z)
{
    return {{"I", z.I}, {"lambda", z.lambda}, {"i", z.i}, {"k", z.k}, {"dx", z.dx}, {"dy", z.dy}};
}

std::vector<TraceValue> ZBendModule::Loads(const Trace &z)
{
    // Judged by beam theory alone: its loads are the beam check's.
    if (z.beam && std::holds_alternative<BeamResult>(*z.beam))
        return BeamLoads(std::get<BeamResult>(*z.beam));
    return {};
}

BeamLine ZBendModule::CentreLine(const RouteLengths &in)
{
    BeamLine line;
    line.route.Run(in.L1).TurnLeft(in.R).Run(in.L2).TurnRight(in.R).Run(in.L3);
    // B is held against the expansion of the chord from A.
    line.freePerStrain = line.route.End();
    return line;
}

void ZBendModule::TakeLoads(const RouteSolution &solution, const BeamLine &, DoubleSteps &, BeamResult &result)
{
    result.F1 = -solution.Fx;
    result.F2 = -solution.Fy;
}

std::vector<TraceValue> ZBendModule::BeamLoads(const BeamResult &beam)
{
    return ForcesAndEndMoments(beam);
}

std::array<FixedPointKeys, 2> ZBendModule::FixedPoints()
{
    // The runs are parallel: F1 is along both, F2 across both, and each end
    // has its own moment.
    return {{{"F1", "F2", "M1"}, {"F1", "F2", "M2"}}};
}

void ZBendModule::ArmLegs(const ArmRuleInputs &in, const catalogue::ArmConstant &, ArmLegSink &legs)
{
    // The offset takes up the length change of both runs, L1 + L3: they push
    // its ends apart in opposite directions.
    legs.Leg(Quantity::L2, in.L2, legs.Change(in.L1 + in.L3));
}

} // namespace dilatany
