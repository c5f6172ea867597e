// SPDX-License-Identifier: GPL-3.0-or-later
// The Z-bend's words and sketch.
#include "views/shapes/shape_views.h"

namespace dilatany::views {
namespace {

constexpr QuantityEntry kQuantities[] = {
    {"dx",
     {"ΔL_x", "volné prodloužení B proti A podél přímých úseků", "m"},
     "volné zkrácení B proti A podél přímých úseků",
     true},
    {"dy",
     {"ΔL_y", "volné prodloužení B proti A napříč přímými úseky", "m"},
     "volné zkrácení B proti A napříč přímými úseky",
     true},
    {"F", {"F", "výslednice sil F1 a F2", "N"}},
};

constexpr BeamRowEntry kBeamRows[] = {
    {"F1", {"F1", "síla podél přímých úseků", "N"}, &BeamResult::F1},
    {"F2", {"F2", "síla napříč přímými úseky", "N"}, &BeamResult::F2},
    {"M1", {"M1", "moment v pevném bodě A", "N·m"}, &BeamResult::M1},
    {"M2", {"M2", "moment v pevném bodě B", "N·m"}, &BeamResult::M2},
    {"Mbend", {"M_obl", "největší moment v obloucích", "N·m"}, &BeamResult::Mbend},
};

// The Z-bend's sketch: the run L1 from A, the offset leg L2, the run L3 to
// B; B moves away from A along the runs and across them. Lower than the
// other shapes' sketches: its page 1 has a row of inputs more.
constexpr std::string_view kRuns[] = {"L1", "L2", "L3"};
constexpr SketchMovement kMovements[] = {{"dx", "ΔL_x", SketchArrows::AlongAtB},
                                         {"dy", "ΔL_y", SketchArrows::AcrossAtB}};
constexpr SketchPlan kSketch{kRuns, {}, false, false, 0, {"A", "B"}, kMovements, 46};

} // namespace

const ShapeView &ZBendView()
{
    static const ShapeView view{kQuantities, kBeamRows, "největší napětí (v obloucích krát i)",
                                {},          kSketch,   {"A", "B"}};
    return view;
}

} // namespace dilatany::views
