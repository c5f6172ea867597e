// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_window.h"

#include "files/output_file.h"
#include "ui/calculation_window.h"
#include "ui/controls.h"
#include "ui/design_choice.h"
#include "ui/program_fonts.h"
#include "views/svg_chart.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>

namespace dilatany::ui {
namespace {

/// The picture's fonts: the SVG names Arial, whose metrics the program's
/// Liberation Sans has; sizes in user units.
QFont ChartFont(double size)
{
    return ProgramSansFontInPixels(static_cast<int>(size));
}

QColor Colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xffffff));
}

/// A pen as the SVG strokes: butt ends, mitred corners, dashes in user units
/// (Qt counts them in pen widths).
template <std::size_t N>
QPen Pen(std::uint32_t colour, double width, const double (*dash)[N])
{
    QPen pen(Colour(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    if (dash) {
        QList<qreal> pattern;
        for (const double d : *dash)
            pattern << d / width;
        pen.setDashPattern(pattern);
    }
    return pen;
}

QPen Pen(std::uint32_t colour, double width)
{
    return Pen<1>(colour, width, nullptr);
}

QPointF At(const chart::Point &point)
{
    return {point.x, point.y};
}

QRectF Rect(const chart::Box &box)
{
    return {box.x, box.y, box.width, box.height};
}

/// A text whose anchor point lies on its baseline, as SVG places it.
void DrawText(QPainter &painter, const chart::Text &text, double size)
{
    const QFont font = ChartFont(size);
    const QString string = QString::fromStdString(text.text);
    const double width = QFontMetricsF(font).horizontalAdvance(string);
    double dx = 0;
    if (text.anchor == chart::Anchor::Middle)
        dx = -width / 2;
    else if (text.anchor == chart::Anchor::End)
        dx = -width;
    painter.save();
    painter.setFont(font);
    painter.setPen(Colour(chart::kInkColour));
    painter.translate(At(text.at));
    painter.rotate(text.rotation);
    painter.drawText(QPointF(dx, 0), string);
    painter.restore();
}

void DrawPolyline(QPainter &painter, const std::vector<chart::Point> &points)
{
    if (points.empty())
        return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const chart::Point &point : points)
        polygon << At(point);
    painter.drawPolyline(polygon);
}

} // namespace

