// SPDX-License-Identifier: GPL-3.0-or-later
// "Rozsah vyhovujících hodnot": the runs of passing values of one input, the
// same as `dilatany-check --solve` finds for the same texts, grid and
// reserve; an end of a run put into the box; refusals shown in the window.
#include "ui_test_support.h"

#include "cli/checker.h"
#include "core/design/design.h"
#include "files/input_file.h"
#include "ui/design/design_choice.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <sstream>

using namespace dilatany;
using namespace dilatany::ui;
using namespace dilatany::ui::testing;

namespace {

QStringList GridShown(QWidget *owned)
{
    return {Find<QLineEdit>(owned, "od")->text(), Find<QLineEdit>(owned, "do")->text(),
            Find<QLineEdit>(owned, "krok")->text()};
}

/// Sets the grid "FROM:TO:STEP" (blank: the default grid stays) and the
/// reserve, and computes.
void Compute(QWidget *range, const QString &grid, const QString &reserve)
{
    TypeGrid(range, grid);
    Type(Find<QLineEdit>(range, "rezerva"), reserve);
    Find<QPushButton>(range, "vypocitat")->click();
}

QStringList RunsShown(QWidget *range)
{
    QStringList runs;
    auto *list = Find<QListWidget>(range, "useky");
    for (int row = 0; row < list->count(); ++row)
        runs << list->item(row)->text();
    return runs;
}

QString Message(QWidget *owned)
{
    return Find<QLabel>(owned, "zprava")->text();
}

/// The runs `dilatany-check --solve` prints for the texts saved as a file,
/// written as the window writes them ("270 až 3000 mm").
QStringList CheckerRuns(const InputTexts &texts, const InputField &field, const QString &grid, const QString &reserve,
                        const char *criterion = "method")
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("set.dat")).toStdString();
    if (files::WriteInputFile(path, texts, path))
        return {"<cannot write>"};
    const std::string key(QuantityKey(field.quantity));
    std::vector<std::string> args{texts.shape == Shape::ULoop ? "u" : "l", "--solve",
                                  grid.isEmpty() ? key : key + "=" + grid.toStdString()};
    if (!reserve.isEmpty())
        args.insert(args.end(), {"--reserve", reserve.toStdString()});
    args.insert(args.end(), {"--criterion", criterion});
    args.push_back(path);
    std::istringstream in;
    std::ostringstream out, err;
    cli::RunChecker(args, in, out, err);
    const QString runs = QString::fromStdString(out.str()).trimmed().section(QLatin1Char('\t'), 2);
    if (runs == QLatin1String("-"))
        return {};
    const QString unit = QString::fromUtf8(field.unit.data(), qsizetype(field.unit.size())).remove('[').remove(']');
    QStringList shown;
    for (const QString &run : runs.split(QLatin1Char(','))) {
        const QString first = run.section(QStringLiteral(".."), 0, 0), last = run.section(QStringLiteral(".."), 1);
        shown << (first == last ? first : first + QStringLiteral(" až ") + last) + QLatin1Char(' ') + unit;
    }
    return shown;
}

const InputField &Input(Shape shape, const char *key)
{
    return *FindFieldByKey(shape, key);
}

} // namespace

class TestRangeWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.init(); }
    void cleanup() { m_fixture.cleanup(); }

    void the_inputs_are_listed_by_caption_in_tab_order_with_the_default_grid()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        QWidget *range = OpenOwned(window, "rozsah");
        auto *combo = Find<QComboBox>(range, "vstup");
        QStringList captions;
        for (int i = 0; i < combo->count(); ++i)
            captions << combo->itemText(i);
        // Text1(8), 9, 10, 12, 13, 14, 0, 1, 2, 3, 4, 5: the order Tab visits them.
        QCOMPARE(captions,
                 QStringList({"Vzdálenost pevných bodů", "Délka L3", "Délka L2", "Poloměr ohybu dilatanu R",
                              "Tloušťka stěny potrubí", "Vnější průmer potrubí", "Součinitel teplotní roztažnosti",
                              "Modul pružnosti", "Pevnost", "Teplota vody", "Teplota montáže", "Délka L1"}));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(GridShown(range), QStringList({"0", "120", "0.2"}));

        ChooseInput(range, Input(Shape::ULoop, "L2"));
        QCOMPARE(GridShown(range), QStringList({"0", "3000", "10"}));
        QCOMPARE(Find<QLabel>(range, "odJednotka")->text(), QString("mm"));
        QCOMPARE(RunsShown(range), QStringList({"270 až 3000 mm"}));
        QCOMPARE(Find<QLabel>(range, "vlastni")->text(), QString("Hodnota v poli „Délka L2“: 1500 mm – vyhovuje."));
    }

    void the_runs_are_those_of_the_checker_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("reserve");
        QTest::addColumn<QStringList>("box"); // index and text of a changed box, if any
        QTest::newRow("U-loop L2, default grid") << int(Shape::ULoop) << "L2"
                                                 << ""
                                                 << "" << QStringList();
        QTest::newRow("U-loop L2, reserve 30") << int(Shape::ULoop) << "L2"
                                               << "0:3000:10"
                                               << "30" << QStringList();
        QTest::newRow("U-loop L2, reserve 50.5, fine grid") << int(Shape::ULoop) << "L2"
                                                            << "100:2500:0.5"
                                                            << "50.5" << QStringList();
        QTest::newRow("U-loop strength, reserve 20") << int(Shape::ULoop) << "f"
                                                     << "0:60:0.25"
                                                     << "20" << QStringList();
        QTest::newRow("U-loop radius, nothing passes at reserve 99") << int(Shape::ULoop) << "R"
                                                                     << "0:400:1"
                                                                     << "99" << QStringList();
        QTest::newRow("U-loop distance of the fixed points, steel") << int(Shape::ULoop) << "Lf"
                                                                    << ""
                                                                    << "" << QStringList({"1", "210000"});
        QTest::newRow("L-bend L2, default grid") << int(Shape::LBend) << "L2"
                                                 << ""
                                                 << "" << QStringList();
        QTest::newRow("L-bend L2, reserve 10") << int(Shape::LBend) << "L2"
                                               << "0:20:0.01"
                                               << "10" << QStringList();
        QTest::newRow("L-bend water temperature, negative values") << int(Shape::LBend) << "tw"
                                                                   << "-200:200:1"
                                                                   << "" << QStringList();
        QTest::newRow("L-bend diameter, a grid of one value") << int(Shape::LBend) << "D"
                                                              << "159:159:1"
                                                              << "" << QStringList();
    }
    void the_runs_are_those_of_the_checker()
    {
        QFETCH(int, shape);
        QFETCH(QString, key);
        QFETCH(QString, grid);
        QFETCH(QString, reserve);
        QFETCH(QStringList, box);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape(shape));
        if (!box.isEmpty())
            window->setInputText(box[0].toInt(), box[1]);
        const InputField &field = Input(Shape(shape), key.toLatin1().constData());
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, field);
        Compute(range, grid, reserve);
        QCOMPARE(Message(range).isEmpty() || Message(range) == QString("Žádná hodnota mřížky nevyhovuje."), true);
        const QStringList expected = CheckerRuns(Boxes(window), field, grid, reserve);
        QCOMPARE(RunsShown(range), expected);
        if (expected.isEmpty())
            QCOMPARE(Message(range), QString("Žádná hodnota mřížky nevyhovuje."));

        // And the same positions as the engine's own runs.
        const DesignAnswer &answer = window->designChoice().answer();
        const auto engine = design::PassingRuns(Boxes(window), field, *answer.grid, answer.reserve);
        QVERIFY(answer.answer.runs == engine);
    }

    void an_end_of_a_run_goes_into_the_box_and_blanks_what_an_edit_blanks_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("blanked");
        QTest::newRow("U-loop, first value") << int(Shape::ULoop) << "vlozitZacatek"
                                             << "270"
                                             << "Label3(0)";
        QTest::newRow("U-loop, last value") << int(Shape::ULoop) << "vlozitKonec"
                                            << "3000"
                                            << "Label3(0)";
        QTest::newRow("L-bend, first value") << int(Shape::LBend) << "vlozitZacatek"
                                             << "2.78"
                                             << "Label2(1)";
        QTest::newRow("L-bend, last value") << int(Shape::LBend) << "vlozitKonec"
                                            << "10"
                                            << "Label2(1)";
    }
    void an_end_of_a_run_goes_into_the_box_and_blanks_what_an_edit_blanks()
    {
        QFETCH(int, shape);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, blanked);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape(shape));
        QVERIFY(Click(window, "Command1"));
        const QStringList results = Results(window);
        QVERIFY(!results.contains(QString()));
        QWidget *range = OpenOwned(window, "rozsah");
        const InputField &l2 = Input(Shape(shape), "L2");
        ChooseInput(range, l2);
        QVERIFY(Click(range, button));

        QCOMPARE(QString::fromStdString(Boxes(window)[l2.index]), text);
        InputTexts expected = DefaultTexts(Shape(shape));
        expected[l2.index] = text.toStdString();
        QCOMPARE(Boxes(window), expected);
        // The one label an edit blanks is blank; no check ran.
        const QString prefix = blanked.left(6);
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("%1(%2)").arg(prefix).arg(i);
            QCOMPARE(Find<QLabel>(window, name)->text(), name == blanked ? QString() : results[i]);
        }
        QVERIFY(Find<QLabel>(range, "zastarale")->isVisible());
    }

    // The runs are those of the governing criterion, and a new criterion
    // recomputes them at once; "Vložit začátek do pole" puts in its start.
    void the_runs_follow_the_criterion_and_its_start_goes_into_the_box()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, Input(Shape::ULoop, "L2"));
        QCOMPARE(RunsShown(range), QStringList({"270 až 3000 mm"}));
        Find<QAction>(window, "kriteriumNosniky")->trigger();
        QCOMPARE(RunsShown(range), CheckerRuns(Boxes(window), Input(Shape::ULoop, "L2"), "0:3000:10", "", "beam"));
        QCOMPARE(RunsShown(range), QStringList({"1290 až 3000 mm"}));
        Find<QListWidget>(range, "useky")->actions()[0]->trigger();
        QCOMPARE(QString::fromStdString(Boxes(window)[Input(Shape::ULoop, "L2").index]), QString("1290"));
    }

    void the_lists_context_menu_puts_an_end_into_the_box_too()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, Input(Shape::ULoop, "L2"));
        auto *list = Find<QListWidget>(range, "useky");
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction *> actions = list->actions();
        QCOMPARE(actions.size(), 2);
        actions[1]->trigger();
        QCOMPARE(QString::fromStdString(Boxes(window)[Input(Shape::ULoop, "L2").index]), QString("3000"));
        actions[0]->trigger();
        QCOMPARE(QString::fromStdString(Boxes(window)[Input(Shape::ULoop, "L2").index]), QString("270"));
    }

    void refusals_are_shown_in_the_window_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("reserve");
        QTest::addColumn<QStringList>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a decimal")
            << "0:3e3:10"
            << "" << QStringList()
            << "Mřížka „0:3e3:10“: OD, DO a KROK musí být desetinná čísla s tečkou, bez exponentu (např. 0:3000:10).";
        QTest::newRow("step 0") << "0:3000:0"
                                << "" << QStringList() << "Mřížka „0:3000:0“: KROK musí být větší než 0.";
        QTest::newRow("to below from") << "10:0:1"
                                       << "" << QStringList() << "Mřížka „10:0:1“: DO nesmí být menší než OD.";
        QTest::newRow("too many values") << "0:1000000:0.5"
                                         << "" << QStringList()
                                         << "Mřížka „0:1000000:0.5“: mřížka má více než 1 000 000 hodnot.";
        QTest::newRow("reserve with a comma") << ""
                                              << "12,5" << QStringList() << "Rezerva „12,5“ není desetinné číslo.";
        QTest::newRow("reserve of 18 digits") << ""
                                              << "1.23456789012345678" << QStringList()
                                              << "Rezerva „1.23456789012345678“ má více než 17 platných číslic.";
        QTest::newRow("another box holds no number")
            << ""
            << "" << QStringList({"1", "hodně"}) << "Tyto údaje nejsou čísla: Modul pružnosti";
    }
    void refusals_are_shown_in_the_window()
    {
        QFETCH(QString, grid);
        QFETCH(QString, reserve);
        QFETCH(QStringList, box);
        QFETCH(QString, message);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        if (!box.isEmpty())
            window->setInputText(box[0].toInt(), box[1]);
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, Input(Shape::ULoop, "L2"));
        Compute(range, grid, reserve);
        QCOMPARE(Message(range), message);
        QCOMPARE(RunsShown(range), QStringList());
        QVERIFY(!Find<QPushButton>(range, "vlozitZacatek")->isEnabled());
        QVERIFY(!Find<QPushButton>(range, "vlozitKonec")->isEnabled());
        QVERIFY(Find<QLabel>(range, "vlastni")->text().isEmpty());
    }

    void a_box_without_a_number_has_no_default_grid_but_a_grid_can_be_typed()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        window->setInputText(Input(Shape::LBend, "L2").index, QStringLiteral("dlouhá"));
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, Input(Shape::LBend, "L2"));
        QCOMPARE(GridShown(range), QStringList({"", "", ""}));
        QCOMPARE(Message(range), QString("Výchozí mřížku pro „Délka L2“ nelze určit: „dlouhá“ není číslo."));
        Compute(range, "0:10:0.5", "");
        QCOMPARE(RunsShown(range), CheckerRuns(Boxes(window), Input(Shape::LBend, "L2"), "0:10:0.5", ""));
        QVERIFY(Find<QLabel>(range, "vlastni")->text().endsWith(QStringLiteral("– nevyhovuje.")));
    }

    void the_choice_is_shared_with_the_chart_window()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, Input(Shape::ULoop, "L1"));
        Type(Find<QLineEdit>(range, "krok"), QStringLiteral("5"));
        QWidget *chart = OpenOwned(window, "prubeh");
        QCOMPARE(Find<QComboBox>(chart, "vstup")->currentText(), QString("Délka L1"));
        QCOMPARE(GridShown(chart), GridShown(range));
        QCOMPARE(GridShown(chart)[2], QString("5"));

        // Both open: one sweep gathered the runs and the chart.
        const DesignAnswer &answer = window->designChoice().answer();
        QVERIFY(answer.gathered.runs && answer.gathered.chart);
        QCOMPARE(answer.grid->size(), std::size_t(401));

        ChooseInput(chart, Input(Shape::ULoop, "D"));
        QCOMPARE(Find<QComboBox>(range, "vstup")->currentText(), QString("Vnější průmer potrubí"));
        QCOMPARE(GridShown(range), QStringList({"0", "318", "1"}));
        Type(Find<QLineEdit>(chart, "do"), QStringLiteral("200"));
        QCOMPARE(GridShown(range)[1], QString("200"));
        Find<QPushButton>(chart, "vypocitat")->click();
        QCOMPARE(RunsShown(range), CheckerRuns(Boxes(window), Input(Shape::ULoop, "D"), "0:200:1", ""));
    }

    void a_calculation_computes_the_runs_again()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, Input(Shape::ULoop, "L2"));
        const QStringList before = RunsShown(range);
        window->setInputText(Input(Shape::ULoop, "f").index, QStringLiteral("40"));
        QVERIFY(Find<QLabel>(range, "zastarale")->isVisible());
        QCOMPARE(RunsShown(range), before);
        QVERIFY(Click(window, "Command1"));
        QVERIFY(!Find<QLabel>(range, "zastarale")->isVisible());
        QCOMPARE(RunsShown(range), CheckerRuns(Boxes(window), Input(Shape::ULoop, "L2"), "0:3000:10", ""));
        QVERIFY(RunsShown(range) != before);
    }

private:
    WindowsFixture m_fixture;
};

DILATANY_UI_TEST_MAIN(TestRangeWindow)
#include "tst_range_window.moc"
