// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows look like and how the keyboard moves through them: client
// areas and places in twips, fonts and colours, texts, focus order, no default
// buttons, names for screen readers and the drawings.
#include "ui_test_support.h"

#include "core/shape.h"
#include "ui/windows/calculation_layout_builder.h"
#include "ui/windows/drawing.h"
#include "ui/windows/form1.h"
#include "ui/windows/layout_from_fields.h"
#include "ui/windows/material_dialog.h"
#include "version.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>

#include <memory>

using namespace dilatany;
using namespace dilatany::ui;
using namespace dilatany::ui::testing;

namespace {

enum class Window { Main, ULoop, ULoopMaterial, LBend, LBendMaterial, ZBend, ZBendMaterial };

QWidget *Open(WindowRegistry &windows, Window window)
{
    switch (window) {
    case Window::Main: return windows.openMain();
    case Window::ULoop: return windows.openCalculation(Shape::ULoop);
    case Window::ULoopMaterial: return windows.openMaterialDialog(Shape::ULoop);
    case Window::LBend: return windows.openCalculation(Shape::LBend);
    case Window::LBendMaterial: return windows.openMaterialDialog(Shape::LBend);
    case Window::ZBend: return windows.openCalculation(Shape::ZBend);
    case Window::ZBendMaterial: return windows.openMaterialDialog(Shape::ZBend);
    }
    return nullptr;
}

/// The area below the menu bar, where the design's controls stand.
QWidget *ClientArea(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

void AddWindows()
{
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << int(Window::Main);
    QTest::newRow("U-loop window") << int(Window::ULoop);
    QTest::newRow("U-loop material dialog") << int(Window::ULoopMaterial);
    QTest::newRow("L-bend window") << int(Window::LBend);
    QTest::newRow("L-bend material dialog") << int(Window::LBendMaterial);
    QTest::newRow("Z-bend window") << int(Window::ZBend);
    QTest::newRow("Z-bend material dialog") << int(Window::ZBendMaterial);
}

// The Z-bend window as it was written by hand, in twips, before it was laid
// out from its fields: the L-bend window with the geometry group one row
// taller for L3 and everything below that group moved down by the row.
namespace handwritten_z {

constexpr int kRow = 360;

constexpr InputPlace kGeometry[] = {
    // box, box top, tab, caption label, caption rect, unit label, unit top
    {14, 480, 19, 14, {360, 480, 1935, 255}, 0, 480},    {13, 840, 20, 13, {360, 840, 1935, 255}, 4, 840},
    {12, 1320, 21, 8, {360, 1200, 1935, 375}, 3, 1200},  {11, 1920, 22, 12, {360, 1920, 1935, 255}, 2, 1920},
    {10, 2280, 23, 11, {360, 2280, 1935, 255}, 6, 2280}, {9, 2640, 24, 31, {360, 2640, 1935, 255}, 32, 2640},
};
constexpr NotePlace kGeometryNotes[] = {
    {30, 12, {960, 1560, 1332, 252}, 7.8},
};

constexpr InputPlace kMaterial[] = {
    {0, 480, 11, 7, {360, 480, 1935, 495}, 16, 480},
    {1, 1080, 10, 15, {360, 1080, 1935, 255}, 17, 1080},
    {2, 1680, 8, 18, {360, 1680, 1935, 255}, 19, 1680},
};

constexpr InputPlace kTemperatures[] = {
    {3, 360, 2, 20, {360, 360, 1935, 255}, 22, 360},
    {4, 720, 1, 21, {360, 720, 1935, 255}, 23, 720},
};

constexpr InputGroupPlace kGroups[] = {
    // name, rect, box left, box width, unit left
    {"Frame1", {360, 360, 4335, 4095 + kRow}, 2640, 735, 3600, kGeometry, kGeometryNotes},
    {"Frame2(0)", {5160, 360, 4575, 2655}, 2520, 1095, 3720, kMaterial, {}},
    {"Frame3", {5160, 3240, 4575, 1215}, 2520, 1095, 3720, kTemperatures, {}},
};

const CalculationLayout kLayout{
    .shape = Shape::ZBend,
    .clientWidth = 10092,
    .clientHeight = 8268 + kRow,
    .menuName = "Data",
    .saveCaption = "&Uložit",
    .loadCaption = "&Načíst",
    .groups = kGroups,
    .materialGroup = 1,
    .materialButton = {{240, 2040, 1335, 375}, 9},
    .calculateButton = {{5280, 4800, 1935, 495}, 34},
    .exitButton = {{8160, 4800, 1575, 495}, 41},
    .picture = {360, 4920 + kRow, 4305, 2880},
    .resultsGroup = {5160, 5520, 4575, 2535},
    .resultName = "Label2",
    .results = {{
        {{2880, 480, 855, 255}, 24, {720, 480, 1935, 255}, 27},
        {{2880, 960, 855, 255}, 25, {480, 960, 2175, 255}, 28},
        {{2880, 1440, 615, 255}, 26, {720, 1440, 1935, 255}, 29},
        {{1440, 2040, 2655, 255}},
    }},
    .resultUnitLeft = 3840,
    .writeOrder = {3, 0, 1, 2},
    .verdictAlignment = Qt::AlignLeft,
    .blankedOnInput = 1,
};

} // namespace handwritten_z

/// A window built by the layout builder alone, shown so that its client area
/// takes its size; its controls have no behaviour.
struct BuiltWindow {
    explicit BuiltWindow(const CalculationLayout &layout) { controls = BuildCalculationControls(*window, layout); }

    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    CalculationControls controls;
};

QString Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// Every named control of a window's client area, one line each in the order
/// they were made: its kind, container, place, font, texts, alignment and
/// names for screen readers.
QStringList Controls(QWidget *window)
{
    QStringList lines;
    for (QWidget *widget : ClientArea(window)->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue; // a part of a Qt control
        const QFont font = widget->font();
        QString line = QStringLiteral("%1 %2 in %3 at %4, %5 %6%7%8")
                           .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
                                widget->parentWidget()->objectName(), Text(widget->geometry()), font.family())
                           .arg(font.pointSizeF())
                           .arg(font.bold() ? QStringLiteral(" bold") : QString(),
                                font.underline() ? QStringLiteral(" underlined") : QString());
        if (auto *label = qobject_cast<QLabel *>(widget))
            line += QStringLiteral(", \"%1\" aligned %2%3")
                        .arg(label->text())
                        .arg(int(label->alignment()))
                        .arg(label->wordWrap() ? QStringLiteral(" wrapped") : QString());
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            line += QStringLiteral(", \"%1\" aligned %2").arg(box->text()).arg(int(box->alignment()));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            line += QStringLiteral(", \"%1\"").arg(button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            line += QStringLiteral(", \"%1\"").arg(group->title());
        line += QStringLiteral(", colour %1, read as \"%2\" / \"%3\"")
                    .arg(widget->palette().color(widget->foregroundRole()).name(), widget->accessibleName(),
                         widget->accessibleDescription());
        lines << line;
    }
    return lines;
}

/// The names of the controls the Tab key visits, from `first` round to it.
QStringList FocusChain(QWidget *first)
{
    QStringList names;
    QWidget *widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first && names.size() < 100);
    return names;
}

/// The menus' names and items, with their names, as "menu: item (name)".
QStringList Menus(QMainWindow *window)
{
    QStringList lines;
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            lines << QStringLiteral("%1 %2: %3 (%4)%5")
                         .arg(menu->objectName(), menu->title(), action->text(), action->objectName(),
                              action->isCheckable() ? QStringLiteral(" checkable") : QString());
    return lines;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.init(); }
    void cleanup() { m_fixture.cleanup(); }

