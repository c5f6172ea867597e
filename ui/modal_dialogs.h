// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs a window runs, and the closes that wait for them.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace dilatany::ui {

/// Counts the modal dialogs of a window for the whole of their nested event
/// loops. A dialog is a child of its window, so the window must not be
/// deleted while it runs: a screen reader can still press "Konec" and "Ano"
/// (Qt's modality blocks the mouse and the window manager's close, not the
/// accessible press action), and code can call close(). A close that comes
/// meanwhile is put off and carried out once the last dialog has returned,
/// queued, so that the handler that opened the dialog has returned too. So no
/// handler ever finds its window gone after a dialog.
class ModalDialogs {
public:
    ModalDialogs() = default;
    ModalDialogs(const ModalDialogs &) = delete;
    ModalDialogs &operator=(const ModalDialogs &) = delete;

    /// The span of one dialog, from its construction to its destruction.
    class Span {
    public:
        explicit Span(ModalDialogs &dialogs) : m_dialogs(dialogs) { ++m_dialogs.m_running; }
        ~Span();
        Span(const Span &) = delete;
        Span &operator=(const Span &) = delete;

    private:
        ModalDialogs &m_dialogs;
    };

    /// Runs `dialog` as one of the window's dialogs and returns what it gives.
    template <typename Dialog>
    auto run(Dialog dialog)
    {
        const Span span(*this);
        return dialog();
    }

    /// For a close of `window` that arrives (its closeEvent, or an event
    /// filter on it): true while a dialog runs, and the close is carried out
    /// after the last one; the caller then ignores the event.
    bool putOff(QWidget &window);

private:
    int m_running = 0;
    std::vector<QPointer<QWidget>> m_putOff;
};

} // namespace dilatany::ui
