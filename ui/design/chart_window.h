// SPDX-License-Identifier: GPL-3.0-or-later
// "Průběh napětí": the stress and the allowable stress against the chosen
// input over the shared grid, painted from the layout the checker's SVG
// writer renders, and exported as that SVG or as a PNG.
#pragma once

#include "ui/design/sheet_chart_source.h"
#include "views/chart_layout.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace dilatany::ui {

class CheckSource;
class DesignChoice;

/// The chart as a control: paints its layout, or nothing before one is set.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget *parent = nullptr);
    void setChart(std::optional<chart::Layout> layout);
    const std::optional<chart::Layout> &chartLayout() const { return m_layout; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<chart::Layout> m_layout;
};

/// The chart window also offers its chart to the calculation sheet while it
/// is open.
class ChartWindow : public QWidget, public SheetChartSource {
    Q_OBJECT

public:
    /// A window of its own, owned by the source's window and closed with it,
    /// on the choice it shares; computes at once.
    ChartWindow(CheckSource &source, DesignChoice &choice);
    ~ChartWindow() override;

    std::optional<chart::Layout> sheetChart() const override { return m_view->chartLayout(); }

    /// The SVG document of the chart shown, as `dilatany-check --sweep --plot`
    /// writes it; empty while none is shown.
    std::string svg() const;

private:
    void compute();
    void showAnswer();
    void showStale();
    void saveSvg();
    void savePng();
    /// Asks for a file name through the window's dialogs and saves `bytes` there.
    void save(const QString &title, const QString &filterText, const QString &pattern, const std::string &bytes);

    CheckSource &m_source;
    DesignChoice &m_choice;
    ChartView *m_view = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_stale = nullptr;
    QPushButton *m_saveSvg = nullptr;
    QPushButton *m_savePng = nullptr;
};

} // namespace dilatany::ui
