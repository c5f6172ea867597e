// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/quantity_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace dilatany::views {
namespace {

// An input's texts come from the field table of its shape; the other
// quantities from the views' own table; an unknown key stands for itself.
TEST(QuantityTexts, inputs_are_named_by_the_field_table_of_their_shape)
{
    struct Case {
        Shape shape;
        std::string_view key;
        QuantityText text;
    };
    const Case cases[] = {
        {Shape::ULoop, "L1", {"L1", "přímý úsek vedle dilatanu", "m"}},
        {Shape::LBend, "L1", {"L1", "delší rameno (rameno 1)", "m"}},
        {Shape::ULoop, "Lf", {"L_f", "vzdálenost pevných bodů", "m"}},
        {Shape::LBend, "E", {"E", "modul pružnosti", "Pa"}},
        {Shape::ULoop, "tw", {"t_w", "teplota vody", "°C"}},
        {Shape::LBend, "M", {"M", "návrhový moment, větší z M_O a M_2", "N·m"}},
        {Shape::ULoop, "M", {"M", "největší ohybový moment", "N·m"}},
        {Shape::LBend, "L3", {"L3", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key));
        const QuantityText text = TextOf(c.shape, c.key);
        EXPECT_EQ(text.symbol, c.text.symbol);
        EXPECT_EQ(text.meaning, c.text.meaning);
        EXPECT_EQ(text.unit, c.text.unit);
    }
}

} // namespace
} // namespace dilatany::views
