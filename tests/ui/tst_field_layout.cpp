// SPDX-License-Identifier: GPL-3.0-or-later
// A window laid out from its shape's field table: the rules that place a
// shape's boxes beyond those of the Z-bend (more rows, notes, long captions,
// the labels' names and the Tab key's walk), and the shapes no pitch can lay
// out. The Z-bend's and the L-bend's windows themselves are held control by
// control in tst_layout.
#include "core/shape.h"
#include "ui/windows/layout_from_fields.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace dilatany;
using namespace dilatany::ui;

namespace {

/// A shape made for a test from the Z-bend's boxes.
class TestShape {
public:
    TestShape()
    {
        const ShapeDescription &z = Describe(Shape::ZBend);
        m_fields.assign(z.fields.begin(), z.fields.end());
        m_readOrder.assign(z.readOrder.begin(), z.readOrder.end());
    }

    /// A box like the box `like` (its group, unit and text), read right after
    /// the last box of that group: its group's last row.
    TestShape &add(std::int16_t like, std::int16_t index, std::string_view caption, std::string_view note = {})
    {
        InputField field = *find(like);
        field.index = index;
        field.caption = caption;
        field.note = note;
        const auto last = std::find_if(m_readOrder.rbegin(), m_readOrder.rend(),
                                       [&](std::int16_t read) { return find(read)->group == field.group; });
        m_readOrder.insert(last.base(), index);
        m_fields.push_back(field);
        return *this;
    }

    /// A geometry box, after L3.
    TestShape &addGeometry(std::int16_t index, std::string_view caption, std::string_view note = {})
    {
        return add(9, index, caption, note);
    }

    TestShape &setGroup(std::int16_t index, std::string_view group)
    {
        find(index)->group = group;
        return *this;
    }

    TestShape &dropFromReadOrder(std::int16_t index)
    {
        m_readOrder.erase(std::find(m_readOrder.begin(), m_readOrder.end(), index));
        return *this;
    }

    ShapeDescription description() const
    {
        ShapeDescription d = Describe(Shape::ZBend);
        d.fields = m_fields;
        d.readOrder = m_readOrder;
        return d;
    }

private:
    InputField *find(std::int16_t index)
    {
        return &*std::find_if(m_fields.begin(), m_fields.end(),
                              [index](const InputField &f) { return f.index == index; });
    }

    std::vector<InputField> m_fields;
    std::vector<std::int16_t> m_readOrder;
};

/// A place in twips as a rectangle that QCOMPARE can show.
QRect InTwips(const TwipsRect &rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

const InputPlace *Place(const FieldLayout &laid, int index)
{
    for (const InputGroupPlace &group : laid.layout.groups)
        for (const InputPlace &place : group.inputs)
            if (place.index == index)
                return &place;
    return nullptr;
}

/// The boxes and buttons in the order the Tab key visits them: "Text1(4)", "Command2".
QStringList TabWalk(const CalculationLayout &layout)
{
    std::vector<std::pair<int, QString>> order;
    for (const InputGroupPlace &group : layout.groups)
        for (const InputPlace &place : group.inputs)
            order.emplace_back(place.tabIndex, QStringLiteral("Text1(%1)").arg(place.index));
    order.emplace_back(layout.materialButton.tabIndex, QStringLiteral("Command2"));
    order.emplace_back(layout.calculateButton.tabIndex, QStringLiteral("Command1"));
    order.emplace_back(layout.exitButton.tabIndex, QStringLiteral("Command3"));
    std::sort(order.begin(), order.end());
    QStringList names;
    for (const auto &[tab, name] : order)
        names << name;
    return names;
}

// Two captions around the label's width of 129 pixels, measured in Arial's metrics.
constexpr std::string_view kOneLine = "Tloušťka stěny potrubí";   // 119 pixels
constexpr std::string_view kTwoLines = "Vzdálenost pevných bodů"; // 136 pixels

} // namespace

class TestFieldLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_row_more_grows_its_group_and_moves_the_drawing_down()
    {
        const FieldLayout z = LayoutFromFields(Describe(Shape::ZBend), LBendPitch());
        const TestShape shape = TestShape().addGeometry(8, "Délka L4");
        const FieldLayout laid = LayoutFromFields(shape.description(), LBendPitch());
        const CalculationLayout &before = z.layout;
        const CalculationLayout &after = laid.layout;

