// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/layout_from_fields.h"

#include "ui/controls.h"
#include "ui/program_fonts.h"
#include "ui/windows/form4.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace dilatany::ui {
namespace {

// The L-bend window's pitch, in twips. Its geometry rows name their labels
// D, s, R, L1, L2 from the top; Materiál α, E, f; Teploty t_w, t_m.
constexpr int kGeometryCaptions[] = {14, 13, 8, 12, 11};
constexpr int kGeometryUnits[] = {0, 4, 3, 2, 6};
constexpr int kMaterialCaptions[] = {7, 15, 18};
constexpr int kMaterialUnits[] = {16, 17, 19};
constexpr int kTemperatureCaptions[] = {20, 21};
constexpr int kTemperatureUnits[] = {22, 23};
constexpr int kNoteLabels[] = {30};

constexpr GroupPitch kGroups[] = {
    {.name = "Frame1",
     .column = 0,
     .captionLeft = 360,
     .captionWidth = 1935,
     .boxLeft = 2640,
     .boxWidth = 735,
     .unitLeft = 3600,
     .firstRow = 480,
     .rowPitch = 360,
     .twoLineCaption = 375,
     .below = 1530,
     .captionLabels = kGeometryCaptions,
     .unitLabels = kGeometryUnits},
    {.name = "Frame2(0)",
     .column = 1,
     .captionLeft = 360,
     .captionWidth = 1935,
     .boxLeft = 2520,
     .boxWidth = 1095,
     .unitLeft = 3720,
     .firstRow = 480,
     .rowPitch = 600,
     .twoLineCaption = 495,
     .below = 240,
     .captionLabels = kMaterialCaptions,
     .unitLabels = kMaterialUnits},
    {.name = "Frame3",
     .column = 1,
     .captionLeft = 360,
     .captionWidth = 1935,
     .boxLeft = 2520,
     .boxWidth = 1095,
     .unitLeft = 3720,
     .firstRow = 360,
     .rowPitch = 360,
     .twoLineCaption = 375,
     .below = 210,
     .captionLabels = kTemperatureCaptions,
     .unitLabels = kTemperatureUnits},
};

// From the temperatures up through the material, then the geometry down.
constexpr TabPass kKeyboard[] = {{2, true}, {1, true}, {0, false}};

const LayoutPitch kLBendPitch{
    .clientWidth = 10092,
    .belowPicture = 468,
    .belowResults = 213,
    .columns = {{{360, 4335}, {5160, 4575}}},
    .top = 360,
    .groupGap = 225,
    .groups = kGroups,
    .note = {.left = 960, .width = 1332, .height = 252, .points = 7.8, .boxDrop = 120},
    .noteLabels = kNoteLabels,
    .materialGroup = 1,
    .materialButton = {240, 360, 1335, 375},
    .keyboard = kKeyboard,
    .buttonsGap = 345,
    .calculateButton = {5280, 1935, 495},
    .exitButton = {8160, 1575, 495},
    .pictureGap = 465,
    .picture = {360, 4305, 2880},
    .resultsGap = 225,
    .resultsFrom = &Form4::Layout(),
    .menuName = "Data",
    .saveCaption = "&Uložit",
    .loadCaption = "&Načíst",
};

/// Whether a caption takes two lines of its label: wider than the label, in
/// the captions' bold face at their size (points at 96 to the inch, as twips
/// are turned into pixels). Measured in the carried font, whose letters are
/// as wide as Arial's, so that every machine lays the window out alike; in
/// the captions' own font only where the carried one cannot be read.
bool TakesTwoLines(std::string_view caption, int widthTwips)
{
    const QString text = FromUtf8(caption).trimmed();
    double width = ProgramTextWidth(text, ProgramFace::SansBold, kCaptionPoints * 96 / 72);
    if (width < 0)
        width = QFontMetricsF(ArialFont(kCaptionPoints)).horizontalAdvance(text);
    return width > Px(widthTwips);
}

/// The Label1 numbers in use, handing out the next free one where the pitch has none.
class LabelNumbers {
public:
    explicit LabelNumbers(const LayoutPitch &pitch)
    {
        const auto see = [this](int label) { m_next = std::max(m_next, label + 1); };
        for (const GroupPitch &group : pitch.groups) {
            std::for_each(group.captionLabels.begin(), group.captionLabels.end(), see);
            std::for_each(group.unitLabels.begin(), group.unitLabels.end(), see);
        }
        std::for_each(pitch.noteLabels.begin(), pitch.noteLabels.end(), see);
        for (const ResultPlace &result : pitch.resultsFrom->results) {
            see(result.captionLabel);
            see(result.unitLabel);
        }
    }

