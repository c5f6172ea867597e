// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/catalogue_text.h"

#include "core/check_record.h"
#include "views/criterion_text.h"
#include "views/czech_number.h"

#include <algorithm>

namespace dilatany::views {

std::string CzechDigits(std::string_view fileDigits)
{
    std::string text(fileDigits);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string SizeText(const catalogue::PipeSize &size, const catalogue::System &system)
{
    return CzechDigits(size.diameterText) + " × " + CzechDigits(size.wallText) + " – " + system.series;
}

std::string PipeText(const catalogue::PipeSize &size, const catalogue::System &system)
{
    return system.name + " " + system.series + ", " + CzechDigits(size.diameterText) + " × " +
           CzechDigits(size.wallText);
}

std::string_view OriginText(catalogue::Origin origin)
{
    switch (origin) {
    case catalogue::Origin::Shipped: return "katalog programu";
    case catalogue::Origin::User: return "vlastní katalog uživatele";
    case catalogue::Origin::Office: return "katalog kanceláře";
    }
    return {};
}

std::string ErrorText(const catalogue::Error &error)
{
    std::string text = error.at.file;
    if (error.at.line > 0)
        text += ", řádek " + std::to_string(error.at.line);
    return text + ": " + error.reason;
}

std::string SourceList(const std::vector<std::string> &ids)
{
    std::string text;
    for (const std::string &id : ids)
        text.append(text.empty() ? "" : ", ").append(id);
    return text;
}

std::string SheetPipeLine(const catalogue::PipeSize *size, const catalogue::System *system)
{
    if (!size || !system)
        return std::string(kTypedByHand);
    return PipeText(*size, *system) + " (zdroje rozměrů: " + SourceList(size->sources) + ")";
}

std::string SheetMaterialLine(const catalogue::Material *material,
                              const std::optional<catalogue::ModulusReading> &modulus)
{
    if (!material)
        return std::string(kTypedByHand);
    std::string text = material->name + ": ";
    if (material->alpha)
        text += "α = " + CzechSevenDigits(*material->alpha) + " 1/K (" + SourceList(material->alphaSources) + ")";
    else
        text += "α zadáno ručně";
    if (modulus)
        text += "; E = " + CzechSevenDigits(modulus->modulus) + " MPa při " + CzechSevenDigits(modulus->temperature) +
                " °C (" + SourceList(modulus->sources) + ")";
    else
        text += "; E zadáno ručně";
    return text;
}

std::string_view ArmLegName(const ArmLeg &leg)
{
    return QuantityKey(leg.leg);
}

namespace {

// "(Valrom, C = 30)".
std::string MakerAndConstant(const catalogue::ArmConstant &c)
{
    return "(" + c.makerName + ", C = " + CzechFixed(c.C, c.C == static_cast<int>(c.C) ? 0 : 1) + ")";
}

// " L2 = 1 200 mm, nejméně 1 394 mm, L1 = 6 000 mm, nejméně 624 mm".
std::string LegsText(const ArmRuleResult &result)
{
    std::string text;
    for (std::size_t i = 0; i < result.legs.size(); ++i) {
        const ArmLeg &leg = result.legs[i];
        text += std::string(i ? "," : "") + " " + std::string(ArmLegName(leg)) + " = " + CzechFixed(leg.length, 0) +
                " mm, nejméně " + CzechFixed(leg.minimum, 0) + " mm";
    }
    return text;
}

} // namespace

std::string ArmRuleSentence(const ArmRuleResult &result, bool governingPasses)
{
    std::string text = result.passes() || !governingPasses ? "" : "Pozor: ";
    text += "pravidlo výrobců " + MakerAndConstant(*result.constant) + ":" + LegsText(result);
    text += result.passes() ? " – splňuje." : " – nesplňuje.";
    return text;
}

std::string ArmRuleSentence(const CheckRecord &record)
{
    if (!record.armRule)
        return {};
    const ArmRuleResult &rule = *record.armRule;
    if (!record.judgement.armRuleFails)
        return ArmRuleSentence(rule, record.judgement.governing.Passes());
    return "Nevyhovuje podle pravidla výrobců " + MakerAndConstant(*rule.constant) + ", které kritérium " +
           std::string(CriterionName(Criterion::Stricter)) + " započítává:" + LegsText(rule) + ".";
}

bool ArmRuleWarns(const CheckRecord &record)
{
    return record.armRule && !record.armRule->passes() && record.judgement.governing.Passes();
}

} // namespace dilatany::views
