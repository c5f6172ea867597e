// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/sheet_pipe.h"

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
    pipe.armRule = ArmRuleSentence(record);
    pipe.armRuleWarns = ArmRuleWarns(record);
    return pipe;
}

SheetPipe SheetPipeOf(const PipeChoice &choice, const catalogue::Catalogue &known, const CheckRecord &record)
{
    SheetPipe pipe = SheetPipeOf(KeptRows(known, choice, record.texts), record);
    const auto missing = [](const std::string &keys) { return keys + " – " + std::string(kNotInCatalogue); };
    if (!choice.system.empty() && !known.FindSize(choice.system, choice.size))
        pipe.pipe = missing(choice.system + ", " + choice.size);
    if (!choice.material.empty() && !known.FindMaterial(choice.material))
        pipe.material = missing(choice.material);
    // A maker's rule the catalogue no longer gives: the check could not hold
    // the compensator to it, and the sheet says why the rule is missing.
    else if (!choice.material.empty() && !choice.maker.empty() && !record.armRule &&
             !known.FindArmConstant(choice.material, choice.maker))
        pipe.armRule = missing("pravidlo výrobce " + choice.maker);
    return pipe;
}

} // namespace dilatany::views
