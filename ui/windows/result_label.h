// SPDX-License-Identifier: GPL-3.0-or-later
// Result labels that always show their whole text. A number too wide for its
// label takes the empty space of its row, then a smaller font, and as a last
// resort the exponent form of the same value; it is never cut.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPaintDevice;

namespace dilatany::ui {

/// Where a result label stands and the span of its row that it may take when
/// its text is too wide, in pixels of its group box. The span runs from a gap
/// after the caption to a gap before the unit, and holds the designed place.
struct ResultRoom {
    QRect design;
    int left;
    int right; // one past the last pixel, like QRect::left() + width()
};

/// How one result text is shown.
struct FittedResult {
    QString text; // the number text, or its exponent form
    QFont font;
    QRect geometry;
    int topMargin = 0; // keeps a smaller font on the designed baseline
};

/// The smallest font a result is shown in, in points; the captions are 8.4.
inline constexpr double kSmallestResultPoints = 7.0;

/// The same decimal value written as mantissa and exponent, every significant
/// digit kept: "-340282300000000000000000000000000000000.00" gives
/// "-3.402823E+38", "0.05" gives "5E-02". A text that is not a decimal number,
/// or is zero, comes back unchanged.
QString ExponentForm(const QString &numberText);

/// Places `text` so that all of it shows, measured with the fonts as drawn on
/// `device` (the label):
/// - a text that fits the designed place is shown there, in the designed font;
/// - a wider text widens the label to the left, keeping its right edge, as far
///   as the room goes, and only then to the right;
/// - a text wider than the whole room takes the largest smaller font that
///   fits, down to kSmallestResultPoints;
/// - a text that not even that font fits is shown in exponent form, which has
///   at most 13 characters, in the largest font that fits.
FittedResult FitResult(const QString &text, const QFont &font, const ResultRoom &room, const QPaintDevice *device);

/// Shows `text` in `label` as FitResult places it. The full number stays the
/// label's accessible name, and is its tool tip when the label shows the
/// exponent form.
void ShowWholeText(QLabel *label, const QString &text, const QFont &font, const ResultRoom &room);

} // namespace dilatany::ui
