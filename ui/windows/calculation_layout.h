// SPDX-License-Identifier: GPL-3.0-or-later
// Where a calculation window's controls stand, in twips: the input groups
// with their boxes, captions, units and notes, the buttons, the drawing and
// the results. A window's layout is data; the builder
// (calculation_layout_builder.h) makes the controls from it and the window
// (calculation_window.h) gives them their behaviour.
#pragma once

#include "core/input_field.h"
#include "ui/twips.h"

#include <QtGlobal>

#include <array>
#include <span>

namespace dilatany::ui {

/// Where one input box and its two labels stand inside their group box. The
/// caption, unit and default text come from the field table of the shape.
struct InputPlace {
    int index; // Text1(index)
    int boxTop;
    int tabIndex;
    int captionLabel; // Label1(captionLabel)
    TwipsRect caption;
    int unitLabel; // Label1(unitLabel)
    int unitTop;
    Qt::Alignment captionAlignment = Qt::AlignRight;
};

/// The second caption line of a box, e.g. "(ke střednici)"; its text is the
/// note of the box's field.
struct NotePlace {
    int label; // Label1(label)
    int index; // the box Text1(index) it belongs to
    TwipsRect rect;
    double points;
};

/// A group box of input boxes; its caption is the group the fields name.
struct InputGroupPlace {
    const char *name; // "Frame1", "Frame2(0)", "Frame3"
    TwipsRect rect;
    int boxLeft;
    int boxWidth;
    int unitLeft;
    std::span<const InputPlace> inputs;
    std::span<const NotePlace> notes;
};

struct ButtonPlace {
    TwipsRect rect;
    int tabIndex;
};

/// Where a result label stands, with its caption and unit labels; the texts
/// of those come from the shape's result captions. The verdict row has
/// neither (captionLabel −1).
struct ResultPlace {
    TwipsRect rect;
    int captionLabel = -1;
    TwipsRect captionRect{};
    int unitLabel = -1;
};

struct CalculationLayout {
    Shape shape; // its window name, title and drawing: Describe(shape)
    int clientWidth;
    int clientHeight;

    const char *menuName;    // "data" or "Data"
    const char *saveCaption; // "&Uložit"
    const char *loadCaption; // "&Načíst"

    std::span<const InputGroupPlace> groups;
    int materialGroup;          // which of `groups` holds the material button
    ButtonPlace materialButton; // Command2 "Nápověda", inside that group
    ButtonPlace calculateButton;
    ButtonPlace exitButton;
    TwipsRect picture;

    TwipsRect resultsGroup; // Frame4 "Výsledky"
    const char *resultName; // "Label3" or "Label2"
    std::array<ResultPlace, 4> results;
    int resultUnitLeft;
    /// Labels 0 allowable stress, 1 stress, 2 reserve, 3 verdict, written in this order.
    std::array<int, 4> writeOrder;
    Qt::Alignment verdictAlignment;
    /// The one result label that any input change blanks.
    int blankedOnInput;
};

/// The sizes every layout shares, in twips and points.
inline constexpr double kCaptionPoints = 8.4; // the captions and units of boxes and results
inline constexpr double kGroupPoints = 9.6;   // group captions, Výpočet and Konec
inline constexpr double kResultPoints = 9.6;
inline constexpr int kUnitWidth = 495;
inline constexpr int kUnitHeight = 255;
inline constexpr int kBoxHeight = 285;

} // namespace dilatany::ui
