// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the menu "Návrh" of one calculation window: the details, the
// range and the chart, each at most once, and the choice of input and grid
// that the range and the chart share.
#pragma once

#include <QObject>
#include <QPointer>

namespace dilatany::ui {

class ChartWindow;
class CheckSource;
class DesignChoice;
class DetailsWindow;
class RangeWindow;

class DesignWindows : public QObject {
    Q_OBJECT

public:
    /// The windows of `source`, made when first opened; a child of `source`.
    explicit DesignWindows(CheckSource &source);
    /// Deletes the windows before the choice they share.
    ~DesignWindows() override;

    /// Each shows its window, made when first opened; a window already open
    /// is raised instead.
    void openDetails();
    void openRange();
    void openChart();

    /// The input and grid that the range and the chart windows share; made
    /// when first asked for.
    DesignChoice &choice();

    /// Closes every window of the menu that is open.
    void closeAll();

private:
    CheckSource &m_source;
    DesignChoice *m_choice = nullptr;
    QPointer<DetailsWindow> m_details;
    QPointer<RangeWindow> m_range;
    QPointer<ChartWindow> m_chart;
};

} // namespace dilatany::ui