void PaintChart(QPainter &painter, const chart::Layout &layout, const QRectF &target)
{
    const chart::Box &page = layout.picture;
    const double scale = std::min(target.width() / page.width, target.height() / page.height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.center().x() - page.width * scale / 2, target.center().y() - page.height * scale / 2);
    painter.scale(scale, scale);

    painter.fillRect(Rect(page), Colour(chart::kBackgroundColour));
    for (const chart::Box &box : layout.passing)
        painter.fillRect(Rect(box), Colour(chart::kPassColour));

    for (const auto *ticks : {&layout.xTicks, &layout.yTicks})
        for (const chart::TickMark &tick : *ticks) {
            painter.setPen(Pen(chart::kGridColour, chart::kGridWidth));
            painter.drawLine(At(tick.line.from), At(tick.line.to));
            DrawText(painter, tick.label, chart::kTickFontSize);
        }
    painter.setPen(Pen(chart::kInkColour, chart::kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Rect(layout.plot));

    painter.setPen(Pen(chart::kAllowableColour, chart::kSeriesWidth, &chart::kAllowableDash));
    for (const std::vector<chart::Point> &points : layout.allowable)
        DrawPolyline(painter, points);
    // The governing stress under the two answers' own curves, heavier.
    for (const chart::Curve *curve : {&layout.governing, &layout.stress, &layout.beam}) {
        painter.setPen(Pen(curve->colour, curve->width));
        for (const std::vector<chart::Point> &points : curve->lines)
            DrawPolyline(painter, points);
    }
    for (const chart::Layout::ClipMark &mark : layout.clipMarks) {
        painter.setPen(Pen(mark.colour, chart::kFrameWidth));
        for (const chart::Line &stroke : mark.strokes)
            painter.drawLine(At(stroke.from), At(stroke.to));
    }
    if (layout.clipNote)
        DrawText(painter, *layout.clipNote, layout.clipNote->size);

    if (layout.current) {
        painter.setPen(Pen(chart::kInkColour, chart::kFrameWidth, &chart::kCurrentDash));
        painter.drawLine(At(layout.current->line.from), At(layout.current->line.to));
        DrawText(painter, layout.current->note, layout.current->note.size);
    }
    DrawText(painter, layout.xTitle, layout.xTitle.size);
    DrawText(painter, layout.yTitle, layout.yTitle.size);

    for (const chart::LegendEntry &entry : layout.legend) {
        if (entry.line) {
            painter.setPen(entry.dashed ? Pen(entry.colour, entry.width, &chart::kAllowableDash)
                                        : Pen(entry.colour, entry.width));
            painter.drawLine(At(entry.line->from), At(entry.line->to));
        }
        if (entry.swatch)
            painter.fillRect(Rect(*entry.swatch), Colour(entry.colour));
        DrawText(painter, entry.text, chart::kNoteFontSize);
    }
    painter.restore();
}

QImage ChartImage(const chart::Layout &layout, int width)
{
    const double height = width * layout.picture.height / layout.picture.width;
    QImage image(width, static_cast<int>(std::lround(height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, layout, QRectF(0, 0, image.width(), image.height()));
    return image;
}

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(360, 220);
}

void ChartView::setChart(std::optional<chart::Layout> layout)
{
    m_layout = std::move(layout);
    update();
}

QSize ChartView::sizeHint() const
{
    return {static_cast<int>(chart::kWidth), static_cast<int>(chart::kHeight)};
}

void ChartView::paintEvent(QPaintEvent *)
{
    if (!m_layout)
        return;
    QPainter painter(this);
    PaintChart(painter, *m_layout, QRectF(rect()));
}

ChartWindow::ChartWindow(CalculationWindow &window)
    : QWidget(&window, Qt::Window), m_window(window), m_choice(window.designChoice())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prubeh"));
    setWindowTitle(OwnedWindowTitle(QStringLiteral("Průběh napětí"), window));

    auto *chooser = new GridChooser(m_choice, this);
    auto *calculate = MakeActionButton(QStringLiteral("vypocitat"), QStringLiteral("V&ypočítat"), this);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("zprava"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_view = new ChartView(this);
    m_view->setObjectName(QStringLiteral("graf"));
    m_view->setAccessibleName(QStringLiteral("Graf napětí"));

    m_saveSvg = MakeActionButton(QStringLiteral("ulozitSvg"), QStringLiteral("Uložit jako &SVG…"), this);
    m_savePng = MakeActionButton(QStringLiteral("ulozitPng"), QStringLiteral("Uložit jako &PNG…"), this);

    m_stale = MakeStaleNote(this);

    // The choice as narrow as in the range window, its commands beside it.
    chooser->setMaximumWidth(440);
    auto *top = new QHBoxLayout;
    top->addWidget(chooser, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(m_saveSvg);
    buttons->addWidget(m_savePng);
    buttons->addStretch(1);
    top->addLayout(buttons);
    top->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_message);
    layout->addWidget(m_stale);
    layout->addWidget(m_view, 1);

    connect(chooser, &GridChooser::computeAsked, this, &ChartWindow::compute);
    connect(calculate, &QPushButton::clicked, this, &ChartWindow::compute);
    connect(m_saveSvg, &QPushButton::clicked, this, &ChartWindow::saveSvg);
    connect(m_savePng, &QPushButton::clicked, this, &ChartWindow::savePng);
    connect(&m_choice, &DesignChoice::computed, this, &ChartWindow::showAnswer);
    connect(&m_choice, &DesignChoice::staleChanged, this, &ChartWindow::showStale);

    m_choice.setWantChart(true);
    compute();
    resize(940, 760);
}

ChartWindow::~ChartWindow()
{
    m_choice.setWantChart(false);
}

std::string ChartWindow::svg() const
{
    const std::optional<chart::Layout> &layout = m_view->chartLayout();
    return layout ? views::ChartSvg(*layout) : std::string();
}

void ChartWindow::compute()
{
    m_choice.compute();
}

void ChartWindow::showAnswer()
{
    const DesignAnswer &answer = m_choice.answer();
    m_message->setText(answer.refusal.isEmpty() ? m_choice.gridNote() : answer.refusal);
    if (answer.refusal.isEmpty() && answer.answer.chart)
        m_view->setChart(chart::LayoutChart(*answer.answer.chart));
    else
        m_view->setChart(std::nullopt);
    const bool shown = m_view->chartLayout().has_value();
    m_saveSvg->setEnabled(shown);
    m_savePng->setEnabled(shown);
    showStale();
}

void ChartWindow::showStale()
{
    m_stale->setVisible(m_choice.stale());
}

void ChartWindow::saveSvg()
{
    if (m_view->chartLayout())
        save(QStringLiteral("Uložit graf jako SVG"), QStringLiteral("SVG (*.svg)"), QStringLiteral("*.svg"), svg());
}

void ChartWindow::savePng()
{
    const std::optional<chart::Layout> &layout = m_view->chartLayout();
    if (!layout)
        return;
    // Twice the picture's user units: sharp when printed at its SVG size.
    const QImage image = ChartImage(*layout, 2 * static_cast<int>(chart::kWidth));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    save(QStringLiteral("Uložit graf jako PNG"), QStringLiteral("PNG (*.png)"), QStringLiteral("*.png"),
         bytes.toStdString());
}

void ChartWindow::save(const QString &title, const QString &filterText, const QString &pattern,
                       const std::string &bytes)
{
    const std::optional<QString> fileName =
        m_window.askSaveFileName(this, {title, QDir::currentPath(), {{filterText, pattern}}, pattern.mid(2)});
    if (!fileName)
        return;
    if (m_window.isDataFile(*fileName)) {
        m_window.showMessageFor(this, MessageIcon::Warning, title,
                                QStringLiteral("„%1“ je soubor vstupních dat tohoto okna; uložte do jiného souboru.")
                                    .arg(QDir::toNativeSeparators(*fileName)));
        return;
    }
    if (const std::optional<std::string> reason = files::SaveOutputFile(ToPath(*fileName), bytes))
        m_window.showMessageFor(this, MessageIcon::Warning, title,
                                QStringLiteral("Graf nelze zapsat do „%1“: %2")
                                    .arg(QDir::toNativeSeparators(*fileName), QString::fromStdString(*reason)));
}

} // namespace dilatany::ui
