// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pipe_choice.h"

#include "core/get_number.h"
#include "core/material_preset.h"
#include "core/number_text.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace dilatany {
namespace {

int BoxOf(Shape shape, Quantity quantity)
{
    const InputField *field = FindFieldByKey(shape, QuantityKey(quantity));
    return field ? field->index : -1;
}

} // namespace

std::optional<catalogue::ModulusReading> FilledModulus(const catalogue::Material &material, double tw)
{
    std::optional<catalogue::ModulusReading> reading = catalogue::ModulusAt(material, tw);
    if (reading)
        reading->modulus = std::round(reading->modulus);
    return reading;
}

std::optional<std::string_view> InformativeStrength(std::string_view materialKey)
{
    if (materialKey == "ocel")
        return kSteel.strength;
    if (materialKey == "ppr")
        return kPolypropylene.strength;
    return std::nullopt;
}

std::map<int, std::string> FilledTexts(const catalogue::Catalogue &known, const PipeChoice &choice, Shape shape,
                                       double tw)
{
    std::map<int, std::string> texts;
    auto put = [&](Quantity quantity, std::string text) {
        if (const int box = BoxOf(shape, quantity); box >= 0)
            texts[box] = std::move(text);
    };
    if (const catalogue::PipeSize *size = known.FindSize(choice.system, choice.size)) {
        put(Quantity::D, size->diameterText);
        put(Quantity::s, size->wallText);
    }
    if (const catalogue::Material *material = known.FindMaterial(choice.material)) {
        if (material->alpha)
            put(Quantity::alpha, PlainDecimalText(*material->alpha));
        if (const auto modulus = FilledModulus(*material, tw))
            put(Quantity::E, PlainDecimalText(modulus->modulus));
        if (const auto strength = InformativeStrength(material->key); strength && choice.strength)
            put(Quantity::f, std::string(*strength));
    }
    return texts;
}

ChosenRows KeptRows(const catalogue::Catalogue &known, const PipeChoice &choice,
                    const std::map<int, std::string> &filled, double filledAt, const InputTexts &texts)
{
    const Shape shape = texts.shape;
    // A box holds what the choice wrote into it.
    const auto holds = [&](Quantity quantity) {
        const int box = BoxOf(shape, quantity);
        const auto wrote = box >= 0 ? filled.find(box) : filled.end();
        return wrote != filled.end() && texts[box] == wrote->second;
    };
    const auto holdAll = [&](std::initializer_list<Quantity> quantities) {
        for (Quantity quantity : quantities)
            if (!holds(quantity))
                return false;
        return true;
    };
    ChosenRows rows;
    if (holdAll({Quantity::D, Quantity::s})) {
        rows.system = known.FindSystem(choice.system);
        rows.size = known.FindSize(choice.system, choice.size);
    }
    const catalogue::Material *material = known.FindMaterial(choice.material);
    // A material without E in the catalogue leaves E the designer's; α alone decides.
    const bool withModulus = material && !material->moduli.empty();
    if (material && holdAll(withModulus ? std::initializer_list<Quantity>{Quantity::alpha, Quantity::E}
                                        : std::initializer_list<Quantity>{Quantity::alpha})) {
        rows.material = material;
        rows.arm = known.FindArmConstant(material->key, choice.maker);
        rows.modulus = FilledModulus(*material, filledAt);
        rows.strength = choice.strength && holds(Quantity::f);
    }
    return rows;
}

double FillingTemperature(const InputTexts &texts)
{
    const int tw = BoxOf(texts.shape, Quantity::tw);
    const std::optional<float> water = tw >= 0 ? ParseNumber(texts[tw]) : std::nullopt;
    return water ? double(*water) : -std::numeric_limits<double>::infinity();
}

ChosenRows KeptRows(const catalogue::Catalogue &known, const PipeChoice &choice, const InputTexts &texts)
{
    const double filledAt = FillingTemperature(texts);
    return KeptRows(known, choice, FilledTexts(known, choice, texts.shape, filledAt), filledAt, texts);
}

} // namespace dilatany
