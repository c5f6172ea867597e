// SPDX-License-Identifier: GPL-3.0-or-later
// "Podrobnosti výpočtu": the whole calculation of the window's box texts as
// the checker's trace gives it, in a text that can be selected and copied.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace dilatany::ui {

class CalculationWindow;

class DetailsWindow : public QWidget {
    Q_OBJECT

public:
    /// A window of its own, owned by `window` and closed with it; computes at once.
    explicit DetailsWindow(CalculationWindow &window);

    /// Computes the window's present texts again; the note goes.
    void refresh();

private:
    void onInputsChanged();

    CalculationWindow &m_window;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_stale = nullptr;
};

} // namespace dilatany::ui
