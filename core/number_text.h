// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as text without the C library's locale, in one place: the result
// labels' text, the fixed and significant decimals of machine formats (SVG
// coordinates, CSS lengths) and the shortest round-trip texts of JSON and the
// traces. The Czech notation (views/czech_number.h) is written from these.
#pragma once

#include <string>

namespace dilatany {

/// Lays out v with the given number of decimal places (2 for "###0.00", 0 for "###0").
///
/// The value is first written with 7 significant digits; that decimal text is
/// then rounded to the places, a half away from zero. So the single nearest
/// to 0.005 shows "0.01" and 12345678 shows "12345680.00". No grouping, at
/// least one whole digit, and no minus sign on a value that rounds to zero.
std::string NumberText(float v, int places);

/// v correctly rounded to `places` decimals with a decimal point, as printf's
/// "%.*f" writes it in the "C" locale, whatever locale the program runs in:
/// DecimalText(12.345, 2) == "12.35" (the double nearest 12.345 is above it),
/// DecimalText(-0.001, 2) == "-0.00". For texts that a machine reads (SVG
/// coordinates, CSS lengths); "nan", "inf" or "-inf" where v is not finite.
std::string DecimalText(double v, int places);

/// v with `digits` significant digits, as printf's "%.*g" writes it in the
/// "C" locale: DecimalDigits(1.15e9, 7) == "1.15e+09", DecimalDigits(133.20081, 7)
/// == "133.2008".
std::string DecimalDigits(double v, int digits);

/// The shortest text without an exponent that reads back as exactly v, as a
/// box takes it: PlainDecimalText(0.00015) == "0.00015", PlainDecimalText(2e5)
/// == "200000". "nan", "inf" or "-inf" where v is not finite.
std::string PlainDecimalText(double v);

/// The shortest text that reads back as exactly v, in the precision given
/// ("0.00012", "1150", "1e-30"): what JSON, the traces' machine values and
/// round SVG coordinates write. "nan", "inf" or "-inf" where v is not finite.
std::string ShortestText(double v);
std::string ShortestText(float v);

} // namespace dilatany
