// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/chart_window.h"

#include "files/output_file.h"
#include "ui/controls.h"
#include "ui/design/chart_paint.h"
#include "ui/design/check_source.h"
#include "ui/design/design_choice.h"
#include "views/svg_chart.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <type_traits>

namespace dilatany::ui {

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

ChartWindow::ChartWindow(CheckSource &source, DesignChoice &choice)
    : QWidget(&source.window(), Qt::Window), m_source(source), m_choice(choice)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prubeh"));
    setWindowTitle(OwnedWindowTitle(QStringLiteral("Průběh napětí"), source.window()));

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
    if (answer.refusal.isEmpty() && answer.answer.chart) {
        chart::SweepChart sweep = *answer.answer.chart;
        // The makers' least leg, where the swept box is a leg their rule holds.
        const CheckRecord &record = m_source.record();
        if (const auto &rule = record.armRule; rule && record.texts == answer.texts)
            if (const auto minimum = ArmMinimumOf(*rule, *answer.field))
                sweep.armMinimum = minimum->inBoxUnit;
        m_view->setChart(chart::LayoutChart(sweep));
    } else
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
        m_source.askSaveFileName(this, {title, QDir::currentPath(), {{filterText, pattern}}, pattern.mid(2)});
    if (!fileName)
        return;
    if (m_source.isDataFile(*fileName)) {
        m_source.showMessageFor(this, MessageIcon::Warning, title,
                                QStringLiteral("„%1“ je soubor vstupních dat tohoto okna; uložte do jiného souboru.")
                                    .arg(QDir::toNativeSeparators(*fileName)));
        return;
    }
    if (const std::optional<std::string> reason = files::SaveOutputFile(ToPath(*fileName), bytes))
        m_source.showMessageFor(this, MessageIcon::Warning, title,
                                QStringLiteral("Graf nelze zapsat do „%1“: %2")
                                    .arg(QDir::toNativeSeparators(*fileName), QString::fromStdString(*reason)));
}

} // namespace dilatany::ui
