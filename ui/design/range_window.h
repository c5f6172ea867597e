// SPDX-License-Identifier: GPL-3.0-or-later
// "Rozsah vyhovujících hodnot": the maximal runs of one input's grid values
// that pass, as `dilatany-check --solve` finds them, each end of a run ready
// to be put into the box.
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dilatany::ui {

class CheckSource;
class DesignChoice;

class RangeWindow : public QWidget {
    Q_OBJECT

public:
    /// A window of its own, owned by the source's window and closed with it,
    /// on the choice it shares; computes at once.
    RangeWindow(CheckSource &source, DesignChoice &choice);
    ~RangeWindow() override;

private:
    void compute();
    void showAnswer();
    void showStale();
    void updateActions();
    /// Puts the first (or last) value of the chosen run into the box.
    void putIntoBox(bool last);

    CheckSource &m_source;
    DesignChoice &m_choice;
    QLineEdit *m_reserve = nullptr;
    QLabel *m_message = nullptr;
    QListWidget *m_runs = nullptr;
    QLabel *m_current = nullptr;
    QPushButton *m_putFirst = nullptr;
    QPushButton *m_putLast = nullptr;
    QAction *m_putFirstAction = nullptr;
    QAction *m_putLastAction = nullptr;
    QLabel *m_stale = nullptr;
};

} // namespace dilatany::ui