        // The new row one pitch below L3, in L3's columns.
        QCOMPARE(Place(laid, 8)->boxTop, Place(z, 9)->boxTop + 360);
        QCOMPARE(Place(laid, 8)->caption.top, Place(z, 9)->caption.top + 360);
        QCOMPARE(Place(laid, 8)->caption.height, 255);
        QCOMPARE(Place(laid, 8)->unitTop, Place(z, 9)->unitTop + 360);
        QCOMPARE(after.groups[0].rect.height, before.groups[0].rect.height + 360);
        QCOMPARE(after.picture.top, before.picture.top + 360);
        QCOMPARE(after.clientHeight, before.clientHeight + 360);
        // The right column does not move.
        QCOMPARE(after.groups[1].rect.top, before.groups[1].rect.top);
        QCOMPARE(after.groups[2].rect.top, before.groups[2].rect.top);
        QCOMPARE(after.calculateButton.rect.top, before.calculateButton.rect.top);
        QCOMPARE(after.resultsGroup.top, before.resultsGroup.top);
    }

    void a_note_takes_a_second_row_and_its_box_stands_between_the_lines()
    {
        const TestShape shape = TestShape().addGeometry(8, "Délka L4", "(ke stěně)").addGeometry(7, "Délka L5");
        const FieldLayout laid = LayoutFromFields(shape.description(), LBendPitch());

        const InputPlace *noted = Place(laid, 8);
        QCOMPARE(noted->caption.top, 3000);
        QCOMPARE(noted->unitTop, 3000);
        QCOMPARE(noted->boxTop, 3000 + 120);
        const NotePlace &note = laid.layout.groups[0].notes.back();
        QCOMPARE(note.index, 8);
        QCOMPARE(note.rect.top, 3000 + 360);
        QCOMPARE(note.rect.left, 960);
        QCOMPARE(note.points, 7.8);
        // The row after it two pitches down.
        QCOMPARE(Place(laid, 7)->caption.top, 3000 + 720);
    }

    void a_note_in_the_last_row_keeps_its_room_in_the_group()
    {
        const FieldLayout plain = LayoutFromFields(TestShape().addGeometry(8, "Délka L4").description(), LBendPitch());
        const FieldLayout noted =
            LayoutFromFields(TestShape().addGeometry(8, "Délka L4", "(ke stěně)").description(), LBendPitch());
        // The note ends a row pitch and its height below its row's top, where the box ended 285 below it.
        QCOMPARE(noted.layout.groups[0].rect.height, plain.layout.groups[0].rect.height + (360 + 252) - 285);
    }

