// SPDX-License-Identifier: GPL-3.0-or-later
// The makers' arm rule worked through leg by leg, as the details of a
// calculation show it beside the two checks.
#pragma once

#include "core/arm_rule.h"

#include <string>

namespace dilatany::views {

/// The record's arm rule: a heading, the rule's sentence as the record's
/// judgement gives it (ArmRuleSentence) and one line per leg with its ΔL and
/// L_min = C·√(D·ΔL) in numbers, e.g.
/// "  L2 = 1 200 mm: ΔL = 54,0 mm, L_min = 30 · √(40 mm · 54,0 mm) = 1 394 mm – nesplňuje".
/// Empty where the record has no rule.
std::string ArmRuleDetails(const CheckRecord &record);

/// One leg's least length by the rule, e.g. "Pravidlo výrobců (Valrom, C = 30):
/// L2 nejméně 1 394 mm, nyní 1 200 mm – nesplňuje."
std::string ArmMinimumSentence(const ArmRuleResult &result, const ArmLeg &leg);

} // namespace dilatany::views
