// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_painters.h"

#include "ui/design/chart_paint.h"
#include "views/sheet_style.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <variant>

namespace dilatany::ui::sheet {
namespace {

namespace style = views::sheet_style;

QPen RulePen()
{
    return QPen(Colour(style::kRule), Pt(style::pdf::kRulePt));
}

QFont RunningFont()
{
    return SansFont(style::FontSize(style::TextRole::Running));
}

// Draws the lines of `doc` that lie within from .. to of its height, at
// (x, y) for its point `from`. Each line is drawn by itself and a line
// outside is not drawn at all, so that a page holds no text it does not show
// (a clip would only hide it from the eye, not from a reader).
void DrawDocument(QPainter &painter, QTextDocument &doc, double x, double y, double from, double to)
{
    constexpr double kSlack = 0.5; // device units
    painter.save();
    painter.translate(x, y - from);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QPointF at = doc.documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = at.y() + line.y();
            if (top + kSlack >= from && top + line.height() <= to + kSlack)
                line.draw(&painter, at);
        }
    }
    painter.restore();
}

// The dimensioned drawing, millimetres of the sketch mapped onto `area`.
void PaintSketch(const PageCanvas &canvas, const views::Sketch &sketch, const QRectF &area)
{
    QPainter &p = canvas.painter;
    const QColor ink = Colour(style::kText);
    const double scale = area.width() / sketch.width;
    auto at = [&](const views::SketchPoint &point) {
        return QPointF(area.left() + point.x * scale, area.top() + point.y * scale);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const views::SketchPolygon &polygon : sketch.polygons) {
        QPolygonF shape;
        for (const views::SketchPoint &point : polygon.points)
            shape << at(point);
        p.setPen(QPen(ink, (polygon.filled ? 0.1 : 0.35) * scale));
        p.setBrush(polygon.filled ? ink : Qt::white);
        p.drawPolygon(shape);
    }
    p.setBrush(Qt::NoBrush);
    for (const views::SketchLine &line : sketch.lines) {
        QPolygonF points;
        for (const views::SketchPoint &point : line.points)
            points << at(point);
        p.setPen(QPen(line.white ? Qt::white : ink, line.width * scale, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(points);
    }
    p.setPen(ink);
    for (const views::SketchText &text : sketch.texts) {
        const QFont font = SansFont(text.size * 72.0 / 25.4);
        const QFontMetricsF metrics(font, &canvas.measure);
        const QString shown = Q(text.text);
        const double width = metrics.horizontalAdvance(shown);
        const double shift = text.anchor == views::SketchText::Anchor::Start ? 0
                             : text.anchor == views::SketchText::Anchor::End ? -width
                                                                             : -width / 2;
        p.save();
        p.setFont(font);
        p.translate(at(text.at));
        p.drawText(QPointF(shift, 0), shown);
        p.restore();
    }
    p.restore();
}

} // namespace

void PaintBlock(const PageCanvas &canvas, const Block &block)
{
    std::visit(
        [&canvas](const auto &one) {
            using T = std::decay_t<decltype(one)>;
            if constexpr (std::is_same_v<T, RowSlice>)
                PaintRowSlice(canvas, one);
            else if constexpr (std::is_same_v<T, TitleRule>)
                PaintTitleRule(canvas, one);
            else if constexpr (std::is_same_v<T, FigureBlock>)
                PaintFigure(canvas, one);
            else
                PaintSignatureStrip(canvas, one);
        },
        block);
}

void PaintRowSlice(const PageCanvas &canvas, const RowSlice &slice)
{
    QPainter &painter = canvas.painter;
    const Row &row = *slice.row;
    const double from = slice.from;
    const double to = slice.to;
    for (const Cell &cell : row.cells) {
        const QRectF box(cell.x, slice.y, cell.width, to - from);
        if (row.header)
            painter.fillRect(box, Colour(style::kShading));
        DrawDocument(painter, *cell.doc, cell.x + row.pad, slice.y + std::max(0.0, row.vpad - from),
                     std::max(0.0, from - row.vpad), std::max(0.0, to - row.vpad));
        if (row.rules) {
            painter.setPen(RulePen());
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
    }
}

void PaintTitleRule(const PageCanvas &canvas, const TitleRule &rule)
{
    canvas.painter.setPen(QPen(Colour(style::kText), Pt(style::pdf::kTitleRulePt)));
    canvas.painter.drawLine(QPointF(0, rule.y), QPointF(canvas.width, rule.y));
}

void PaintFigure(const PageCanvas &canvas, const FigureBlock &figure)
{
    if (figure.figure->kind == views::SheetFigure::Kind::Chart) {
        if (canvas.pictures.chart)
            PaintChart(canvas.painter, *canvas.pictures.chart, figure.area);
    } else {
        PaintSketch(canvas, figure.figure->sketch, figure.area);
    }
}

// A line to sign on under each name and the box for the stamp under the
// date, each with its small grey caption.
void PaintSignatureStrip(const PageCanvas &canvas, const SignatureStrip &strip)
{
    QPainter &painter = canvas.painter;
    const double height = BlockMeasure::StripHeight();
    const QFont small = SansFont(style::pdf::kSmallFontPt);
    const QFontMetricsF metrics(small, &canvas.measure);
    const QColor muted = Colour(style::kMuted);
    const double inset = Pt(8);
    double x = 0;
    for (std::size_t c = 0; c < strip.widths.size(); ++c) {
        const bool stamp = c + 1 == strip.widths.size();
        const QRectF box(x, strip.y, strip.widths[c], height);
        painter.setPen(RulePen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        painter.setFont(small);
        painter.setPen(muted);
        if (stamp) {
            painter.drawText(QPointF(x + Pt(4), strip.y + Pt(2) + metrics.ascent()), Q(strip.signatures->stampCaption));
        } else {
            const double rule = strip.y + height - Pt(4) - metrics.height();
            painter.setPen(QPen(Colour(style::kText), Pt(style::pdf::kSignLinePt)));
            painter.drawLine(QPointF(x + inset, rule), QPointF(x + strip.widths[c] - inset, rule));
            painter.setPen(muted);
            painter.drawText(QPointF(x + inset, rule + Pt(1) + metrics.ascent()), Q(strip.signatures->signCaption));
        }
        x += strip.widths[c];
    }
}

void PaintRunningHeader(const PageCanvas &canvas, const views::Sheet &sheet)
{
    QPainter &painter = canvas.painter;
    const QFont font = RunningFont();
    const QFontMetricsF metrics(font, &canvas.measure);
    static constexpr double kShares[] = {0.4, 0.25, 0.175, 0.175};
    double x = 0;
    painter.setFont(font);
    painter.setPen(Colour(style::kText));
    for (std::size_t n = 0; n < sheet.header.size(); ++n) {
        const double share = n < std::size(kShares) ? kShares[n] : 0.2;
        const double width = canvas.width * share - Pt(6);
        const views::RunningEntry &entry = sheet.header[n];
        const QString text =
            metrics.elidedText(Q(entry.caption) + QStringLiteral(": ") + PlainShown(entry.text), Qt::ElideRight, width);
        painter.drawText(QPointF(x, metrics.ascent()), text);
        x += canvas.width * share;
    }
    painter.setPen(RulePen());
    painter.drawLine(QPointF(0, metrics.height() + Pt(2)), QPointF(canvas.width, metrics.height() + Pt(2)));
}

void PaintFooter(const PageCanvas &canvas, const views::Sheet &sheet, int page, int pages)
{
    QPainter &painter = canvas.painter;
    const QFont font = RunningFont();
    const QFontMetricsF metrics(font, &canvas.measure);
    const double rule = canvas.bottom + Pt(4);
    painter.setPen(RulePen());
    painter.drawLine(QPointF(0, rule), QPointF(canvas.width, rule));
    painter.setFont(font);
    painter.setPen(Colour(style::kText));
    const QString number = QStringLiteral("Strana %1 z %2").arg(page).arg(pages);
    const double numberWidth = metrics.horizontalAdvance(number);
    const double baseline = rule + Pt(3) + metrics.ascent();
    painter.drawText(QPointF(0, baseline),
                     metrics.elidedText(Q(sheet.footer), Qt::ElideRight, canvas.width - numberWidth - Pt(12)));
    painter.drawText(QPointF(canvas.width - numberWidth, baseline), number);
}

} // namespace dilatany::ui::sheet
