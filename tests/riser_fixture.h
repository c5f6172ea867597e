// SPDX-License-Identifier: GPL-3.0-or-later
// The PP-R riser the makers' arm rule is tested on: an L-bend of PP-R
// 40 × 5,5 between 10 °C and 70 °C with legs of 6 m and L2, its D, s, α and
// E as a choice of the catalogue fills them. With L2 = 1.2 m the stress check
// passes while Valrom's rule (C = 30) asks for 1 394 mm.
#pragma once

#include "core/arm_rule.h"
#include "core/catalogue.h"
#include "core/input_field.h"

#include <string_view>
#include <utility>

namespace dilatany::fixtures {

inline InputTexts RiserTexts(std::string_view l2 = "1.2")
{
    InputTexts texts = DefaultTexts(Shape::LBend);
    for (const auto &[key, text] : {std::pair<std::string_view, std::string_view>{"D", "40"},
                                    {"s", "5.5"},
                                    {"R", "40"},
                                    {"L1", "6"},
                                    {"L2", l2},
                                    {"alpha", "0.00015"},
                                    {"E", "850"},
                                    {"tw", "70"},
                                    {"tm", "10"}})
        texts[FindFieldByKey(Shape::LBend, key)->index] = std::string(text);
    return texts;
}

/// Valrom's constant for PP-R, as the shipped catalogue has it.
inline catalogue::ArmConstant Valrom()
{
    catalogue::ArmConstant valrom;
    valrom.makerName = "Valrom";
    valrom.C = 30;
    return valrom;
}

/// The rule on the riser's legs, L2 in mm.
inline ArmRuleResult RiserRule(const catalogue::ArmConstant &constant, double l2)
{
    ArmRuleInputs in;
    in.shape = Shape::LBend;
    in.D = 40;
    in.L1 = 6000;
    in.L2 = l2;
    in.alpha = 0.00015;
    in.tw = 70;
    in.tm = 10;
    return ApplyArmRule(in, constant);
}

} // namespace dilatany::fixtures
