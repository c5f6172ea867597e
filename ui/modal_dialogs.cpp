// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/modal_dialogs.h"

#include <algorithm>
#include <utility>

namespace dilatany::ui {

ModalDialogs::Span::~Span()
{
    if (--m_dialogs.m_running > 0)
        return;
    for (const QPointer<QWidget> &window : std::exchange(m_dialogs.m_putOff, {}))
        if (window)
            QMetaObject::invokeMethod(
                window.data(), [window] { window->close(); }, Qt::QueuedConnection);
}

bool ModalDialogs::putOff(QWidget &window)
{
    if (m_running == 0)
        return false;
    if (std::find(m_putOff.begin(), m_putOff.end(), &window) == m_putOff.end())
        m_putOff.emplace_back(&window);
    return true;
}

} // namespace dilatany::ui