    void tab_runs_through_the_focus_order_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main window") << int(Window::Main)
                                     << QStringList({"Command1", "Command2", "Command3", "Command4"});
        QTest::newRow("U-loop window, from the distance of the fixed points to L1")
            << int(Window::ULoop)
            << QStringList({"Text1(8)", "Text1(9)", "Text1(10)", "Text1(12)", "Text1(13)", "Text1(14)", "Command1",
                            "Text1(0)", "Text1(1)", "Command2", "Text1(2)", "Text1(3)", "Text1(4)", "Command3",
                            "Text1(5)"});
        QTest::newRow("U-loop material dialog, from Bez výběru")
            << int(Window::ULoopMaterial) << QStringList({"Command1(1)", "Command2", "Option1", "Option2"});
        QTest::newRow("L-bend window, from the temperatures to the buttons")
            << int(Window::LBend)
            << QStringList({"Text1(4)", "Text1(3)", "Text1(2)", "Command2", "Text1(1)", "Text1(0)", "Text1(14)",
                            "Text1(13)", "Text1(12)", "Text1(11)", "Text1(10)", "Command1", "Command3"});
        QTest::newRow("L-bend material dialog, from Polypropylen")
            << int(Window::LBendMaterial) << QStringList({"Option2", "Option1", "Command2", "Command1(1)"});
        QTest::newRow("Z-bend window, from the temperatures to the buttons")
            << int(Window::ZBend)
            << QStringList({"Text1(4)", "Text1(3)", "Text1(2)", "Command2", "Text1(1)", "Text1(0)", "Text1(14)",
                            "Text1(13)", "Text1(12)", "Text1(11)", "Text1(10)", "Text1(9)", "Command1", "Command3"});
    }
    void tab_runs_through_the_focus_order()
    {
        QFETCH(int, window);
        QFETCH(QStringList, order);
        QWidget *shown = Open(*m_fixture.windows, Window(window));
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());

        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }

        QCOMPARE(visited, order + QStringList{order.first()});
    }

    void focus_on_an_option_does_not_select_it()
    {
        QWidget *dialog = m_fixture.windows->openMaterialDialog(Shape::LBend);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dialog, "Option2"));
        QVERIFY(!Find<QRadioButton>(dialog, "Option1")->isChecked());
        QVERIFY(!Find<QRadioButton>(dialog, "Option2")->isChecked());
    }

    void no_button_is_a_default_button_data() { AddWindows(); }
    void no_button_is_a_default_button()
    {
        QFETCH(int, window);
        QWidget *shown = Open(*m_fixture.windows, Window(window));
        const auto buttons = shown->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
        }
    }

    void client_areas_have_the_designed_size_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size"); // the twips divided by 15, rounded
        QTest::newRow("main window") << int(Window::Main) << "Form1"
                                     << "Dilatany" << QSize(610, 226);
        QTest::newRow("U-loop window") << int(Window::ULoop) << "Form2"
                                       << "Dilatan U" << QSize(666, 550);
        QTest::newRow("U-loop material dialog") << int(Window::ULoopMaterial) << "Form3"
                                                << "Nápověda" << QSize(306, 201);
        QTest::newRow("L-bend window") << int(Window::LBend) << "Form4"
                                       << "Dilatan L" << QSize(673, 551);
        QTest::newRow("L-bend material dialog") << int(Window::LBendMaterial) << "Form5"
                                                << "Nápověda" << QSize(312, 213);
        QTest::newRow("Z-bend window") << int(Window::ZBend) << "FormZ"
                                       << "Dilatan Z" << QSize(673, 575);
        QTest::newRow("Z-bend material dialog") << int(Window::ZBendMaterial) << "FormZMaterial"
                                                << "Nápověda" << QSize(312, 213);
    }
    void client_areas_have_the_designed_size()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QWidget *shown = Open(*m_fixture.windows, Window(window));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->objectName(), name);
        QCOMPARE(shown->windowTitle(), title);
        QCOMPARE(ClientArea(shown)->size(), size);
    }

    void controls_stand_where_the_design_puts_them_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("pixels"); // relative to the container
        QTest::newRow("main window hint") << int(Window::Main) << "Label2" << QRect(32, 120, 257, 25);
        QTest::newRow("U-loop outside diameter box") << int(Window::ULoop) << "Text1(14)" << QRect(176, 32, 49, 19);
        QTest::newRow("U-loop temperature box, narrow") << int(Window::ULoop) << "Text1(3)" << QRect(168, 24, 33, 19);
        QTest::newRow("U-loop drawing") << int(Window::ULoop) << "Picture1" << QRect(24, 328, 288, 208);
        QTest::newRow("U-loop material button in its group")
            << int(Window::ULoop) << "Command2" << QRect(24, 136, 89, 25);
        QTest::newRow("L-bend temperature box, wide") << int(Window::LBend) << "Text1(3)" << QRect(168, 24, 73, 19);
        QTest::newRow("L-bend verdict") << int(Window::LBend) << "Label2(3)" << QRect(96, 136, 177, 17);
        QTest::newRow("L-bend results group") << int(Window::LBend) << "Frame4" << QRect(344, 368, 305, 169);
        QTest::newRow("L-bend dialog OK") << int(Window::LBendMaterial) << "Command2" << QRect(40, 144, 81, 25);
    }
    void controls_stand_where_the_design_puts_them()
    {
        QFETCH(int, window);
        QFETCH(QString, control);
        QFETCH(QRect, pixels);
        QWidget *widget = Find(Open(*m_fixture.windows, Window(window)), control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
    }

    void fonts_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::newRow("shape button") << int(Window::Main) << "Command1" << 8.4 << true << true;
        QTest::newRow("keyboard hint") << int(Window::Main) << "Label2" << 12.0 << true << false;
        QTest::newRow("credit line in the window font") << int(Window::Main) << "Label1(1)" << 8.0 << false << false;
        QTest::newRow("group caption") << int(Window::ULoop) << "Frame1" << 9.6 << true << false;
        QTest::newRow("box inside a bold group keeps the window font")
            << int(Window::ULoop) << "Text1(14)" << 8.0 << false << false;
        QTest::newRow("caption label") << int(Window::ULoop) << "Label1(14)" << 8.4 << true << false;
        QTest::newRow("centre-line note") << int(Window::LBend) << "Label1(30)" << 7.8 << false << false;
        QTest::newRow("material button in the window font")
            << int(Window::LBend) << "Command2" << 8.0 << false << false;
        QTest::newRow("calculate button") << int(Window::LBend) << "Command1" << 9.6 << true << false;
        QTest::newRow("result") << int(Window::LBend) << "Label2(0)" << 9.6 << true << false;
        QTest::newRow("verdict") << int(Window::ULoop) << "Label3(3)" << 9.6 << true << true;
        QTest::newRow("option") << int(Window::ULoopMaterial) << "Option1" << 8.0 << false << false;
    }
    void fonts()
    {
        QFETCH(int, window);
        QFETCH(QString, control);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QWidget *widget = Find(Open(*m_fixture.windows, Window(window)), control);
        QVERIFY(widget);
        // Arial, or where the system has none the carried font with its metrics.
        const QString family = QFontInfo(widget->font()).family();
        QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), underline);
    }

    // Every caption and unit stands whole in its label: no line wider than
    // the label, and every line's letters standing within its height (laid
    // out as a label draws them). A font wider than Arial wraps a caption
    // onto a line more, below the label, and loses its last words
    // ("Vnější průmer").
    void captions_fit_their_labels_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("U-loop window") << int(Window::ULoop);
        QTest::newRow("L-bend window") << int(Window::LBend);
        QTest::newRow("Z-bend window") << int(Window::ZBend);
    }
    void captions_fit_their_labels()
    {
        QFETCH(int, window);
        int checked = 0;
        for (const QLabel *label : ClientArea(Open(*m_fixture.windows, Window(window)))->findChildren<QLabel *>()) {
            const QString text = label->text().trimmed();
            if (text.isEmpty() || !label->wordWrap())
                continue;
            ++checked;
            const QRect room = label->contentsRect();
            QTextLayout layout(text, label->font());
            layout.beginLayout();
            qreal top = 0;
            qreal baseline = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room.width());
                top += QFontMetricsF(label->font()).leading();
                line.setPosition(QPointF(0, top));
                baseline = top + line.ascent();
                top += line.height();
                QVERIFY2(line.naturalTextWidth() <= room.width(),
                         qPrintable(label->objectName() + ": " + text.mid(line.textStart(), line.textLength())));
            }
            layout.endLayout();
            QVERIFY2(baseline <= room.height(), qPrintable(QStringLiteral("%1: \"%2\" takes %3 lines")
                                                               .arg(label->objectName(), text)
                                                               .arg(layout.lineCount())));
        }
        QVERIFY(checked > 0);
    }

    void red_texts_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("keyboard hint") << int(Window::Main) << "Label2";
        QTest::newRow("U-loop verdict") << int(Window::ULoop) << "Label3(3)";
        QTest::newRow("L-bend verdict") << int(Window::LBend) << "Label2(3)";
    }
    void red_texts()
    {
        QFETCH(int, window);
        QFETCH(QString, control);
        QWidget *widget = Find(Open(*m_fixture.windows, Window(window)), control);
        QVERIFY(widget);
        QCOMPARE(widget->palette().color(widget->foregroundRole()), QColor(255, 0, 0));
    }

    void texts_keep_their_spelling_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("U-loop diameter") << int(Window::ULoop) << "Label1(14)"
                                         << "Vnější průmer potrubí";
        QTest::newRow("L-bend diameter") << int(Window::LBend) << "Label1(14)"
                                         << "Vnější pruměr potrubí";
        QTest::newRow("expansion caption ends with a blank") << int(Window::ULoop) << "Label1(7)"
                                                             << "Součinitel teplotní roztažnosti ";
        QTest::newRow("modulus caption ends with a blank") << int(Window::LBend) << "Label1(15)"
                                                           << "Modul pružnosti ";
        QTest::newRow("centre-line note") << int(Window::ULoop) << "Label1(30)"
                                          << "(ke střednici)";
        QTest::newRow("U-loop allowable stress") << int(Window::ULoop) << "Label1(24)"
                                                 << "Dovolené napětí";
        QTest::newRow("L-bend allowable stress") << int(Window::LBend) << "Label1(24)"
                                                 << "Dovolene napětí";
        QTest::newRow("U-loop L1 in millimetres") << int(Window::ULoop) << "Label1(2)"
                                                  << "[mm]";
        QTest::newRow("L-bend L1 in metres") << int(Window::LBend) << "Label1(2)"
                                             << "[m]";
        QTest::newRow("reserve unit") << int(Window::LBend) << "Label1(29)"
                                      << "%";
        QTest::newRow("hint") << int(Window::Main) << "Label2"
                              << "Přepněte na anglickou klávesnici!";
        QTest::newRow("program name") << int(Window::Main) << "Label1(0)"
                                      << "Dilatany";
        QTest::newRow("version") << int(Window::Main) << "Label1(1)"
                                 << "verze " DILATANY_VERSION;
        QTest::newRow("year") << int(Window::Main) << "Label1(2)" << DILATANY_YEAR;
        QTest::newRow("U-loop without a choice") << int(Window::ULoopMaterial) << "Command1(1)"
                                                 << "Bez výběru";
        QTest::newRow("L-bend polypropylene") << int(Window::LBendMaterial) << "Option2"
                                              << "Polypropylen";
        QTest::newRow("group") << int(Window::LBend) << "Frame2(0)"
                               << "Materiál";
        QTest::newRow("material button") << int(Window::LBend) << "Command2"
                                         << "Nápověda";
    }
    void texts_keep_their_spelling()
    {
        QFETCH(int, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QObject *widget = Find(Open(*m_fixture.windows, Window(window)), control);
        QVERIFY(widget);
        const char *property = qobject_cast<QGroupBox *>(widget) ? "title" : "text";
        QCOMPARE(widget->property(property).toString(), text);
    }

    void menus_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("U-loop") << int(Window::ULoop) << "data" << QStringList({"&Uložit", "&Načíst"});
        QTest::newRow("L-bend, without diacritics")
            << int(Window::LBend) << "Data" << QStringList({"&Ulozit", "&Nacist"});
    }
    void menus()
    {
        QFETCH(int, window);
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        auto *shown = qobject_cast<QMainWindow *>(Open(*m_fixture.windows, Window(window)));
        QVERIFY(shown);
        const QList<QAction *> bar = shown->menuBar()->actions();
        // "&Data" first, then "&Návrh" (tst_design_menu).
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QString("&Data"));
        QCOMPARE(bar[1]->text(), QString("&Návrh"));
        QCOMPARE(bar[0]->menu()->objectName(), menu);
        const QList<QAction *> actions = bar[0]->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->objectName(), QString("ulozit"));
        QCOMPARE(actions[0]->text(), items[0]);
        QCOMPARE(actions[1]->objectName(), QString("nacist"));
        QCOMPARE(actions[1]->text(), items[1]);
        QVERIFY(actions[0]->shortcut().isEmpty() && actions[1]->shortcut().isEmpty());
    }

    void boxes_are_built_from_the_field_table_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("U-loop") << int(Window::ULoop);
        QTest::newRow("L-bend") << int(Window::LBend);
    }
    void boxes_are_built_from_the_field_table()
    {
        QFETCH(int, window);
        QWidget *shown = Open(*m_fixture.windows, Window(window));
        const Shape shape = Window(window) == Window::ULoop ? Shape::ULoop : Shape::LBend;
        QCOMPARE(shown->findChildren<QLineEdit *>().size(), qsizetype(Fields(shape).size()));
        for (const InputField &field : Fields(shape)) {
            auto *box = Find<QLineEdit>(shown, QStringLiteral("Text1(%1)").arg(field.index));
            QVERIFY(box);
            QCOMPARE(box->text().toStdString(), std::string(field.defaultText));
            QCOMPARE(box->accessibleName().toStdString(),
                     std::string(TrimmedCaption(field)) + " " + std::string(field.unit));
        }
        QCOMPARE(Find<QLineEdit>(shown, "Text1(1)")->accessibleName(), QString("Modul pružnosti [MPa]"));
    }

    void result_labels_carry_their_caption_for_screen_readers_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("description");
        QTest::newRow("U-loop allowable stress") << int(Window::ULoop) << "Label3(0)"
                                                 << "Dovolené napětí";
        QTest::newRow("U-loop reserve") << int(Window::ULoop) << "Label3(2)"
                                        << "Rezerva napětí";
        QTest::newRow("L-bend stress") << int(Window::LBend) << "Label2(1)"
                                       << "Napětí na dilatanu";
        QTest::newRow("L-bend verdict, with the group's caption") << int(Window::LBend) << "Label2(3)"
                                                                  << "Výsledky";
    }
    void result_labels_carry_their_caption_for_screen_readers()
    {
        QFETCH(int, window);
        QFETCH(QString, label);
        QFETCH(QString, description);
        auto *result = Find<QLabel>(Open(*m_fixture.windows, Window(window)), label);
        QVERIFY(result);
        QCOMPARE(result->accessibleDescription(), description);
        QCOMPARE(result->text(), QString());
    }

    void drawings_are_shown_and_take_no_focus_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("U-loop") << int(Window::ULoop);
        QTest::newRow("L-bend") << int(Window::LBend);
    }
    void drawings_are_shown_and_take_no_focus()
    {
        QFETCH(int, window);
        QWidget *shown = Open(*m_fixture.windows, Window(window));
        auto *drawing = Find<Drawing>(shown, "Picture1");
        QVERIFY(drawing);
        QVERIFY(drawing->isValid());
        QCOMPARE(drawing->focusPolicy(), Qt::NoFocus);
        // Something black is drawn on the white ground.
        const QImage image = drawing->grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 64;
        QVERIFY(ink);
    }

    // The Z-bend window has no design of its own: it is laid out from its
    // fields, and must be the very window its hand-written table gave.
    void z_bend_window_is_the_one_its_hand_written_table_gave()
    {
        BuiltWindow reference(handwritten_z::kLayout);
        reference.window->show();
        auto *derived = qobject_cast<QMainWindow *>(m_fixture.windows->openCalculation(Shape::ZBend));
        QVERIFY(derived);
        QVERIFY(QTest::qWaitForWindowExposed(derived));
        QVERIFY(QTest::qWaitForWindowExposed(reference.window.get()));

        QCOMPARE(derived->objectName(), reference.window->objectName());
        QCOMPARE(derived->windowTitle(), reference.window->windowTitle());
        QCOMPARE(ClientArea(derived)->size(), ClientArea(reference.window.get())->size());
        const QStringList controls = Controls(reference.window.get());
        // 11 boxes with caption and unit, a note, 4 groups, 3 buttons, the drawing, 4 results and 6 labels of theirs.
        QCOMPARE(controls.size(), 52);
        QCOMPARE(Controls(derived), controls);

        QWidget *first = reference.controls.tabOrder.front();
        QCOMPARE(FocusChain(Find(derived, first->objectName())), FocusChain(first));
        QCOMPARE(Menus(derived), Menus(reference.window.get()));
    }

    // The pitch the Z-bend window follows is the L-bend window's: the
    // L-bend's own fields at it give every control of the L-bend window where
    // that window's table puts it (its menu keeps its own spelling).
    void l_bend_fields_at_the_l_bend_pitch_give_the_l_bend_window()
    {
        const FieldLayout fromFields = LayoutFromFields(Describe(Shape::LBend), LBendPitch());
        BuiltWindow built(fromFields.layout);
        built.window->show();
        QWidget *designed = m_fixture.windows->openCalculation(Shape::LBend);
        QVERIFY(QTest::qWaitForWindowExposed(designed));
        QVERIFY(QTest::qWaitForWindowExposed(built.window.get()));

        QCOMPARE(ClientArea(built.window.get())->size(), ClientArea(designed)->size());
        QCOMPARE(Controls(built.window.get()), Controls(designed));
        QWidget *first = built.controls.tabOrder.front();
        QCOMPARE(FocusChain(first), FocusChain(Find(designed, first->objectName())));
    }

private:
    WindowsFixture m_fixture;
};

DILATANY_UI_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
