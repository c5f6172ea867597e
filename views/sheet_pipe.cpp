// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/sheet_pipe.h"

#include "core/arm_rule.h"
#include "views/catalogue_text.h"

#include <optional>
#include <string>

namespace dilatany::views {

SheetPipe SheetPipeOf(const ChosenRows &rows, const CheckRecord &record)
{
    SheetPipe pipe;
    pipe.pipe = SheetPipeLine(rows.size, rows.system);
    pipe.material = SheetMaterialLine(rows.material, rows.modulus);
    if (rows.strength)
        pipe.strength = std::string(kInformativeStrength);
    if (const std::optional<ArmRuleResult> rule = ArmRuleOf(record, rows.arm)) {
        const bool passes = record.judgement.governing.Passes();
        pipe.armRule = ArmRuleSentence(*rule, passes);
        pipe.armRuleWarns = passes && !rule->passes();
    }
    return pipe;
}

SheetPipe SheetPipeOf(const PipeChoice &choice, const catalogue::Catalogue &known, const CheckRecord &record)
{
    const ChosenRows rows = KeptRows(known, choice, record.texts);
    SheetPipe pipe = SheetPipeOf(rows, record);
    const auto missing = [](const std::string &keys) { return keys + " – " + std::string(kNotInCatalogue); };
    if (!choice.system.empty() && !known.FindSize(choice.system, choice.size))
        pipe.pipe = missing(choice.system + ", " + choice.size);
    if (!choice.material.empty() && !known.FindMaterial(choice.material))
        pipe.material = missing(choice.material);
    // A maker's rule the catalogue no longer gives: the rule cannot be
    // applied, and the sheet says why it is missing. Where the material was
    // typed over, no rule applies whoever made it.
    else if (rows.material && !choice.maker.empty() && !rows.arm)
        pipe.armRule = missing("pravidlo výrobce " + choice.maker);
    return pipe;
}

} // namespace dilatany::views