    /// The pitch's number at `at`, or the next free one.
    int take(std::span<const int> numbers, std::size_t at) { return at < numbers.size() ? numbers[at] : m_next++; }

    /// The next note's number.
    int takeNote(std::span<const int> numbers) { return take(numbers, m_notes++); }

private:
    int m_next = 0;
    std::size_t m_notes = 0;
};

/// The shape's groups in the order the window reads their first box, each
/// with its fields in that order.
std::vector<std::vector<const InputField *>> GroupedFields(const ShapeDescription &shape)
{
    if (shape.readOrder.size() != shape.fields.size())
        throw std::invalid_argument("the read order does not name every box once");
    std::vector<std::string_view> names;
    std::vector<std::vector<const InputField *>> groups;
    for (std::int16_t index : shape.readOrder) {
        const auto field = std::find_if(shape.fields.begin(), shape.fields.end(),
                                        [index](const InputField &f) { return f.index == index; });
        if (field == shape.fields.end())
            throw std::invalid_argument("the read order names box " + std::to_string(index) + ", which has no field");
        const auto named = std::find(names.begin(), names.end(), field->group);
        if (named == names.end()) {
            names.push_back(field->group);
            groups.push_back({&*field});
        } else {
            groups[static_cast<std::size_t>(named - names.begin())].push_back(&*field);
        }
    }
    return groups;
}

/// One group's rows laid out from its first row down, in the group's own twips.
struct Rows {
    std::vector<InputPlace> inputs; // Tab indexes still to come
    std::vector<NotePlace> notes;
    int lastTop = 0; // the last row's top
    int lowest = 0;  // the bottom of the lowest control
};

Rows LayOutRows(const std::vector<const InputField *> &fields, const GroupPitch &look, const LayoutPitch &pitch,
                LabelNumbers &labels)
{
    Rows rows;
    int top = look.firstRow;
    for (std::size_t row = 0; row < fields.size(); ++row) {
        const InputField &field = *fields[row];
        const bool noted = !field.note.empty();
        const int captionHeight = TakesTwoLines(field.caption, look.captionWidth) ? look.twoLineCaption : kUnitHeight;
        InputPlace place{};
        place.index = field.index;
        place.boxTop = top + (noted ? pitch.note.boxDrop : 0);
        place.captionLabel = labels.take(look.captionLabels, row);
        place.caption = {look.captionLeft, top, look.captionWidth, captionHeight};
        place.unitLabel = labels.take(look.unitLabels, row);
        place.unitTop = top;
        rows.inputs.push_back(place);
        rows.lastTop = top;
        rows.lowest = std::max({rows.lowest, place.boxTop + kBoxHeight, top + captionHeight, top + kUnitHeight});
        if (noted) {
            const TwipsRect note{pitch.note.left, top + look.rowPitch, pitch.note.width, pitch.note.height};
            rows.notes.push_back({labels.takeNote(pitch.noteLabels), field.index, note, pitch.note.points});
            rows.lowest = std::max(rows.lowest, note.top + note.height);
        }
        top += look.rowPitch * (noted ? 2 : 1);
    }
    return rows;
}

/// Gives the boxes and buttons their Tab indexes: the groups' rows as the
/// pitch walks them, "Nápověda" after its group's last row, then "Výpočet"
/// and "Konec".
void WalkTabKey(FieldLayout &out, const LayoutPitch &pitch)
{
    int tab = 0;
    std::vector<bool> walked(out.inputs.size(), false);
    for (const TabPass &pass : pitch.keyboard) {
        const auto group = static_cast<std::size_t>(pass.group);
        if (pass.group < 0 || group >= out.inputs.size())
            continue; // a group this shape does not have
        walked[group] = true;
        std::vector<InputPlace> &inputs = out.inputs[group];
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const std::size_t row = pass.upward ? inputs.size() - 1 - i : i;
            inputs[row].tabIndex = ++tab;
            if (pass.group == pitch.materialGroup && row == inputs.size() - 1)
                out.layout.materialButton.tabIndex = ++tab;
        }
    }
    if (std::find(walked.begin(), walked.end(), false) != walked.end())
        throw std::invalid_argument("the keyboard's walk misses a group of boxes");
    out.layout.calculateButton.tabIndex = ++tab;
    out.layout.exitButton.tabIndex = ++tab;
}

} // namespace

