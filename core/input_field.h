// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes of a shape: which box index carries which quantity, with
// its caption, unit, default text and group, and the orders in which the
// window reads the boxes for a check and the input data file lists them. Each
// shape's module (core/shapes/) gives its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace dilatany {

enum class Shape { ULoop, LBend, ZBend };

/// The quantity an input box carries; the checks name their inputs by it.
enum class Quantity { D, s, R, L1, L2, L3, Lf, alpha, E, f, tw, tm };

/// The name of a quantity as the options, the JSON output and the traces write
/// it: "D", "s", "R", "L1", "L2", "L3", "Lf", "alpha", "E", "f", "tw", "tm".
std::string_view QuantityKey(Quantity quantity);

/// Whether the quantity describes the compensator's geometry (the pipe's
/// section, its bends and lengths) rather than its material or temperatures.
constexpr bool IsGeometry(Quantity quantity)
{
    return quantity <= Quantity::Lf;
}

/// Where a set of inputs (the converted boxes of a shape, the inputs a check
/// used, a shape's route lengths) keeps a quantity; nothing where the set has
/// no member for it (the L-bend has no L3 and no L_f). One mapping for every
/// shape: a member is named as the quantity's key.
template <typename Inputs>
auto *InputSlot(Inputs &in, Quantity q)
{
    using Value = std::remove_reference_t<decltype((in.R))>;
    Value *none = nullptr;
    switch (q) {
    case Quantity::D:
        if constexpr (requires { in.D; })
            return &in.D;
        return none;
    case Quantity::s:
        if constexpr (requires { in.s; })
            return &in.s;
        return none;
    case Quantity::R: return &in.R;
    case Quantity::L1: return &in.L1;
    case Quantity::L2: return &in.L2;
    case Quantity::L3:
        if constexpr (requires { in.L3; })
            return &in.L3;
        return none;
    case Quantity::Lf:
        if constexpr (requires { in.Lf; })
            return &in.Lf;
        return none;
    case Quantity::alpha:
        if constexpr (requires { in.alpha; })
            return &in.alpha;
        return none;
    case Quantity::E:
        if constexpr (requires { in.E; })
            return &in.E;
        return none;
    case Quantity::f:
        if constexpr (requires { in.f; })
            return &in.f;
        return none;
    case Quantity::tw:
        if constexpr (requires { in.tw; })
            return &in.tw;
        return none;
    case Quantity::tm:
        if constexpr (requires { in.tm; })
            return &in.tm;
        return none;
    }
    return none;
}

/// How a check scales the converted number before use; the unit it is used
/// in is the field's siUnit.
enum class Scaling {
    AsTyped,
    MillimetresToMetres,  // divided by 1000
    MegapascalsToPascals, // multiplied by 1000000
    StrengthToAllowable,  // divided by 1.35, gives the allowable stress in MPa
};

/// One input box of a calculation window. Texts are UTF-8, exactly as the
/// window shows them (trailing blanks of the captions included).
struct InputField {
    std::int16_t index; // index in the window's Text1 array
    std::string_view caption;
    std::string_view unit; // the unit typed, as the window writes it: "[mm]"
    std::string_view defaultText;
    std::string_view group;     // "Geometrie", "Materiál" or "Teploty"
    Quantity quantity;          // its key is QuantityKey(quantity)
    std::string_view symbol;    // "α", "t_w", "L_f"
    Scaling scaling;            // from the unit typed to siUnit
    std::string_view meaning;   // a short Czech meaning: "vnější průměr potrubí"
    std::string_view siUnit;    // the unit the check uses it in: "m", "Pa", "°C"
    std::string_view note = {}; // a second caption line under the caption, if any
};

/// The input of the shape with that key (QuantityKey), or nullptr.
const InputField *FindFieldByKey(Shape shape, std::string_view key);

/// Highest box index of either window plus one; boxes 0 .. 14 with gaps.
inline constexpr std::size_t kBoxSlots = 15;

/// The inputs of a shape in ascending box index.
std::span<const InputField> Fields(Shape shape);

/// The field with this box index, or nullptr where the shape has no such box.
const InputField *FindField(Shape shape, int index);

/// Box indexes in the order the calculate button converts them
/// (U-loop 14, 13, 12, 5, 10, 9, 8, 0, 1, 2, 3, 4; L-bend 14, 13, 12, 11, 10, 0 .. 4).
std::span<const std::int16_t> ReadOrder(Shape shape);

/// Box indexes in the order of the lines of an input data file
/// (U-loop 0 .. 4, 8, 9, 10, 5, 12, 13, 14; L-bend ascending).
std::span<const std::int16_t> FileOrder(Shape shape);

/// The caption without its trailing blanks, as messages name an input.
std::string_view TrimmedCaption(const InputField &field);

/// The caption and unit beside one of the three numeric result labels.
struct ResultCaption {
    std::string_view caption;
    std::string_view unit;
};

/// The captions of the allowable stress, the stress and the reserve as the
/// shape's window writes them: the U-loop "Dovolené napětí", the L-bend
/// "Dovolene napětí" (as that window has it), then "Napětí na dilatanu" and
/// "Rezerva napětí"; units "MPa", "MPa", "%".
std::span<const ResultCaption> ResultCaptions(Shape shape);

/// The first of them: the caption of the allowable stress.
std::string_view AllowableCaption(Shape shape);

/// The box texts of one calculation window, indexed by box index. Slots the
/// shape has no box for stay empty and are never read.
struct InputTexts {
    Shape shape{};
    std::array<std::string, kBoxSlots> byIndex;

    std::string &operator[](int index) { return byIndex.at(static_cast<std::size_t>(index)); }
    const std::string &operator[](int index) const { return byIndex.at(static_cast<std::size_t>(index)); }
    friend bool operator==(const InputTexts &, const InputTexts &) = default;
};

/// The texts a freshly opened window holds.
InputTexts DefaultTexts(Shape shape);

} // namespace dilatany
