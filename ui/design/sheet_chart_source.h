// SPDX-License-Identifier: GPL-3.0-or-later
// The stress chart on the calculation sheet: the chart layout that the SVG
// writer writes, painted by Qt (the Windows build has no Qt SVG), and the way
// the sheet learns of a chart that its calculation window has open.
#pragma once

#include "views/chart_layout.h"

#include <QRectF>

#include <optional>

class QPainter;
class QWidget;

namespace dilatany::ui {

/// A window that shows a stress chart of its calculation window and offers it
/// to the sheet. Such a window, a child of the calculation window, puts its
/// chart on the sheet while it is open.
class SheetChartSource {
public:
    virtual ~SheetChartSource() = default;
    /// The chart as the window shows it now; nothing where it shows none.
    virtual std::optional<chart::Layout> sheetChart() const = 0;
};

/// The chart of the first visible child window of `window` that offers one;
/// nothing where no chart is open.
std::optional<chart::Layout> OpenChart(const QWidget &window);

} // namespace dilatany::ui
