// SPDX-License-Identifier: GPL-3.0-or-later
// The U-loop's words and sketch.
#include "views/shapes/shape_views.h"

namespace dilatany::views {
namespace {

constexpr QuantityEntry kQuantities[] = {
    {"dL", {"ΔL", "tepelné prodloužení mezi pevnými body", "m"}, "tepelné zkrácení mezi pevnými body", true},
    {"Ls", {"L_s", "pružná délka dilatanu", "m"}},
    {"yc", {"y_c", "vzdálenost pružného středu od osy potrubí", "m"}},
    {"B", {"B", "moment čáry dilatanu k ose potrubí", "m³"}},
    {"Ix", {"I_x", "moment čáry dilatanu pro výpočet síly", "m³"}},
    {"F", {"F", "síla v ose potrubí, která vyrovná prodloužení", "N"}, "síla v ose potrubí, která vyrovná zkrácení"},
    {"y2", {"y_2", "vzdálenost osy vrcholu od pružného středu", "m"}},
    {"ymax", {"y_max", "větší z y_c a y_2", "m"}},
};

constexpr BeamRowEntry kBeamRows[] = {
    {"F", {"F", "síla v ose potrubí v pevných bodech", "N"}, &BeamResult::F},
    {"M1", {"M1", "moment v pevných bodech", "N·m"}, &BeamResult::M1},
    {"M2", {"M2", "moment na vrcholu dilatanu", "N·m"}, &BeamResult::M2},
    {"Mbend", {"M_obl", "největší moment v obloucích", "N·m"}, &BeamResult::Mbend},
};

// The U-loop's sketch: the runs L1 beside the loop, its legs L2 (the second
// as long as the first) and its top L3; the fixed points stand past a break,
// L_f apart, and the run expands from both of them towards the loop.
constexpr std::string_view kRuns[] = {"L1", "L2", "L3", "", "L1"};
constexpr SketchMovement kMovements[] = {{"dL", "ΔL", SketchArrows::FromBothEnds, "k dilatanu", "od dilatanu"}};
constexpr SketchPlan kSketch{kRuns, "Lf", true, false, 2, {}, kMovements};

} // namespace

const ShapeView &ULoopView()
{
    static const ShapeView view{
        kQuantities,
        kBeamRows,
        "největší napětí (v obloucích krát i)",
        "Proč se liší: metoda programu přičítá při momentu čáry k ose dilatanu člen y_c²·L_s, kde "
        "Steinerova věta jej odečítá, a bere zaokrouhlené konstanty oblouků. Síla a napětí podle "
        "metody proto vycházejí menší, u výchozích údajů asi 3,2krát.",
        kSketch,
        {"A", "B"}};
    return view;
}

} // namespace dilatany::views