const LayoutPitch &LBendPitch()
{
    return kLBendPitch;
}

FieldLayout LayoutFromFields(const ShapeDescription &shape, const LayoutPitch &pitch)
{
    const std::vector<std::vector<const InputField *>> fields = GroupedFields(shape);
    if (fields.size() > pitch.groups.size())
        throw std::invalid_argument(std::to_string(fields.size()) + " groups of boxes, and the pitch lays out " +
                                    std::to_string(pitch.groups.size()));
    if (pitch.materialGroup < 0 || static_cast<std::size_t>(pitch.materialGroup) >= fields.size())
        throw std::invalid_argument("no group of boxes for the button Nápověda");

    FieldLayout out;
    CalculationLayout &layout = out.layout;
    LabelNumbers labels(pitch);
    // The bottom of each column's lowest group so far; none at first.
    std::array<std::optional<int>, 2> columnBottom;
    for (std::size_t g = 0; g < fields.size(); ++g) {
        const GroupPitch &look = pitch.groups[g];
        Rows rows = LayOutRows(fields[g], look, pitch, labels);
        if (static_cast<int>(g) == pitch.materialGroup) {
            layout.materialButton.rect = pitch.materialButton;
            layout.materialButton.rect.top += rows.lastTop;
            rows.lowest = std::max(rows.lowest, layout.materialButton.rect.top + pitch.materialButton.height);
        }
        const ColumnPitch &column = pitch.columns.at(static_cast<std::size_t>(look.column));
        std::optional<int> &bottom = columnBottom.at(static_cast<std::size_t>(look.column));
        const TwipsRect rect{column.left, bottom ? *bottom + pitch.groupGap : pitch.top, column.width,
                             rows.lowest + look.below};
        bottom = rect.top + rect.height;
        out.groups.push_back({look.name, rect, look.boxLeft, look.boxWidth, look.unitLeft, {}, {}});
        out.inputs.push_back(std::move(rows.inputs));
        out.notes.push_back(std::move(rows.notes));
    }
    // Each group's places, now that none of them moves again.
    for (std::size_t g = 0; g < out.groups.size(); ++g) {
        out.groups[g].inputs = out.inputs[g];
        out.groups[g].notes = out.notes[g];
    }
    WalkTabKey(out, pitch);

    layout.shape = shape.shape;
    layout.menuName = pitch.menuName;
    layout.saveCaption = pitch.saveCaption;
    layout.loadCaption = pitch.loadCaption;
    layout.groups = out.groups;
    layout.materialGroup = pitch.materialGroup;

    const int buttonsTop = columnBottom[1].value_or(pitch.top) + pitch.buttonsGap;
    const auto button = [buttonsTop](const PitchPlace &place) {
        return TwipsRect{place.left, buttonsTop, place.width, place.height};
    };
    layout.calculateButton.rect = button(pitch.calculateButton);
    layout.exitButton.rect = button(pitch.exitButton);
    const int buttonsBottom = buttonsTop + std::max(pitch.calculateButton.height, pitch.exitButton.height);
    layout.picture = {pitch.picture.left, columnBottom[0].value_or(pitch.top) + pitch.pictureGap, pitch.picture.width,
                      pitch.picture.height};

    const CalculationLayout &results = *pitch.resultsFrom;
    layout.resultsGroup = {pitch.columns[1].left, buttonsBottom + pitch.resultsGap, pitch.columns[1].width,
                           results.resultsGroup.height};
    layout.resultName = results.resultName;
    layout.results = results.results;
    layout.resultUnitLeft = results.resultUnitLeft;
    layout.writeOrder = results.writeOrder;
    layout.verdictAlignment = results.verdictAlignment;
    layout.blankedOnInput = results.blankedOnInput;

    layout.clientWidth = pitch.clientWidth;
    layout.clientHeight = std::max(layout.picture.top + layout.picture.height + pitch.belowPicture,
                                   layout.resultsGroup.top + layout.resultsGroup.height + pitch.belowResults);
    return out;
}

} // namespace dilatany::ui
