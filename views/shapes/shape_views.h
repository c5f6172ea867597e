// SPDX-License-Identifier: GPL-3.0-or-later
// What each shape's view says and draws: the words of its own quantities and
// of its beam check's values, the paragraph on why the method and beam theory
// differ for it, and what its dimensioned sketch tags on its route. One view
// per shape module, in views/shapes/<shape>.cpp; everything else in views
// reaches it by the shape.
#pragma once

#include "core/beam/beam_check.h"
#include "core/check_record.h"
#include "views/quantity_texts.h"
#include "views/route_sketch.h"

#include <array>
#include <span>
#include <string_view>

namespace dilatany::views {

/// The texts of one of a shape's quantities, by its trace key.
struct QuantityEntry {
    std::string_view key;
    QuantityText text;
    std::string_view shortening = {}; // the meaning where the pipe shortens in service, if it differs
    bool lengthChange = false;        // a length change of the line the check found, in m
};

/// One value of the shape's beam check, in the order the views list them.
struct BeamRowEntry {
    std::string_view key; // its JSON key
    QuantityText text;
    double BeamResult::*value;
};

struct ShapeView {
    /// The shape's own quantities (not its inputs, whose texts are their fields').
    std::span<const QuantityEntry> quantities;
    /// The beam check's values the shape reports, before the common M, σ and reserve.
    std::span<const BeamRowEntry> beamRows;
    /// The meaning of σ: in the bend or in the bends.
    std::string_view sigmaMeaning;
    /// Why the method and beam theory differ for the shape; empty where the
    /// method does not cover it.
    std::string_view methodDifference;
    /// What its dimensioned sketch adds to its route: the inputs its runs
    /// draw, and how its expansion is shown.
    SketchPlan sketch;
    /// The names of its fixed points 1 and 2 (core's LoadRow::fixedPoint) in
    /// the loads table: "A", "rameno 1".
    std::array<std::string_view, 2> fixedPoints = {};
};

/// The view of the shape.
const ShapeView &ViewOf(Shape shape);

/// Each shape's view, as its views/shapes/<shape>.cpp gives it.
const ShapeView &ULoopView();
const ShapeView &LBendView();
const ShapeView &ZBendView();

} // namespace dilatany::views
