// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's dimensioned sketch laid out from a compensator's route: the
// centre line its module builds for the beam check gives the runs, the bends
// with their sides and angles, and the free displacement of B; the shape's
// view only tags the runs with the inputs whose lengths they draw and says
// how its expansion is shown.
#pragma once

#include "core/beam/beam_check.h"
#include "core/check_record.h"
#include "views/sheet_drawing.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace dilatany::views {

/// How a length change of the line is drawn. Its arrows point as the free
/// displacement of B relative to A does, and so turn round with it where the
/// pipe shortens.
enum class SketchArrows {
    FromBothEnds, // on the runs at both fixed points, each pushing from its fixed point into the compensator
    FromA,        // on the run at A alone, so
    FromB,        // on the run at B alone, so
    AlongAtB,     // beside B, the displacement of B along its run
    AcrossAtB,    // beside B, the displacement of B across its run
};

/// A length change the check found, as the sketch shows it.
struct SketchMovement {
    std::string_view key;    // the quantity, in m ("dL")
    std::string_view symbol; // its symbol on the sketch ("ΔL")
    SketchArrows arrows = SketchArrows::FromBothEnds;
    std::string_view towards = {}; // a line under it where the pipe lengthens ("k dilatanu"), if any
    std::string_view away = {};    // and where it shortens
};

/// What a shape's view says of its sketch beyond its route.
struct SketchPlan {
    /// Each run of the route in its order: the key of the input whose length
    /// it draws, dimensioned along it, or empty for a run not dimensioned
    /// (the second leg of a symmetric loop).
    std::span<const std::string_view> runs;
    /// An input dimensioned straight between the fixed points, or empty.
    std::string_view between = {};
    /// The runs at the fixed points go on past a break to them: the fixed
    /// points stand farther than the sketch shows.
    bool breaks = false;
    /// Drawn as the route's mirror image: its turns to the other side.
    bool mirrored = false;
    /// The bend, counted from A, whose radius the sketch names.
    std::size_t namedBend = 0;
    /// Texts beside the fixed points A and B, or none.
    std::array<std::string_view, 2> fixedPoints = {};
    std::span<const SketchMovement> movements = {};
    double height = 53; // mm
};

/// The sketch of `line` for the record: its runs drawn with lengths in
/// compressed proportions (not to scale, so that a short leg beside a long
/// run stays readable) and its turns as the route makes them, the bends
/// rounded or sharp as the calculation takes them, the fixed points at its
/// ends, each tagged run's dimension with the value typed, the pipe's size,
/// the named bend's radius and the length changes the check found. The
/// line's lengths give only the proportions; its free displacement only the
/// directions of the arrows.
Sketch SketchOfRoute(const CheckRecord &record, const BeamLine &line, const SketchPlan &plan);

/// The centre line of the record's shape as its module builds it, from the
/// lengths the check used (a length it did not get to counts as 1 m), its
/// free displacement turned round where the pipe shortens.
BeamLine SketchCentreLine(const CheckRecord &record);

} // namespace dilatany::views
