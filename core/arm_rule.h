// SPDX-License-Identifier: GPL-3.0-or-later
// The makers' arm rule for plastic pipes: a leg that takes up the length
// change ΔL of a straight run must be at least L_min = C·√(D·ΔL) long (D the
// outside diameter and ΔL in mm, C the maker's constant for the material).
// It is a rule of thumb the makers publish beside their pipes, not a stress
// check; it is shown beside the two checks, never instead of them.
#pragma once

#include "core/catalogue.h"
#include "core/input_field.h"
#include "core/trace_value.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dilatany {

struct CheckRecord;

/// The inputs the rule reads, in the units the makers' guides use.
struct ArmRuleInputs {
    Shape shape{};
    double D = 0;  // outside diameter, mm
    double L1 = 0; // leg or run lengths, mm (as the shape names them)
    double L2 = 0;
    double L3 = 0;
    double Lf = 0;    // U-loop: distance of the fixed points, mm
    double alpha = 0; // 1/K
    double tw = 0;    // °C
    double tm = 0;    // °C
};

/// The rule's inputs from the inputs a check used (SI, as CheckRecord::inputsUsed keeps them).
ArmRuleInputs ArmRuleInputsFrom(Shape shape, std::span<const TraceValue> inputsUsed);

/// One leg held to the rule.
struct ArmLeg {
    Quantity leg;         // the leg's box: L1, L2 or L3
    double length = 0;    // as built, mm
    double expansion = 0; // ΔL the leg takes up, mm
    double minimum = 0;   // L_min, mm
    bool passes() const { return length >= minimum; }
};

struct ArmRuleResult {
    const catalogue::ArmConstant *constant = nullptr;
    std::vector<ArmLeg> legs;
    bool passes() const;
};

/// ΔL = L·α·|t_w − t_m| in mm, for a length in mm.
double LengthChange(double length, double alpha, double tw, double tm);

/// L_min = C·√(D·ΔL), all in mm.
double MinimumArm(double C, double D, double expansion);

/// The legs a shape holds to the rule: its module (core/shapes/) names each
/// leg with the length change it takes up, as the makers' guides apply the
/// rule to the shape, and this works out the leg's least length.
class ArmLegSink {
public:
    ArmLegSink(const ArmRuleInputs &inputs, const catalogue::ArmConstant &constant, std::vector<ArmLeg> &legs)
        : m_inputs(inputs), m_constant(constant), m_legs(legs)
    {}

    /// ΔL of a run of `length` mm, at the inputs' α and temperatures.
    double Change(double length) const { return LengthChange(length, m_inputs.alpha, m_inputs.tw, m_inputs.tm); }

    /// Holds the leg of `length` mm to `share` of L_min for the length change `expansion`.
    void Leg(Quantity leg, double length, double expansion, double share = 1.0)
    {
        m_legs.push_back({leg, length, expansion, share * MinimumArm(m_constant.C, m_inputs.D, expansion)});
    }

private:
    const ArmRuleInputs &m_inputs;
    const catalogue::ArmConstant &m_constant;
    std::vector<ArmLeg> &m_legs;
};

/// The rule as the maker's guide applies it to the inputs' shape (each
/// module's ArmLegs()).
ArmRuleResult ApplyArmRule(const ArmRuleInputs &inputs, const catalogue::ArmConstant &constant);

/// The rule applied to the inputs a record's check used, where a constant is
/// given and the check read the inputs the rule needs.
std::optional<ArmRuleResult> ArmRuleOf(const CheckRecord &record, const catalogue::ArmConstant *constant);

} // namespace dilatany
