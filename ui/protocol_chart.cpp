#include "ui/protocol_chart.h"

#include "ui/drawing_source.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <span>

namespace dilatany::ui {
namespace {

QColor Colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xffffffu)); }

QPointF At(const chart::Point &p) { return {p.x, p.y}; }

QRectF Rect(const chart::Box &b) { return {b.x, b.y, b.width, b.height}; }

QPen Pen(std::uint32_t colour, double width, std::span<const double> dash = {})
{
    QPen pen(Colour(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!dash.empty()) {
        // Qt counts a dash pattern in pen widths, SVG in user units.
        QList<qreal> pattern;
        for (const double d : dash)
            pattern << d / width;
        pen.setDashPattern(pattern);
    }
    return pen;
}

void Text(QPainter &painter, const chart::Text &text)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // In user units: the painter's transform scales it with the picture.
    font.setPixelSize(static_cast<int>(text.size + 0.5));
    painter.setFont(font);
    const QString string = QString::fromStdString(text.text);
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(string);
    double x = 0;
    if (text.anchor == chart::Anchor::Middle)
        x = -width / 2;
    else if (text.anchor == chart::Anchor::End)
        x = -width;
    painter.save();
    painter.translate(At(text.at));
    painter.rotate(text.rotation);
    painter.drawText(QPointF(x, 0), string);
    painter.restore();
}

void Polylines(QPainter &painter, const std::vector<std::vector<chart::Point>> &lines, const QPen &pen)
{
    painter.setPen(pen);
    for (const std::vector<chart::Point> &points : lines) {
        QPolygonF polygon;
        for (const chart::Point &p : points)
            polygon << At(p);
        painter.drawPolyline(polygon);
    }
}

} // namespace

std::optional<chart::Layout> OpenChart(const QWidget &window)
{
    for (const QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *source = dynamic_cast<const SheetChartSource *>(child);
        if (source && child->isVisible())
            if (std::optional<chart::Layout> layout = source->sheetChart())
                return layout;
    }
    return std::nullopt;
}

void PaintChart(QPainter &painter, const chart::Layout &layout, const QRectF &target)
{
    const QRectF picture = Rect(layout.picture);
    const QRectF fitted = FitCentred(picture.size(), target);
    if (fitted.isEmpty())
        return;
    painter.save();
    painter.translate(fitted.topLeft());
    painter.scale(fitted.width() / picture.width(), fitted.height() / picture.height());
    painter.translate(-picture.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(picture, Colour(chart::kBackgroundColour));
    for (const chart::Box &box : layout.passing)
        painter.fillRect(Rect(box), Colour(chart::kPassColour));
    painter.setBrush(Qt::NoBrush);
    for (const auto *ticks : {&layout.xTicks, &layout.yTicks})
        for (const chart::TickMark &tick : *ticks) {
            painter.setPen(Pen(chart::kGridColour, chart::kGridWidth));
            painter.drawLine(At(tick.line.from), At(tick.line.to));
            painter.setPen(Colour(chart::kInkColour));
            Text(painter, tick.label);
        }
    painter.setPen(Pen(chart::kInkColour, chart::kFrameWidth));
    painter.drawRect(Rect(layout.plot));
    Polylines(painter, layout.allowable, Pen(chart::kAllowableColour, chart::kSeriesWidth, chart::kAllowableDash));
    Polylines(painter, layout.stress, Pen(chart::kStressColour, chart::kSeriesWidth));
    if (layout.current) {
        painter.setPen(Pen(chart::kInkColour, chart::kFrameWidth, chart::kCurrentDash));
        painter.drawLine(At(layout.current->line.from), At(layout.current->line.to));
        painter.setPen(Colour(chart::kInkColour));
        Text(painter, layout.current->note);
    }
    painter.setPen(Colour(chart::kInkColour));
    Text(painter, layout.xTitle);
    Text(painter, layout.yTitle);
    for (const chart::LegendEntry &entry : layout.legend) {
        if (entry.swatch)
            painter.fillRect(Rect(*entry.swatch), Colour(entry.colour));
        if (entry.line) {
            painter.setPen(entry.dashed ? Pen(entry.colour, chart::kSeriesWidth, chart::kAllowableDash)
                                        : Pen(entry.colour, chart::kSeriesWidth));
            painter.drawLine(At(entry.line->from), At(entry.line->to));
        }
        painter.setPen(Colour(chart::kInkColour));
        Text(painter, entry.text);
    }
    painter.restore();
}

} // namespace dilatany::ui
