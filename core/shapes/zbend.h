// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arm_rule.h"
#include "core/beam/beam_check.h"
#include "core/shape.h"
#include "core/shapes/zbend_check.h"
#include "core/trace_value.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dilatany {

/// Everything the program knows of the ZBend shape that no other shape shares:
/// see core/shapes/shape_list.h for what a shape module gives.
struct ZBendModule {
    static constexpr Shape kShape = Shape::ZBend;
    using Inputs = ZBendInputs;
    using Trace = ZBendTrace;

    static const ShapeDescription &Description();
    static CheckOutcome Check(const Inputs &in, Trace *trace) { return ZBendCheck(in, trace); }
    static std::span<const std::string_view> StepKeys() { return ZBendStepKeys(); }
    static std::vector<TraceValue> Quantities(const Trace &trace);
    static std::vector<TraceValue> Loads(const Trace &trace);
    static std::optional<BeamOutcome> BeamBeside(const Trace &trace) { return BeamCheckBeside(trace); }

    static BeamLine CentreLine(const RouteLengths &lengths);
    static void TakeLoads(const RouteSolution &solution, const BeamLine &line, DoubleSteps &step, BeamResult &result);
    static std::vector<TraceValue> BeamLoads(const BeamResult &beam);
    /// Which of its loads (Loads(), BeamLoads()) each fixed point carries,
    /// numbered along the route.
    static std::array<FixedPointKeys, 2> FixedPoints();

    static void ArmLegs(const ArmRuleInputs &in, const catalogue::ArmConstant &constant, ArmLegSink &legs);
};

} // namespace dilatany
