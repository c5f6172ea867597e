// SPDX-License-Identifier: GPL-3.0-or-later
// The input and the grid that the range window and the chart window of one
// calculation window share, and the answers of the last sweep over them: one
// sweep serves both windows where both are open.
#pragma once

#include "core/design/design_record.h"
#include "core/design/grid_answer.h"
#include "core/input_field.h"

#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <variant>

class QComboBox;
class QPushButton;
class QGridLayout;
class QLineEdit;

namespace dilatany::ui {

class CheckSource;

/// The note a window of the menu "Návrh" shows once a box changed after it computed.
inline const QString kStaleNote = QStringLiteral("Údaje se od výpočtu změnily; čísla platí pro dřívější texty.");

/// What a screen reader calls a control: its caption without the access key's
/// "&" and a closing ":" ("&Od:" → "Od").
QString AccessibleCaption(const QString &caption);

/// A label that names `control`: its access key moves the focus there, and
/// the control's accessible name is the caption's.
QLabel *CaptionFor(QWidget *control, const QString &caption, QWidget *parent);

/// A push button of the design windows: named, never a default button, its
/// accessible name the caption without its access key.
QPushButton *MakeActionButton(const QString &name, const QString &caption, QWidget *parent);

/// The red note that a window's figures are those of earlier box texts;
/// hidden until an edit makes it true.
QLabel *MakeStaleNote(QWidget *parent);

/// A box's unit as a value's text follows it: "mm" for the field's "[mm]".
QString UnitText(const InputField &field);

/// The title of a window of the menu "Návrh": its own and its calculation
/// window's ("Průběh napětí – Dilatan U").
QString OwnedWindowTitle(const QString &title, const QWidget &window);

/// The texts a user gives for a grid, in the unit of the chosen box.
struct GridTexts {
    QString from, to, step;
    friend bool operator==(const GridTexts &, const GridTexts &) = default;
};

/// The last sweep: the texts and grid it ran on and what it found, or the
/// refusal that kept it from running.
struct DesignAnswer {
    QString refusal;  // empty when the sweep ran
    InputTexts texts; // the box texts it ran on
    const InputField *field = nullptr;
    std::optional<design::Grid> grid;
    std::optional<double> reserve;
    design::GridWants gathered{false, false};
    design::GridAnswer answer;
};

class DesignChoice : public QObject {
    Q_OBJECT

public:
    /// Starts with the first box in the window's Tab order and its default grid.
    DesignChoice(CheckSource &source, QObject *parent);

    CheckSource &source() const { return m_source; }

    const InputField *field() const { return m_field; }
    const GridTexts &grid() const { return m_grid; }
    /// Why the chosen box's text gives no default grid; empty where it does.
    const QString &gridNote() const { return m_gridNote; }

    /// Chooses another input and puts the default grid of its box's text in
    /// the grid (emptied where the text is no number, with the reason in
    /// gridNote()).
    void choose(const InputField *field);
    /// Takes the grid as typed in either window.
    void setGrid(const GridTexts &grid);
    /// The least reserve in %, as typed in the range window; blank for none.
    const QString &reserve() const { return m_reserve; }
    void setReserve(const QString &reserve) { m_reserve = reserve; }

    /// Which windows read the answers; a sweep gathers only what they show.
    void setWantRuns(bool wanted) { m_wantRuns = wanted; }
    void setWantChart(bool wanted) { m_wantChart = wanted; }

    /// Sweeps the window's present texts over the grid, with the least
    /// reserve, and announces it. A grid of many values runs under a busy
    /// cursor.
    void compute();

    const DesignAnswer &answer() const { return m_answer; }
    /// True once a box changed after the last sweep.
    bool stale() const { return m_stale; }

Q_SIGNALS:
    /// The input or the grid changed (from either window).
    void choiceChanged();
    /// A sweep ended or was refused.
    void computed();
    /// A box changed after the sweep, or a sweep made the answers current.
    void staleChanged();

private:
    CheckSource &m_source;
    const InputField *m_field = nullptr;
    GridTexts m_grid;
    QString m_gridNote;
    QString m_reserve;
    bool m_wantRuns = false;
    bool m_wantChart = false;
    DesignAnswer m_answer;
    bool m_stale = false;
};

/// The input and grid controls that the range and the chart window both
/// show, bound to the window's one DesignChoice: "&Vstup" (the boxes by
/// caption, in the window's Tab order) and "&Od", "&Do", "&Krok", each with
/// the box's unit beside it.
class GridChooser : public QWidget {
    Q_OBJECT

public:
    GridChooser(DesignChoice &choice, QWidget *parent);

    /// The last control, for a window that adds its own below.
    QGridLayout *grid() const { return m_layout; }

Q_SIGNALS:
    /// Another input was chosen, or Enter was pressed in a grid box.
    void computeAsked();

private:
    void showChoice();
    void onInputChosen(int item);
    void onGridEdited();

    DesignChoice &m_choice;
    QGridLayout *m_layout = nullptr;
    QComboBox *m_input = nullptr;
    std::array<QLineEdit *, 3> m_edits{};
    std::array<QLabel *, 3> m_units{};
};

} // namespace dilatany::ui
