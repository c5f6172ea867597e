// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/design_windows.h"

#include "ui/design/chart_window.h"
#include "ui/design/check_source.h"
#include "ui/design/design_choice.h"
#include "ui/design/details_window.h"
#include "ui/design/range_window.h"
#include "ui/single_window.h"

namespace dilatany::ui {

DesignWindows::DesignWindows(CheckSource &source) : QObject(&source), m_source(source)
{}

DesignWindows::~DesignWindows()
{
    delete m_details.data();
    delete m_range.data();
    delete m_chart.data();
}

void DesignWindows::openDetails()
{
    ShowSingle(m_details, [this] { return new DetailsWindow(m_source); });
}

void DesignWindows::openRange()
{
    ShowSingle(m_range, [this] { return new RangeWindow(m_source, choice()); });
}

void DesignWindows::openChart()
{
    ShowSingle(m_chart, [this] { return new ChartWindow(m_source, choice()); });
}

DesignChoice &DesignWindows::choice()
{
    if (!m_choice)
        m_choice = new DesignChoice(m_source, this);
    return *m_choice;
}

void DesignWindows::closeAll()
{
    for (QWidget *owned : {static_cast<QWidget *>(m_details.data()), static_cast<QWidget *>(m_range.data()),
                           static_cast<QWidget *>(m_chart.data())})
        if (owned)
            owned->close();
}

} // namespace dilatany::ui
