// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>

namespace dilatany {
namespace {

struct Case {
    float value;
    int places;
    const char *text;
};

TEST(NumberText, lays_out_the_seven_digit_text_rounded_half_away_from_zero)
{
    const Case cases[] = {
        {20.0f, 2, "20.00"},
        {5.3253942f, 2, "5.33"},
        {174.07407f, 2, "174.07"},
        {73.373032f, 0, "73"},
        {72.5f, 0, "73"},
        {-72.5f, 0, "-73"},
        {99.5f, 0, "100"},
        {0.5f, 0, "1"},
        {-0.5f, 0, "-1"},
        {0.125f, 2, "0.13"},
        {-0.125f, 2, "-0.13"},
        // Rounded from the 7-digit text, not from the binary value.
        {0.005f, 2, "0.01"},
        {9.995f, 2, "10.00"},
        {12345678.0f, 2, "12345680.00"},
        {1e30f, 2, "1000000000000000000000000000000.00"},
        {0.0f, 2, "0.00"},
        {0.0f, 0, "0"},
        {0.75f, 2, "0.75"},
        {-0.08958063f, 2, "-0.09"},
        {-437.2281f, 0, "-437"},
        {1e-10f, 2, "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText(c.value, c.places), c.text);
    }
}

TEST(NumberText, shows_no_minus_sign_on_a_value_that_rounds_to_zero)
{
    EXPECT_EQ(NumberText(-0.0f, 2), "0.00");
    EXPECT_EQ(NumberText(-0.001f, 2), "0.00");
    EXPECT_EQ(NumberText(-0.4f, 0), "0");
    EXPECT_EQ(NumberText(-0.0049f, 2), "0.00");
}

// The machine notations: what printf writes in the "C" locale, digit for digit.
TEST(DecimalText, writes_the_correctly_rounded_decimals_with_a_point)
{
    struct Fixed {
        double value;
        int places;
        const char *text;
    };
    const Fixed fixed[] = {
        {12.345, 2, "12.35"}, // the double nearest 12.345 lies above it
        {0.125, 2, "0.12"},   // an exact half goes to even
        {-0.001, 2, "-0.00"}, {1234567.891, 1, "1234567.9"}, {95, 2, "95.00"}, {2.5, 0, "2"}, {1.15e9, 0, "1150000000"},
    };
    for (const Fixed &c : fixed) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalText(c.value, c.places), c.text);
    }
    struct Digits {
        double value;
        const char *text;
    };
    const Digits digits[] = {
        {1.15e9, "1.15e+09"}, {6.5226789e-06, "6.522679e-06"}, {133.20081, "133.2008"},      {-0.5, "-0.5"},
        {1e-4, "0.0001"},     {1234567.4, "1234567"},          {12345678.0, "1.234568e+07"},
    };
    for (const Digits &c : digits) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalDigits(c.value, 7), c.text);
    }
}

TEST(ShortestText, reads_back_as_the_same_value_in_its_precision)
{
    // A single keeps the digits it has, not those of the double it widens to.
    EXPECT_EQ(ShortestText(0.00012f), "0.00012");
    EXPECT_EQ(ShortestText(static_cast<double>(0.00012f)), "0.00011999999696854502");
    EXPECT_EQ(ShortestText(1150.0), "1150");
    EXPECT_EQ(ShortestText(1e-30), "1e-30");
    EXPECT_EQ(ShortestText(-0.5f), "-0.5");
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "inf");
    for (const double v : {0.1, 1.0 / 3.0, 6.02214076e23, -2.5e-308}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(std::stod(ShortestText(v)), v);
    }
}

TEST(PlainDecimalText, writes_no_exponent_and_reads_back)
{
    // The boxes' text for α and E from the catalogue: where the shortest
    // text would take an exponent, the plain decimal is written out.
    EXPECT_EQ(ShortestText(0.000012), "1.2e-05");
    EXPECT_EQ(PlainDecimalText(0.000012), "0.000012");
    EXPECT_EQ(PlainDecimalText(2e5), "200000");
    EXPECT_EQ(PlainDecimalText(-0.5), "-0.5");
    EXPECT_EQ(PlainDecimalText(std::numeric_limits<double>::infinity()), "inf");
    // The largest doubles have all their whole digits.
    const std::string huge = PlainDecimalText(1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(std::stod(huge), 1e300);
}

} // namespace
} // namespace dilatany