    void a_caption_wider_than_its_label_takes_two_lines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("height");
        QTest::newRow("one line") << QString::fromUtf8(kOneLine.data(), qsizetype(kOneLine.size())) << 255;
        QTest::newRow("two lines, the geometry's height")
            << QString::fromUtf8(kTwoLines.data(), qsizetype(kTwoLines.size())) << 375;
        QTest::newRow("blanks at the end do not count")
            << QString::fromUtf8(kOneLine.data(), qsizetype(kOneLine.size())) + QStringLiteral("      ") << 255;
    }
    void a_caption_wider_than_its_label_takes_two_lines()
    {
        QFETCH(QString, caption);
        QFETCH(int, height);
        const QByteArray text = caption.toUtf8();
        const FieldLayout laid = LayoutFromFields(
            TestShape().addGeometry(8, std::string_view(text.constData(), std::size_t(text.size()))).description(),
            LBendPitch());
        QCOMPARE(Place(laid, 8)->caption.height, height);
        // A box stands at its row's top whether its caption takes one line or two.
        QCOMPARE(Place(laid, 8)->boxTop, Place(laid, 8)->caption.top);
    }

    void labels_without_a_number_of_the_pitch_take_the_next_free_ones()
    {
        const TestShape shape = TestShape().addGeometry(8, "Délka L4", "(ke stěně)").addGeometry(7, "Délka L5");
        const FieldLayout laid = LayoutFromFields(shape.description(), LBendPitch());
        // The pitch names labels up to 30 (the results' included); L3 is the
        // geometry's sixth row, after the five it names.
        QCOMPARE(Place(laid, 9)->captionLabel, 31);
        QCOMPARE(Place(laid, 9)->unitLabel, 32);
        QCOMPARE(Place(laid, 8)->captionLabel, 33);
        QCOMPARE(Place(laid, 8)->unitLabel, 34);
        QCOMPARE(laid.layout.groups[0].notes.back().label, 35);
        QCOMPARE(Place(laid, 7)->captionLabel, 36);
        QCOMPARE(Place(laid, 7)->unitLabel, 37);
        // The rows the pitch names keep their numbers.
        QCOMPARE(Place(laid, 12)->captionLabel, 8);
        QCOMPARE(laid.layout.groups[0].notes.front().label, 30);
    }

    void the_tab_key_walks_the_new_rows_with_their_group()
    {
        const FieldLayout laid = LayoutFromFields(TestShape().addGeometry(8, "Délka L4").description(), LBendPitch());
        QCOMPARE(TabWalk(laid.layout), QStringList({"Text1(4)", "Text1(3)", "Text1(2)", "Command2", "Text1(1)",
                                                    "Text1(0)", "Text1(14)", "Text1(13)", "Text1(12)", "Text1(11)",
                                                    "Text1(10)", "Text1(9)", "Text1(8)", "Command1", "Command3"}));
    }

    void a_row_more_in_the_material_group_moves_its_button_and_everything_below_it()
    {
        const FieldLayout z = LayoutFromFields(Describe(Shape::ZBend), LBendPitch());
        // A fourth material box, after f.
        const FieldLayout laid = LayoutFromFields(TestShape().add(2, 8, "Hustota").description(), LBendPitch());
        const CalculationLayout &before = z.layout;
        const CalculationLayout &after = laid.layout;
        QCOMPARE(after.groups[1].inputs.size(), std::size_t(4));
        QCOMPARE(after.groups[1].inputs.back().index, 8);
        QCOMPARE(after.groups[1].inputs.back().boxTop, 1680 + 600);
        QCOMPARE(after.materialButton.rect.top, before.materialButton.rect.top + 600);
        QCOMPARE(after.groups[1].rect.height, before.groups[1].rect.height + 600);
        QCOMPARE(after.groups[2].rect.top, before.groups[2].rect.top + 600);
        QCOMPARE(after.calculateButton.rect.top, before.calculateButton.rect.top + 600);
        QCOMPARE(after.exitButton.rect.top, before.exitButton.rect.top + 600);
        QCOMPARE(after.resultsGroup.top, before.resultsGroup.top + 600);
        // The left column does not move; the results now reach lowest.
        QCOMPARE(InTwips(after.groups[0].rect), InTwips(before.groups[0].rect));
        QCOMPARE(InTwips(after.picture), InTwips(before.picture));
        QCOMPARE(after.clientHeight, after.resultsGroup.top + after.resultsGroup.height + 213);
        // "Nápověda" still follows its group's last row, now the new box.
        QCOMPARE(TabWalk(after).mid(2, 3), QStringList({"Text1(8)", "Command2", "Text1(2)"}));
    }

    void shapes_the_pitch_cannot_lay_out_are_refused()
    {
        // A fourth group of boxes, where the pitch lays out three.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 LayoutFromFields(TestShape().setGroup(9, "Jiné").description(), LBendPitch()));
        // A box the window would never read.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 LayoutFromFields(TestShape().dropFromReadOrder(9).description(), LBendPitch()));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestFieldLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_field_layout.moc"
