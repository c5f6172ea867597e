// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/arm_rule_text.h"

#include "core/check_record.h"
#include "views/catalogue_text.h"
#include "views/czech_number.h"

namespace dilatany::views {

std::string ArmRuleDetails(const CheckRecord &record)
{
    if (!record.armRule)
        return {};
    const ArmRuleResult &result = *record.armRule;
    const double D = ArmRuleInputsFrom(record.shape(), record.inputsUsed).D;
    const catalogue::ArmConstant &c = *result.constant;
    const std::string C = CzechFixed(c.C, c.C == static_cast<int>(c.C) ? 0 : 1);
    std::string text = "Pravidlo výrobců pro plastové potrubí (ne posouzení napětí; zdroje " + SourceList(c.sources) +
                       ")\n" + ArmRuleSentence(record) + "\n";
    for (const ArmLeg &leg : result.legs) {
        text += "  " + std::string(ArmLegName(leg)) + " = " + CzechFixed(leg.length, 0) +
                " mm: ΔL = " + CzechFixed(leg.expansion, 1) + " mm, L_min = " + C + " · √(" + CzechSevenDigits(D) +
                " mm · " + CzechFixed(leg.expansion, 1) + " mm) = " + CzechFixed(leg.minimum, 0) + " mm – " +
                (leg.passes() ? "splňuje" : "nesplňuje") + "\n";
    }
    return text;
}

std::string ArmMinimumSentence(const ArmRuleResult &result, const ArmLeg &leg)
{
    const catalogue::ArmConstant &c = *result.constant;
    return "Pravidlo výrobců (" + c.makerName + ", C = " + CzechFixed(c.C, c.C == static_cast<int>(c.C) ? 0 : 1) +
           "): " + std::string(ArmLegName(leg)) + " nejméně " + CzechFixed(leg.minimum, 0) + " mm, nyní " +
           CzechFixed(leg.length, 0) + " mm – " + (leg.passes() ? "splňuje." : "nesplňuje.");
}

} // namespace dilatany::views
