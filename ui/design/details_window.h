// SPDX-License-Identifier: GPL-3.0-or-later
// "Podrobnosti výpočtu": the whole calculation of the window's box texts as
// the checker's trace gives it, in a text that can be selected and copied.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace dilatany {
struct CheckRecord;
}

namespace dilatany::ui {

class CheckSource;

class DetailsWindow : public QWidget {
    Q_OBJECT

public:
    /// A window of its own, owned by the source's window and closed with it;
    /// shows the record of the present texts at once.
    explicit DetailsWindow(CheckSource &source);

private:
    /// Shows a record of the window's texts; the note goes.
    void showRecord(const CheckRecord &record);
    void onInputsChanged();

    CheckSource &m_source;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_stale = nullptr;
};

} // namespace dilatany::ui
