// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arm_rule.h"

#include "core/check_record.h"
#include "core/shapes/shape_list.h"

#include <algorithm>
#include <cmath>

namespace dilatany {

ArmRuleInputs ArmRuleInputsFrom(Shape shape, std::span<const TraceValue> inputsUsed)
{
    ArmRuleInputs in;
    in.shape = shape;
    for (const TraceValue &value : inputsUsed) {
        const std::string_view key = value.key;
        // Lengths are used in metres; the makers' rule works in millimetres.
        if (key == QuantityKey(Quantity::D))
            in.D = value.value * 1000.0;
        else if (key == QuantityKey(Quantity::L1))
            in.L1 = value.value * 1000.0;
        else if (key == QuantityKey(Quantity::L2))
            in.L2 = value.value * 1000.0;
        else if (key == QuantityKey(Quantity::L3))
            in.L3 = value.value * 1000.0;
        else if (key == QuantityKey(Quantity::Lf))
            in.Lf = value.value * 1000.0;
        else if (key == QuantityKey(Quantity::alpha))
            in.alpha = value.value;
        else if (key == QuantityKey(Quantity::tw))
            in.tw = value.value;
        else if (key == QuantityKey(Quantity::tm))
            in.tm = value.value;
    }
    return in;
}

bool ArmRuleResult::passes() const
{
    return std::all_of(legs.begin(), legs.end(), [](const ArmLeg &leg) { return leg.passes(); });
}

double LengthChange(double length, double alpha, double tw, double tm)
{
    return length * alpha * std::fabs(tw - tm);
}

double MinimumArm(double C, double D, double expansion)
{
    return C * std::sqrt(D * expansion);
}

ArmRuleResult ApplyArmRule(const ArmRuleInputs &in, const catalogue::ArmConstant &constant)
{
    ArmRuleResult result;
    result.constant = &constant;
    ArmLegSink legs(in, constant, result.legs);
    WithModule(in.shape, [&]<typename M>(M) { M::ArmLegs(in, constant, legs); });
    return result;
}

std::optional<ArmRuleResult> ArmRuleOf(const CheckRecord &record, const catalogue::ArmConstant *constant)
{
    if (!constant || !record.ran() || record.inputsUsed.empty())
        return std::nullopt;
    return ApplyArmRule(ArmRuleInputsFrom(record.shape(), record.inputsUsed), *constant);
}

} // namespace dilatany
