// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation window laid out from its shape's field table, for a shape
// whose window has no design of its own: the groups the fields name, one row
// per field in the order the window reads them, at the rows, columns and
// label names of a pitch taken from a designed window.
#pragma once

#include "core/shape.h"
#include "ui/windows/calculation_layout.h"

#include <array>
#include <span>
#include <vector>

namespace dilatany::ui {

/// A place whose top the layout works out, in twips.
struct PitchPlace {
    int left;
    int width;
    int height;
};

struct ColumnPitch {
    int left;
    int width;
};

/// How one group box is laid out: where it stands, and where each of its
/// rows puts its caption, box and unit, relative to the group box.
struct GroupPitch {
    const char *name; // the group box's name, "Frame1"
    int column;       // 0 left, 1 right
    int captionLeft;
    int captionWidth;
    int boxLeft;
    int boxWidth;
    int unitLeft;
    int firstRow; // the first row's top
    int rowPitch; // from one row's top to the next's
    /// The height of a caption too wide for one line; it takes two. A caption
    /// on one line is kUnitHeight high.
    int twoLineCaption;
    /// From the lowest control to the group's bottom edge.
    int below;
    /// The Label1 numbers of the rows' captions and units, row by row; the
    /// rows after the last of them take the numbers no label has yet.
    std::span<const int> captionLabels;
    std::span<const int> unitLabels;
};

/// One group's walk of the Tab key: from its first row down, or from its last up.
struct TabPass {
    int group;
    bool upward;
};

/// The second caption line of a box (a field's note): it stands one row pitch
/// below its row's top, and its row takes two row pitches.
struct NotePitch {
    int left;
    int width;
    int height;
    double points;
    /// The box of a row with a note stands this much below the row's top,
    /// between the caption and the note.
    int boxDrop;
};

/// What a window laid out from its fields takes from a designed window. Two
/// columns: the first group on the left with the drawing below it, the other
/// groups stacked on the right with the buttons "Výpočet" and "Konec" below
/// them and the results below those.
struct LayoutPitch {
    int clientWidth;
    /// The client area ends this far below the drawing, and at least this
    /// far below the results.
    int belowPicture;
    int belowResults;
    std::array<ColumnPitch, 2> columns;
    int top;      // the top of each column's first group
    int groupGap; // between the groups of a column

    /// The shape's groups take these in the order the window reads their
    /// first box (ShapeDescription::readOrder).
    std::span<const GroupPitch> groups;
    NotePitch note;
    std::span<const int> noteLabels; // the notes' Label1 numbers, note by note

    int materialGroup; // the group "Nápověda" stands in
    /// "Nápověda": its top below the top of its group's last row.
    TwipsRect materialButton;

    /// The Tab key's walk through the groups; "Nápověda" comes after its
    /// group's last row, "Výpočet" and "Konec" after every group.
    std::span<const TabPass> keyboard;

    int buttonsGap; // from the right column's groups to the buttons
    PitchPlace calculateButton;
    PitchPlace exitButton;
    int pictureGap; // from the left column's group to the drawing
    PitchPlace picture;

    int resultsGap; // from the buttons to the results, which span the right column
    /// The designed window whose results group, as it lays out what stands
    /// in it, these windows take whole: its height, labels and their order.
    const CalculationLayout *resultsFrom;

    const char *menuName;
    const char *saveCaption;
    const char *loadCaption;
};

/// The pitch of the L-bend window, which the windows laid out from their
/// fields follow: the L-bend's own fields at it give that window's places,
/// and the menu "Data" is spelt with its accents.
const LayoutPitch &LBendPitch();

/// A calculation layout with the places it refers to; moved, never copied.
struct FieldLayout {
    FieldLayout() = default;
    FieldLayout(const FieldLayout &) = delete;
    FieldLayout &operator=(const FieldLayout &) = delete;
    FieldLayout(FieldLayout &&) = default;
    FieldLayout &operator=(FieldLayout &&) = default;

    CalculationLayout layout{};
    std::vector<InputGroupPlace> groups;
    std::vector<std::vector<InputPlace>> inputs; // by group
    std::vector<std::vector<NotePlace>> notes;   // by group
};

/// Lays a shape's window out from its fields at `pitch`:
/// - one group per group the fields name, in the order the window reads
///   them, each with one row per field in that order; a row's caption takes
///   two lines where it is wider than its label (measured in the Arial
///   metrics of the program's own font, the same on every machine), and a
///   field's note a second row;
/// - each group as tall as its rows, "Nápověda" and the pitch's space below;
///   the right column's groups stacked, then the buttons and the results;
///   the drawing below the left column's group; the client area round all;
/// - labels named by the pitch's numbers, and the labels it has no number
///   for by the numbers that follow the highest it has.
/// Throws std::invalid_argument where the shape names more groups than the
/// pitch lays out, or the keyboard's walk misses one of them.
FieldLayout LayoutFromFields(const ShapeDescription &shape, const LayoutPitch &pitch);

} // namespace dilatany::ui
