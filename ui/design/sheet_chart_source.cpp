// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/sheet_chart_source.h"

#include <QWidget>

namespace dilatany::ui {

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

} // namespace dilatany::ui
