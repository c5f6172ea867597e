// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input_field.h"

#include "core/shape.h"

#include <algorithm>

namespace dilatany {
namespace {

constexpr std::string_view kGeometry = "Geometrie";
constexpr std::string_view kMaterial = "Materiál";
constexpr std::string_view kTemperatures = "Teploty";

// The boxes both windows have alike: the material, the temperatures, the
// bend and the wall. The diameter's caption is spelt differently in each.
// Laid out by hand, one field to two lines, as in the tables below.
// clang-format off
constexpr InputField kAlphaField{0, "Součinitel teplotní roztažnosti ", "[1/K]", "0.00012", kMaterial, Quantity::alpha,
    "α", Scaling::AsTyped, "součinitel teplotní roztažnosti", "1/K"};
constexpr InputField kModulusField{1, "Modul pružnosti ", "[MPa]", "1150", kMaterial, Quantity::E,
    "E", Scaling::MegapascalsToPascals, "modul pružnosti", "Pa"};
constexpr InputField kStrengthField{2, "Pevnost", "[MPa]", "27", kMaterial, Quantity::f,
    "f", Scaling::StrengthToAllowable, "pevnost", "MPa"};
constexpr InputField kWaterField{3, "Teplota vody", "[C]", "90", kTemperatures, Quantity::tw,
    "t_w", Scaling::AsTyped, "teplota vody", "°C"};
constexpr InputField kAssemblyField{4, "Teplota montáže", "[C]", "10", kTemperatures, Quantity::tm,
    "t_m", Scaling::AsTyped, "teplota montáže", "°C"};
constexpr InputField kRadiusField{12, "Poloměr ohybu dilatanu R", "[mm]", "200", kGeometry, Quantity::R,
    "R", Scaling::MillimetresToMetres, "poloměr ohybu ke střednici (0: ostrý roh)", "m", "(ke střednici)"};
constexpr InputField kWallField{13, "Tloušťka stěny potrubí", "[mm]", "4.5", kGeometry, Quantity::s,
    "s", Scaling::MillimetresToMetres, "tloušťka stěny potrubí", "m"};
// clang-format on

constexpr std::array<InputField, 12> kULoopFields{{
    kAlphaField,
    kModulusField,
    kStrengthField,
    kWaterField,
    kAssemblyField,
    {5, "Délka L1", "[mm]", "1000", kGeometry, Quantity::L1, "L1", Scaling::MillimetresToMetres,
     "přímý úsek vedle dilatanu", "m"},
    {8, "Vzdálenost pevných bodů", "[m]", "60", kGeometry, Quantity::Lf, "L_f", Scaling::AsTyped,
     "vzdálenost pevných bodů", "m"},
    {9, "Délka L3", "[mm]", "700", kGeometry, Quantity::L3, "L3", Scaling::MillimetresToMetres, "vrchol dilatanu", "m"},
    {10, "Délka L2", "[mm]", "1500", kGeometry, Quantity::L2, "L2", Scaling::MillimetresToMetres, "rameno dilatanu",
     "m"},
    kRadiusField,
    kWallField,
    {14, "Vnější průmer potrubí", "[mm]", "159", kGeometry, Quantity::D, "D", Scaling::MillimetresToMetres,
     "vnější průměr potrubí", "m"},
}};

constexpr std::array<InputField, 10> kLBendFields{{
    kAlphaField,
    kModulusField,
    kStrengthField,
    kWaterField,
    kAssemblyField,
    {10, "Délka L2", "[m]", "5", kGeometry, Quantity::L2, "L2", Scaling::AsTyped, "kratší rameno (rameno 2)", "m"},
    {11, "Délka L1", "[m]", "15", kGeometry, Quantity::L1, "L1", Scaling::AsTyped, "delší rameno (rameno 1)", "m"},
    kRadiusField,
    kWallField,
    {14, "Vnější pruměr potrubí", "[mm]", "159", kGeometry, Quantity::D, "D", Scaling::MillimetresToMetres,
     "vnější průměr potrubí", "m"},
}};

constexpr std::array<InputField, 11> kZBendFields{{
    kAlphaField,
    kModulusField,
    kStrengthField,
    kWaterField,
    kAssemblyField,
    {9, "Délka L3", "[m]", "5", kGeometry, Quantity::L3, "L3", Scaling::AsTyped, "přímý úsek k pevnému bodu B", "m"},
    {10, "Délka L2", "[m]", "2", kGeometry, Quantity::L2, "L2", Scaling::AsTyped, "přesazené rameno mezi ohyby", "m"},
    {11, "Délka L1", "[m]", "5", kGeometry, Quantity::L1, "L1", Scaling::AsTyped, "přímý úsek od pevného bodu A", "m"},
    kRadiusField,
    kWallField,
    kLBendFields[9],
}};

constexpr std::array<std::int16_t, 12> kULoopReadOrder{14, 13, 12, 5, 10, 9, 8, 0, 1, 2, 3, 4};
constexpr std::array<std::int16_t, 10> kLBendReadOrder{14, 13, 12, 11, 10, 0, 1, 2, 3, 4};
constexpr std::array<std::int16_t, 11> kZBendReadOrder{14, 13, 12, 11, 10, 9, 0, 1, 2, 3, 4};

constexpr std::array<std::int16_t, 12> kULoopFileOrder{0, 1, 2, 3, 4, 8, 9, 10, 5, 12, 13, 14};
constexpr std::array<std::int16_t, 10> kLBendFileOrder{0, 1, 2, 3, 4, 10, 11, 12, 13, 14};
constexpr std::array<std::int16_t, 11> kZBendFileOrder{0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14};

constexpr ResultCaption kResultCaptions[] = {
    {"Dovolené napětí", "MPa"}, {"Napětí na dilatanu", "MPa"}, {"Rezerva napětí", "%"}};
// The L-bend's window spells its first caption without the accent.
constexpr ResultCaption kLBendResultCaptions[] = {
    {"Dovolene napětí", "MPa"}, {"Napětí na dilatanu", "MPa"}, {"Rezerva napětí", "%"}};

constexpr ShapeDescription kShapes[] = {
    {Shape::ULoop, "u", "U", "U-dilatan", "U-kompenzátor", "Dilatan U", "Form2", "uloop", true, kULoopFields,
     kULoopReadOrder, kULoopFileOrder, kResultCaptions},
    {Shape::LBend, "l", "L", "L-dilatan", "L-kompenzátor", "Dilatan L", "Form4", "lbend", true, kLBendFields,
     kLBendReadOrder, kLBendFileOrder, kLBendResultCaptions},
    {Shape::ZBend, "z", "Z", "Z-dilatan", "Z-kompenzátor", "Dilatan Z", "FormZ", "zbend", false, kZBendFields,
     kZBendReadOrder, kZBendFileOrder, kResultCaptions},
};

// By Quantity, in the enumeration's order.
constexpr std::string_view kQuantityKeys[] = {"D", "s", "R", "L1", "L2", "L3", "Lf", "alpha", "E", "f", "tw", "tm"};
static_assert(std::size(kQuantityKeys) == static_cast<std::size_t>(Quantity::tm) + 1);

} // namespace

std::string_view QuantityKey(Quantity quantity)
{
    return kQuantityKeys[static_cast<std::size_t>(quantity)];
}

const InputField *FindFieldByKey(Shape shape, std::string_view key)
{
    for (const InputField &field : Fields(shape))
        if (QuantityKey(field.quantity) == key)
            return &field;
    return nullptr;
}

std::span<const ShapeDescription> Shapes()
{
    return kShapes;
}

const ShapeDescription &Describe(Shape shape)
{
    return kShapes[static_cast<std::size_t>(shape)];
}

const ShapeDescription *FindShapeByKey(std::string_view key)
{
    for (const ShapeDescription &d : kShapes)
        if (d.key == key)
            return &d;
    return nullptr;
}

std::span<const InputField> Fields(Shape shape)
{
    return Describe(shape).fields;
}

const InputField *FindField(Shape shape, int index)
{
    const auto fields = Fields(shape);
    const auto it =
        std::find_if(fields.begin(), fields.end(), [index](const InputField &f) { return f.index == index; });
    return it == fields.end() ? nullptr : &*it;
}

std::span<const std::int16_t> ReadOrder(Shape shape)
{
    return Describe(shape).readOrder;
}

std::span<const std::int16_t> FileOrder(Shape shape)
{
    return Describe(shape).fileOrder;
}

std::string_view TrimmedCaption(const InputField &field)
{
    std::string_view caption = field.caption;
    while (!caption.empty() && caption.back() == ' ')
        caption.remove_suffix(1);
    return caption;
}

std::span<const ResultCaption> ResultCaptions(Shape shape)
{
    return Describe(shape).resultCaptions;
}

std::string_view AllowableCaption(Shape shape)
{
    return ResultCaptions(shape)[0].caption;
}

InputTexts DefaultTexts(Shape shape)
{
    InputTexts texts;
    texts.shape = shape;
    for (const InputField &field : Fields(shape))
        texts[field.index] = std::string(field.defaultText);
    return texts;
}

} // namespace dilatany
