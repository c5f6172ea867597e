// SPDX-License-Identifier: GPL-3.0-or-later
// A window of which at most one exists: shown, raised and activated, made
// anew where it is not open.
#pragma once

#include <QPointer>

namespace dilatany::ui {

/// Shows the window in `slot`, made by `make` where there is none. A closed
/// window (each deletes itself on close) is hidden at once but deleted only
/// when the event loop comes round, so a hidden window counts as gone.
template <typename Window, typename Make>
Window *ShowSingle(QPointer<Window> &slot, Make make)
{
    if (!slot || slot->isHidden())
        slot = make();
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.data();
}

} // namespace dilatany::ui
