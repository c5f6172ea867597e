// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of the compensator shapes. Each shape is a module
// (core/shapes/<shape>.h) that gives, as static members:
// - Description(): its names, input boxes and their orders, window and
//   drawing, and whether the program's method covers it (core/shape.h);
// - Inputs, Trace and Check(): its check from the converted boxes, with the
//   keys of its steps (StepKeys()), its quantities (Quantities()), the loads
//   on its fixed points by the check that judges it (Loads()) and the beam
//   check beside it (BeamBeside());
// - CentreLine(): its centre line, from its lengths, as a route of straight
//   runs and bends with the free displacement of its second fixed point per
//   unit strain: the beam check solves it, the sheet sketches it;
//   TakeLoads() and BeamLoads(): the loads it reports;
// - FixedPoints(): which of its loads each of its two fixed points carries,
//   for the project's loads table;
// - ArmLegs(): the legs it holds to the makers' arm rule (core/arm_rule.h).
// Code outside the modules reaches a shape through this list, never by name.
#pragma once

#include "core/shapes/lbend.h"
#include "core/shapes/uloop.h"
#include "core/shapes/zbend.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <variant>

namespace dilatany {

/// Every shape's module, in the order of the enumeration Shape (the order of
/// the main window's buttons).
using ShapeModules = std::tuple<ULoopModule, LBendModule, ZBendModule>;

inline constexpr std::size_t kShapeCount = std::tuple_size_v<ShapeModules>;

namespace detail {

template <typename Modules>
struct TracesOf;
template <typename... M>
struct TracesOf<std::tuple<M...>> {
    using type = std::variant<typename M::Trace...>;
};

template <std::size_t I = 0>
constexpr bool InEnumerationOrder()
{
    if constexpr (I == kShapeCount)
        return true;
    else
        return std::tuple_element_t<I, ShapeModules>::kShape == static_cast<Shape>(I) && InEnumerationOrder<I + 1>();
}
static_assert(InEnumerationOrder(), "the modules stand in the order of the enumeration Shape");

template <typename Trace, typename Modules>
struct ModuleOfTrace;
template <typename Trace>
struct ModuleOfTrace<Trace, std::tuple<>> {
    using type = void;
};
template <typename Trace, typename M, typename... Rest>
struct ModuleOfTrace<Trace, std::tuple<M, Rest...>> {
    using type = std::conditional_t<std::is_same_v<typename M::Trace, Trace>, M,
                                    typename ModuleOfTrace<Trace, std::tuple<Rest...>>::type>;
};

} // namespace detail

/// The trace of any shape's check.
using CheckTrace = detail::TracesOf<ShapeModules>::type;

/// The module whose check keeps this trace.
template <typename Trace>
using ModuleOf = typename detail::ModuleOfTrace<std::remove_cvref_t<Trace>, ShapeModules>::type;

/// Calls `f` with the module of `shape` (a value of its type); every module
/// must give `f` the same return type.
template <typename F, std::size_t I = 0>
decltype(auto) WithModule(Shape shape, F &&f)
{
    using M = std::tuple_element_t<I, ShapeModules>;
    if constexpr (I + 1 == kShapeCount) {
        return f(M{});
    } else {
        if (shape == M::kShape)
            return f(M{});
        return WithModule<F, I + 1>(shape, std::forward<F>(f));
    }
}

/// Calls `f` with the module whose check keeps the trace, and the trace.
template <typename F>
decltype(auto) WithTrace(const CheckTrace &trace, F &&f)
{
    return std::visit([&](const auto &t) -> decltype(auto) { return f(ModuleOf<decltype(t)>{}, t); }, trace);
}

} // namespace dilatany
