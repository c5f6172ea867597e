// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a calculation window made from its layout: the group boxes
// with their boxes and labels, the buttons, the drawing, the results, the
// menus and the status line, named, placed and in their focus order. The
// window connects them and gives them their behaviour.
#pragma once

#include "ui/windows/calculation_layout.h"
#include "ui/windows/result_label.h"

#include <QFont>
#include <QPalette>

#include <array>
#include <map>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QWidget;

namespace dilatany::ui {

/// A result label with the look it was built with and the room its texts may
/// take (see ShowWholeText).
struct ResultControl {
    QLabel *label = nullptr;
    QFont font;
    QPalette palette;
    ResultRoom room{};
};

/// The controls a calculation window acts on. Each belongs to the window it
/// was built in.
struct CalculationControls {
    std::map<int, QLineEdit *> boxes; // by box index
    /// The boxes and buttons in the layout's Tab order, the first holding the focus.
    std::vector<QWidget *> tabOrder;
    QPushButton *material = nullptr;  // "Nápověda"
    QPushButton *calculate = nullptr; // "Výpočet"
    QPushButton *exit = nullptr;      // "Konec"
    /// 0 allowable stress, 1 stress, 2 reserve, 3 verdict; all blank.
    std::array<ResultControl, 4> results{};
    /// The status line below the client area, blank.
    QLabel *status = nullptr;

    // The menu "Data".
    QAction *save = nullptr;
    QAction *load = nullptr;
    // The menu "Návrh".
    QAction *details = nullptr;
    QAction *range = nullptr;
    QAction *chart = nullptr;
    QAction *protocol = nullptr;
    QAction *pipe = nullptr;
    /// "Posoudit podle": one checkable action per criterion, its data the
    /// criterion as an int; none checked yet.
    QActionGroup *criteria = nullptr;
};

/// Builds in `window` every control `layout` places, with the boxes' default
/// texts, captions and units from the shape's field table, the window's name,
/// title and font from its shape's description, and sizes the window so that
/// its client area has the layout's size between the menu bar and the status
/// line. Nothing is connected.
CalculationControls BuildCalculationControls(QMainWindow &window, const CalculationLayout &layout);

} // namespace dilatany::ui
