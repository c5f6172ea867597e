// SPDX-License-Identifier: GPL-3.0-or-later
// The L-bend's words and sketch.
#include "views/shapes/shape_views.h"

namespace dilatany::views {
namespace {

constexpr QuantityEntry kQuantities[] = {
    {"Ls", {"L_s", "pružná délka čáry", "m"}},
    {"xc", {"x_c", "pružný střed, vzdálenost podél ramene 2", "m"}},
    {"yc", {"y_c", "pružný střed, vzdálenost podél ramene 1", "m"}},
    {"Ix", {"I_x", "moment čáry k ose rovnoběžné s ramenem 2", "m³"}},
    {"Iy", {"I_y", "moment čáry k ose rovnoběžné s ramenem 1", "m³"}},
    {"Ixy", {"I_xy", "deviační moment čáry", "m³"}},
    {"d1", {"Δ1", "volné prodloužení k pevnému bodu ramene 1", "m"}, "volné zkrácení k pevnému bodu ramene 1", true},
    {"d2", {"Δ2", "volné prodloužení k pevnému bodu ramene 2", "m"}, "volné zkrácení k pevnému bodu ramene 2", true},
    {"F1", {"F1", "síla rovnoběžná s ramenem 1", "N"}},
    {"F2", {"F2", "síla rovnoběžná s ramenem 2", "N"}},
    {"F", {"F", "výslednice sil F1 a F2", "N"}},
    {"MO", {"M_O", "moment k rohu O", "N·m"}},
    {"M2", {"M_2", "moment v pevném bodě ramene 2", "N·m"}},
    {"M", {"M", "návrhový moment, větší z M_O a M_2", "N·m"}},
};

constexpr BeamRowEntry kBeamRows[] = {
    {"F1", {"F1", "síla rovnoběžně s ramenem 1", "N"}, &BeamResult::F1},
    {"F2", {"F2", "síla rovnoběžně s ramenem 2", "N"}, &BeamResult::F2},
    {"M1", {"M1", "moment v pevném bodě ramene 1", "N·m"}, &BeamResult::M1},
    {"M2", {"M2", "moment v pevném bodě ramene 2", "N·m"}, &BeamResult::M2},
    {"Mbend", {"M_obl", "největší moment v oblouku", "N·m"}, &BeamResult::Mbend},
    {"MO", {"M_O", "moment k rohu O", "N·m"}, &BeamResult::MO},
};

// The L-bend's sketch, the route's mirror image: leg 1 along the top to the
// bend, leg 2 down from it; each leg pushes the bend away from its own fixed
// point.
constexpr std::string_view kRuns[] = {"L1", "L2"};
constexpr SketchMovement kMovements[] = {{"d1", "Δ1", SketchArrows::FromA}, {"d2", "Δ2", SketchArrows::FromB}};
constexpr SketchPlan kSketch{kRuns, {}, false, true, 0, {}, kMovements};

} // namespace

const ShapeView &LBendView()
{
    static const ShapeView view{
        kQuantities,
        kBeamRows,
        "největší napětí (v oblouku krát i)",
        "Proč se liší: metoda programu sčítá ve vzorcích pro síly vazební členy I_xy·Δ, kde je "
        "podmínka spojitosti v pevných bodech odečítá, bere zaokrouhlené konstanty oblouku a "
        "z momentů jen ten v rohu a v pevném bodě ramene 2. Podle délek ramen tak napětí nadsadí, "
        "nebo podhodnotí (u stejně dlouhých ramen až čtyřikrát).",
        kSketch,
        {"rameno 1", "rameno 2"}};
    return view;
}

} // namespace dilatany::views
