// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/result_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace dilatany::ui {
namespace {

bool AllDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

/// The whole pixels the text needs; the rounded and the exact advance can
/// differ by a fraction, and the larger one is taken.
int NeededWidth(const QString &text, const QFont &font, const QPaintDevice *device)
{
    const int rounded = QFontMetrics(font, device).horizontalAdvance(text);
    const auto exact = static_cast<int>(std::ceil(QFontMetricsF(font, device).horizontalAdvance(text)));
    return std::max(rounded, exact);
}

/// The designed place, or a wider one: the right edge stays while the label
/// grows to the left as far as the room allows, then it grows to the right.
QRect Widened(const ResultRoom &room, int needed)
{
    const QRect &design = room.design;
    if (needed <= design.width())
        return design;
    const int right = design.left() + design.width();
    const int left = std::max(room.left, right - needed);
    const int newRight = std::max(right, std::min(room.right, left + needed));
    return {left, design.top(), newRight - left, design.height()};
}

/// The first of the text's forms that fits the room in a font from the
/// designed size down to `smallest`, in steps of a tenth of a point.
std::optional<FittedResult> FitIn(const QStringList &forms, const QFont &font, const ResultRoom &room,
                                  const QPaintDevice *device, double smallest)
{
    const int designTenths = qRound(font.pointSizeF() * 10);
    const int smallestTenths = std::min(designTenths, qRound(smallest * 10));
    const int designAscent = QFontMetrics(font, device).ascent();
    for (const QString &form : forms) {
        for (int tenths = designTenths; tenths >= smallestTenths; --tenths) {
            QFont sized = font;
            if (tenths != designTenths)
                sized.setPointSizeF(tenths / 10.0);
            const int needed = NeededWidth(form, sized, device);
            const QRect place = Widened(room, needed);
            if (needed <= place.width()) {
                const int margin = std::max(0, designAscent - QFontMetrics(sized, device).ascent());
                return FittedResult{form, sized, place, margin};
            }
        }
    }
    return std::nullopt;
}

} // namespace

QString ExponentForm(const QString &numberText)
{
    QStringView body(numberText);
    const bool negative = body.startsWith(QLatin1Char('-'));
    if (negative)
        body = body.mid(1);
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? body : body.left(point);
    const QStringView fraction = point < 0 ? QStringView() : body.mid(point + 1);
    if (whole.isEmpty() || !AllDigits(whole) || !AllDigits(fraction))
        return numberText;

    const QString digits = whole.toString() + fraction.toString();
    const auto nonZero = std::find_if(digits.begin(), digits.end(), [](QChar c) { return c != QLatin1Char('0'); });
    if (nonZero == digits.end())
        return numberText;
    const qsizetype first = nonZero - digits.begin();
    // The first significant digit stands `exponent` places left of the point.
    const auto exponent = static_cast<int>(whole.size() - 1 - first);
    QString significant = digits.mid(first);
    while (significant.endsWith(QLatin1Char('0')))
        significant.chop(1);

    QString text = negative ? QStringLiteral("-") : QString();
    text += significant.front();
    if (significant.size() > 1)
        text += QLatin1Char('.') + significant.mid(1);
    text += QStringLiteral("E%1%2")
                .arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    return text;
}

FittedResult FitResult(const QString &text, const QFont &font, const ResultRoom &room, const QPaintDevice *device)
{
    const QString exponentForm = ExponentForm(text);
    QStringList forms{text};
    if (exponentForm != text)
        forms << exponentForm;
    if (auto fitted = FitIn(forms, font, room, device, kSmallestResultPoints))
        return *std::move(fitted);
    // Not reached with the fonts the windows name; should a screen's fonts be
    // wider still, a smaller letter is better than a cut number.
    if (auto fitted = FitIn({forms.back()}, font, room, device, 1.0))
        return *std::move(fitted);
    return {forms.back(), font, Widened(room, room.right - room.left), 0};
}

void ShowWholeText(QLabel *label, const QString &text, const QFont &font, const ResultRoom &room)
{
    const FittedResult fitted = FitResult(text, font, room, label);
    label->setFont(fitted.font);
    label->setGeometry(fitted.geometry);
    label->setContentsMargins(0, fitted.topMargin, 0, 0);
    label->setText(fitted.text);
    label->setToolTip(fitted.text == text ? QString() : text);
    label->setAccessibleName(text);
}

} // namespace dilatany::ui
