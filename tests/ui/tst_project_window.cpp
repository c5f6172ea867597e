// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Projekt" with real project and data files and scripted dialogs:
// its rows and their verdicts, the block, open and save, import and export,
// the rows' calculation windows, the loads table and the sheet.
#include "ui_test_support.h"

#include "core/project.h"
#include "files/input_file.h"
#include "files/project_file.h"
#include "tests/riser_fixture.h"
#include "ui/catalogue/pipe_choice.h"
#include "ui/controls.h"
#include "ui/project/project_window.h"
#include "ui/sheet/protocol_window.h"
#include "ui/sheet/remembered_block.h"
#include "ui/windows/form1.h"
#include "views/loads_table.h"
#include "views/project_table.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <variant>

using namespace dilatany;
using namespace dilatany::ui;
using namespace dilatany::ui::testing;

namespace {

/// The box texts of examples/u-steel.dat: the U-loop's defaults in steel.
InputTexts Steel()
{
    InputTexts texts = DefaultTexts(Shape::ULoop);
    texts[0] = "0.000012";
    texts[1] = "210000";
    texts[2] = "235";
    return texts;
}

Compensator Row(const char *mark, InputTexts texts)
{
    Compensator compensator;
    compensator.mark = mark;
    compensator.texts = std::move(texts);
    return compensator;
}

/// A building of two U-loops judged by the stricter check (the example
/// files' sets): the default set passes (beam theory's reserve of 14 % decides), the steel set fails by
/// beam theory (-80 %) while the method passes it.
Project TwoLoops()
{
    Project project;
    project.block.stavba = "Teplovod Žižkov – větev 3";
    project.block.zakazka = "Z-2026/017";
    project.block.vypracoval = "Ing. Jana Dvořáková";
    project.block.datum = "11. 12. 2026";
    project.criterion = Criterion::Stricter;
    project.compensators = {Row("K1", DefaultTexts(Shape::ULoop)), Row("K2", Steel())};
    return project;
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Cell(ProjectWindow *window, int row, views::ProjectColumn column)
{
    auto *table = Find<QTableWidget>(window, QStringLiteral("kompenzatory"));
    const QTableWidgetItem *item = table ? table->item(row, int(column)) : nullptr;
    return item ? item->text() : QStringLiteral("<no cell>");
}

QColor CellColour(ProjectWindow *window, int row, views::ProjectColumn column)
{
    return Find<QTableWidget>(window, QStringLiteral("kompenzatory"))->item(row, int(column))->foreground().color();
}

int RowCount(ProjectWindow *window)
{
    return Find<QTableWidget>(window, QStringLiteral("kompenzatory"))->rowCount();
}

QString BlockField(ProjectWindow *window, const char *name)
{
    auto *edit = Find<QLineEdit>(window, QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<no field>");
}

} // namespace

class TestProjectWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture.init();
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
    }
    void cleanup()
    {
        m_fixture.cleanup();
        m_temp.reset();
    }

    void the_main_windows_button_opens_the_project_window_in_its_place()
    {
        QWidget *main = m_fixture.windows->openMain();
        auto *button = Find<QPushButton>(main, QStringLiteral("Command4"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Projekt"));
        QVERIFY(Click(main, QStringLiteral("Command4")));
        QTRY_COMPARE(VisibleWindows(), QStringList{QStringLiteral("projekt")});
        QCOMPARE(FindWindow(QStringLiteral("projekt"))->windowTitle(), QStringLiteral("Projekt – nový[*]"));
    }

    void an_opened_project_shows_its_rows_with_their_verdicts()
    {
        const QString path = writeProject(TwoLoops(), QStringLiteral("dum.dilatany"));
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(path));

        QCOMPARE(RowCount(window), 2);
        using C = views::ProjectColumn;
        const QStringList first = {Cell(window, 0, C::Mark),        Cell(window, 0, C::Shape),
                                   Cell(window, 0, C::Allowable),   Cell(window, 0, C::Stress),
                                   Cell(window, 0, C::Reserve),     Cell(window, 0, C::Verdict),
                                   Cell(window, 0, C::OtherVerdict)};
        QCOMPARE(first, QStringList({"K1", "U", "20.00", "17.20", "14", "Vyhovuje", "Vyhovuje"}));
        const QStringList second = {Cell(window, 1, C::Mark),        Cell(window, 1, C::Shape),
                                    Cell(window, 1, C::Allowable),   Cell(window, 1, C::Stress),
                                    Cell(window, 1, C::Reserve),     Cell(window, 1, C::Verdict),
                                    Cell(window, 1, C::OtherVerdict)};
        QCOMPARE(second, QStringList({"K2", "U", "174.07", "314.04", "-80", "!!! Nevyhovuje !!!", "Vyhovuje"}));
        QVERIFY(Cell(window, 0, C::DiameterAndWall).contains(QStringLiteral(" × ")));
        QVERIFY(!Cell(window, 0, C::Loads).isEmpty());

        // The failing row stands out in red, every cell of it; the other does not.
        for (int c = 0; c < int(views::kProjectColumns); ++c) {
            QCOMPARE(CellColour(window, 1, C(c)), QColor(255, 0, 0));
            QVERIFY(CellColour(window, 0, C(c)) != QColor(255, 0, 0));
        }
        QCOMPARE(window->windowTitle(), QStringLiteral("Projekt – dum.dilatany[*]"));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(Find<QComboBox>(window, QStringLiteral("kriterium"))->currentText(),
                 QStringLiteral("přísnější z obou"));
    }

    void a_new_criterion_checks_every_row_again()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        auto *criterion = Find<QComboBox>(window, QStringLiteral("kriterium"));
        criterion->setCurrentIndex(criterion->findText(QStringLiteral("metoda programu")));

        using C = views::ProjectColumn;
        QCOMPARE(Cell(window, 1, C::Stress), QStringLiteral("97.25"));
        QCOMPARE(Cell(window, 1, C::Reserve), QStringLiteral("44"));
        QCOMPARE(Cell(window, 1, C::Verdict), QStringLiteral("Vyhovuje"));
        QCOMPARE(Cell(window, 1, C::OtherVerdict), QStringLiteral("!!! Nevyhovuje !!!"));
        QVERIFY(CellColour(window, 1, C::Verdict) != QColor(255, 0, 0));
        QCOMPARE(window->project().criterion, Criterion::Method);
        QVERIFY(window->isWindowModified());
        closeWithoutSaving(window);
    }

    void a_row_that_cannot_be_checked_says_why_and_stands_out()
    {
        Project project = TwoLoops();
        project.compensators[0].texts[14] = "abc"; // D is no number
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(project, QStringLiteral("dum.dilatany"))));
        using C = views::ProjectColumn;
        QCOMPARE(Cell(window, 0, C::Verdict), QStringLiteral("Chybný údaj"));
        QCOMPARE(Cell(window, 0, C::Stress), QString());
        QCOMPARE(CellColour(window, 0, C::Mark), QColor(255, 0, 0));
        auto *table = Find<QTableWidget>(window, QStringLiteral("kompenzatory"));
        const QString why = table->item(0, int(C::Verdict))->toolTip();
        QVERIFY2(why == QStringLiteral("Tyto údaje nejsou čísla: Vnější průmer potrubí"), qPrintable(why));
    }

    // A PP-R riser whose short leg fails the makers' rule while its check
    // passes: under "přísnější z obou" its row fails, red, the reason in the
    // verdict's tooltip; under the method it passes, the figures the same.
    void a_row_whose_leg_fails_the_makers_rule_fails_under_stricter_and_says_why()
    {
        Compensator riser = Row("S1", fixtures::RiserTexts());
        riser.choice.material = "ppr";
        riser.choice.maker = "valrom";
        Project project = TwoLoops();
        project.compensators = {riser};
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(project, QStringLiteral("stoupacka.dilatany"))));

        using C = views::ProjectColumn;
        auto *table = Find<QTableWidget>(window, QStringLiteral("kompenzatory"));
        QCOMPARE(Cell(window, 0, C::Verdict), QStringLiteral("!!! Nevyhovuje !!!"));
        QCOMPARE(Cell(window, 0, C::Stress), QStringLiteral("3.07"));
        QCOMPARE(CellColour(window, 0, C::Verdict), QColor(255, 0, 0));
        const QString why = table->item(0, int(C::Verdict))->toolTip();
        QVERIFY2(why.startsWith(QStringLiteral("Nevyhovuje podle pravidla výrobců (Valrom, C = 30)")), qPrintable(why));

        auto *criterion = Find<QComboBox>(window, QStringLiteral("kriterium"));
        criterion->setCurrentIndex(criterion->findText(QStringLiteral("metoda programu")));
        QCOMPARE(Cell(window, 0, C::Verdict), QStringLiteral("Vyhovuje"));
        QCOMPARE(Cell(window, 0, C::Stress), QStringLiteral("3.07"));
        QVERIFY(CellColour(window, 0, C::Verdict) != QColor(255, 0, 0));
        QVERIFY(table->item(0, int(C::Verdict))->toolTip().isEmpty());
        closeWithoutSaving(window);
    }

    void an_opened_project_keeps_its_block_and_a_new_one_starts_from_the_one_typed_last()
    {
        ProjectBlock remembered;
        remembered.stavba = "Stavba typovaná naposledy";
        remembered.vypracoval = "Ing. Petr Říha";
        RememberBlock(remembered);

        ProjectWindow *window = m_fixture.windows->openProject();
        QCOMPARE(BlockField(window, "stavba"), QStringLiteral("Stavba typovaná naposledy"));
        QCOMPARE(BlockField(window, "vypracoval"), QStringLiteral("Ing. Petr Říha"));
        QCOMPARE(BlockField(window, "datum"), Today());
        QVERIFY(!Find<QLineEdit>(window, QStringLiteral("oznaceni"))); // each row has its mark

        Project opened = TwoLoops();
        opened.block.vypracoval.clear(); // an empty field stays empty
        QVERIFY(window->openFile(writeProject(opened, QStringLiteral("dum.dilatany"))));
        QCOMPARE(BlockField(window, "stavba"), QStringLiteral("Teplovod Žižkov – větev 3"));
        QCOMPARE(BlockField(window, "vypracoval"), QString());
        QCOMPARE(BlockField(window, "datum"), QStringLiteral("11. 12. 2026"));
        QCOMPARE(window->project().block, opened.block);
    }

    void editing_the_block_in_place_changes_the_project_and_closing_asks()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        Find<QLineEdit>(window, QStringLiteral("objekt"))->setText(QStringLiteral("Předávací stanice"));
        QCOMPARE(window->project().block.objekt, std::string("Předávací stanice"));
        QVERIFY(window->isWindowModified());
        // What was typed is the block a new project starts from.
        QCOMPARE(RememberedBlock().objekt, std::string("Předávací stanice"));

        m_fixture.dialogs.answerYesNo(false);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(m_fixture.dialogs.calls().last().kind, DialogKind::Question);
        QVERIFY(m_fixture.dialogs.calls().last().text.contains(QStringLiteral("nejsou uloženy")));

        // Typed back as it was, nothing is left to save: no question.
        Type(Find<QLineEdit>(window, QStringLiteral("objekt")), QString());
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->close());
    }

    void saving_writes_a_file_that_opens_to_the_same_project_and_the_same_bytes()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        Type(Find<QLineEdit>(window, QStringLiteral("revize")), QStringLiteral("B"));
        QVERIFY(Click(window, QStringLiteral("novyL")));
        const Project edited = window->project();

        const QString saved = m_temp->filePath(QStringLiteral("ulozeny"));
        m_fixture.dialogs.answerSaveFile(saved + QStringLiteral(".dilatany"));
        triggerAction(window, QStringLiteral("ulozitJako"));
        const FileDialogRequest request = m_fixture.dialogs.calls().last().request;
        QCOMPARE(request.directory, m_temp->path()); // the project's folder
        QCOMPARE(request.defaultSuffix, QStringLiteral("dilatany"));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->windowTitle(), QStringLiteral("Projekt – ulozeny.dilatany[*]"));

        QVERIFY(window->openFile(saved + QStringLiteral(".dilatany")));
        QCOMPARE(window->project(), edited);
        // "Uložit" writes to the file opened, the same bytes again.
        const QByteArray first = ReadAll(saved + QStringLiteral(".dilatany"));
        QVERIFY(QFile::remove(saved + QStringLiteral(".dilatany")));
        triggerAction(window, QStringLiteral("ulozit"));
        QCOMPARE(ReadAll(saved + QStringLiteral(".dilatany")), first);
    }

    void a_file_that_cannot_be_read_is_refused_and_the_project_shown_stays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{\"kompenzatory\": [");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("a data file") << QByteArray("\"0.000012\"\r\n\"200000\"\r\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4);
    }
    void a_file_that_cannot_be_read_is_refused_and_the_project_shown_stays()
    {
        QFETCH(QByteArray, bytes);
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        Find<QLineEdit>(window, QStringLiteral("objekt"))->setText(QStringLiteral("rozepsaný"));
        const Project before = window->project();
        const QString title = window->windowTitle();

        const QString bad = m_temp->filePath(QStringLiteral("spatny.dilatany"));
        QVERIFY(WriteAll(bad, bytes));
        m_fixture.dialogs.answerYesNo(true); // leave the unsaved changes
        m_fixture.dialogs.expectMessage();
        QVERIFY(!window->openFile(bad));
        const DialogCall message = m_fixture.dialogs.calls().last();
        QCOMPARE(message.kind, DialogKind::Message);
        QVERIFY2(message.text.contains(QStringLiteral("spatny.dilatany")), qPrintable(message.text));

        QCOMPARE(window->project(), before);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(*window->fileName(), m_temp->filePath(QStringLiteral("dum.dilatany")));
        QCOMPARE(RowCount(window), 2);
        QCOMPARE(BlockField(window, "objekt"), QStringLiteral("rozepsaný"));
        closeWithoutSaving(window);
    }

    void new_duplicate_and_remove_keep_the_rows_and_their_marks()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(Click(window, QStringLiteral("novyU")));
        QVERIFY(Click(window, QStringLiteral("novyZ")));
        QCOMPARE(RowCount(window), 2);
        using C = views::ProjectColumn;
        QCOMPARE(Cell(window, 0, C::Mark) + Cell(window, 0, C::Shape), QStringLiteral("K1U"));
        QCOMPARE(Cell(window, 1, C::Mark) + Cell(window, 1, C::Shape), QStringLiteral("K2Z"));
        // A new row holds the texts its window starts with, and is checked.
        QCOMPARE(Cell(window, 0, C::Verdict), QStringLiteral("Vyhovuje"));
        QCOMPARE(Cell(window, 0, C::DiameterAndWall), QStringLiteral("159 × 4.5"));

        // Each new row opens in its calculation window, to be typed at once.
        QVERIFY(window->rowWindow(0));
        QCOMPARE(window->rowWindow(1)->windowTitle(), QStringLiteral("Dilatan Z – K2"));

        window->selectRow(0);
        QVERIFY(Click(window, QStringLiteral("duplikovat")));
        QCOMPARE(RowCount(window), 3);
        QCOMPARE(window->currentRow(), 1);
        QCOMPARE(window->rowWindow(1)->windowTitle(), QStringLiteral("Dilatan U – K3"));
        QCOMPARE(window->project().compensators[1].mark, std::string("K3"));
        QCOMPARE(window->project().compensators[1].texts, window->project().compensators[0].texts);

        window->selectRow(0);
        QVERIFY(Click(window, QStringLiteral("odebrat")));
        QCOMPARE(RowCount(window), 2);
        QCOMPARE(Cell(window, 0, C::Mark), QStringLiteral("K3"));
        QCOMPARE(Cell(window, 1, C::Mark), QStringLiteral("K2"));
        QVERIFY(window->isWindowModified());
        closeWithoutSaving(window);
    }

    void a_new_row_takes_the_next_free_mark_data()
    {
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("next");
        QTest::newRow("after the highest number") << QStringList({"K1", "K3"}) << "K4";
        QTest::newRow("other marks left aside") << QStringList({"K-sever", "K02", "A7"}) << "K3";
        QTest::newRow("a number too long to count") << QStringList({"K99999999999999999999", "K2"}) << "K3";
        QTest::newRow("a number too large to add to") << QStringList({"K9223372036854775807"}) << "K1";
    }
    void a_new_row_takes_the_next_free_mark()
    {
        QFETCH(QStringList, marks);
        QFETCH(QString, next);
        Project project;
        for (const QString &mark : marks)
            project.compensators.push_back(Row(mark.toUtf8().constData(), DefaultTexts(Shape::LBend)));
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(project, QStringLiteral("znacky.dilatany"))));
        QVERIFY(Click(window, QStringLiteral("novyU")));
        QCOMPARE(QString::fromStdString(window->project().compensators.back().mark), next);
        closeWithoutSaving(window);
    }

    void a_mark_is_edited_in_its_cell_and_stays_the_compensators_own_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark"); // empty: refused, the mark stays K1
        QTest::newRow("a new mark") << "K-sever"
                                    << "K-sever";
        QTest::newRow("the other row's mark is refused") << "K2"
                                                         << "";
        QTest::newRow("an empty mark is refused") << ""
                                                  << "";
        QTest::newRow("blanks are refused") << " \t"
                                            << "";
    }
    void a_mark_is_edited_in_its_cell_and_stays_the_compensators_own()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mark);
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(Click(window, QStringLiteral("novyL")));
        QVERIFY(Click(window, QStringLiteral("novyU")));
        auto *table = Find<QTableWidget>(window, QStringLiteral("kompenzatory"));
        if (mark.isEmpty())
            m_fixture.dialogs.expectMessage();
        table->item(0, int(views::ProjectColumn::Mark))->setText(typed);
        const QString expected = mark.isEmpty() ? QStringLiteral("K1") : mark;
        QCOMPARE(QString::fromStdString(window->project().compensators[0].mark), expected);
        QCOMPARE(Cell(window, 0, views::ProjectColumn::Mark), expected);
        QCOMPARE(window->rowWindow(0)->windowTitle(), QStringLiteral("Dilatan L – ") + expected);
        closeWithoutSaving(window);
    }

    void importing_data_files_adds_a_row_each_marked_by_its_name()
    {
        const QString u = m_temp->filePath(QStringLiteral("K7.dat"));
        const QString l = m_temp->filePath(QStringLiteral("K8 sever.dat"));
        const QString shortFile = m_temp->filePath(QStringLiteral("K9.dat"));
        QVERIFY(!files::WriteInputFile(ToPath(u), Steel(), "K7.dat"));
        QVERIFY(!files::WriteInputFile(ToPath(l), DefaultTexts(Shape::LBend), "K8.dat"));
        QVERIFY(WriteAll(shortFile, "\"1\"\r\n\"2\"\r\n\"3\"\r\n"));

        ProjectWindow *window = m_fixture.windows->openProject();
        m_fixture.dialogs.answerOpenFiles({u, shortFile, l});
        m_fixture.dialogs.expectMessage();
        triggerAction(window, QStringLiteral("importovat"));

        QCOMPARE(RowCount(window), 2);
        const Project &project = window->project();
        QCOMPARE(project.compensators[0].mark, std::string("K7"));
        QCOMPARE(project.compensators[0].texts, Steel());
        QCOMPARE(project.compensators[1].mark, std::string("K8 sever"));
        QCOMPARE(project.compensators[1].texts, DefaultTexts(Shape::LBend));
        QCOMPARE(Cell(window, 1, views::ProjectColumn::Shape), QStringLiteral("L"));
        // A file imported again gets a mark of its own.
        window->importDataFiles({u});
        QCOMPARE(project.compensators.at(2).mark, std::string("K7 (2)"));
        // The file no shape has is named, with the numbers of lines that would do.
        const DialogCall message = m_fixture.dialogs.calls().last();
        QCOMPARE(message.kind, DialogKind::Message);
        QVERIFY2(message.text.contains(QStringLiteral("K9.dat")), qPrintable(message.text));
        QVERIFY2(message.text.contains(QStringLiteral("U 12, L 10, Z 11")), qPrintable(message.text));
        closeWithoutSaving(window);
    }

    void a_row_exported_as_a_data_file_reads_back_to_its_texts()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        window->selectRow(1);
        const QString path = m_temp->filePath(QStringLiteral("K2.dat"));
        m_fixture.dialogs.answerSaveFile(path);
        triggerAction(window, QStringLiteral("exportovat"));
        QCOMPARE(m_fixture.dialogs.calls().last().request.fileName, QStringLiteral("K2.dat"));
        const auto read = files::ReadInputFile(ToPath(path), Shape::ULoop, "K2.dat");
        QVERIFY(std::holds_alternative<InputTexts>(read));
        QCOMPARE(std::get<InputTexts>(read), window->project().compensators[1].texts);

        // Never over the project's own file.
        m_fixture.dialogs.answerSaveFile(*window->fileName());
        m_fixture.dialogs.expectMessage();
        const QByteArray project = ReadAll(*window->fileName());
        triggerAction(window, QStringLiteral("exportovat"));
        QCOMPARE(ReadAll(*window->fileName()), project);
    }

    void a_row_opens_in_its_calculation_window_and_its_calculation_comes_back_to_the_row()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        window->selectRow(1);
        QVERIFY(Click(window, QStringLiteral("vypocet")));
        CalculationWindow *row = window->rowWindow(1);
        QVERIFY(row);
        QCOMPARE(row->windowTitle(), QStringLiteral("Dilatan U – K2"));
        QCOMPARE(Boxes(row), window->project().compensators[1].texts);

        // The wall of 6 mm: the row is checked with the new texts on "Výpočet", not before.
        Type(Find<QLineEdit>(row, QStringLiteral("Text1(13)")), QStringLiteral("6"));
        QCOMPARE(window->project().compensators[1].texts, TwoLoops().compensators[1].texts);
        QVERIFY(Click(row, QStringLiteral("Command1")));
        QCOMPARE(window->project().compensators[1].texts[13], std::string("6"));
        QVERIFY(Cell(window, 1, views::ProjectColumn::DiameterAndWall).endsWith(QStringLiteral(" × 6")));
        QVERIFY(window->isWindowModified());

        // The window judges by the project's criterion (the stricter
        // check), not by the user's (the method), as the row does.
        QCOMPARE(window->project().criterion, Criterion::Stricter);
        QCOMPARE(m_fixture.windows->criterion().value(), Criterion::Method);
        using C = views::ProjectColumn;
        QCOMPARE(Results(row), QStringList({Cell(window, 1, C::Allowable), Cell(window, 1, C::Stress),
                                            Cell(window, 1, C::Reserve), Cell(window, 1, C::Verdict)}));
        QCOMPARE(Results(row).last(), QStringLiteral("!!! Nevyhovuje !!!"));
        const CheckRecord byMethod = ComputeCheck(window->project().compensators[1].texts, Criterion::Method);
        QVERIFY(byMethod.judgement.governing.result && !byMethod.judgement.governing.result->fails);
        auto *stricter = row->findChild<QAction *>(QStringLiteral("kriteriumPrisnejsi"));
        QVERIFY(stricter->isChecked());
        QVERIFY(!stricter->isEnabled());
        // A new criterion of the project greys the window's results.
        auto *criterion = Find<QComboBox>(window, QStringLiteral("kriterium"));
        criterion->setCurrentIndex(criterion->findText(QStringLiteral("metoda programu")));
        QVERIFY(row->resultsStale());
        QVERIFY(row->findChild<QAction *>(QStringLiteral("kriteriumMetoda"))->isChecked());

        // A second open raises the same window; a new mark renames it.
        QCOMPARE(window->openRow(1), row);
        Find<QTableWidget>(window, QStringLiteral("kompenzatory"))
            ->item(1, int(views::ProjectColumn::Mark))
            ->setText(QStringLiteral("K2a"));
        QCOMPARE(row->windowTitle(), QStringLiteral("Dilatan U – K2a"));

        // Its sheet carries the project's block with the row's mark.
        row->openProtocol();
        auto *form = row->findChild<ProtocolWindow *>();
        QVERIFY(form);
        ProjectBlock expected = window->project().block;
        expected.oznaceni = "K2a";
        QCOMPARE(form->projectBlock(), expected);
        form->close();

        // Removing the row closes its window.
        QPointer<CalculationWindow> watched = row;
        window->removeRow(1);
        QTRY_VERIFY(!watched || watched->isHidden());
        closeWithoutSaving(window);
    }

    void a_rows_pipe_and_material_go_to_its_window_and_come_back_as_far_as_they_fill_its_boxes()
    {
        // The riser: PP-R S 3,2 / PN 16, 40 × 5,5, its boxes as the dialog filled them.
        const PipeChoice riser{"ppr-s32", "40x5.5", "ppr", "", false};
        InputTexts texts = DefaultTexts(Shape::LBend);
        for (const auto &[index, text] : FilledTexts(m_fixture.windows->catalogue(), riser, Shape::LBend, 90))
            texts[index] = text;
        Project project;
        project.compensators = {Row("S1", texts)};
        project.compensators[0].choice = riser;
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(project, QStringLiteral("stoupacka.dilatany"))));
        QCOMPARE(window->project().compensators[0].choice, riser);

        CalculationWindow *row = window->openRow(0);
        QVERIFY(row);
        QCOMPARE(row->pipeChoice(), riser);
        QCOMPARE(row->keptPipeChoice(), riser);
        QVERIFY(Click(row, QStringLiteral("Command1")));
        QCOMPARE(window->project().compensators[0].choice, riser);
        QVERIFY(!window->isWindowModified());

        // A diameter typed over: the pipe is the designer's own, the material stays the catalogue's.
        Type(Find<QLineEdit>(row, QStringLiteral("Text1(14)")), QStringLiteral("50"));
        QVERIFY(Click(row, QStringLiteral("Command1")));
        const PipeChoice kept = window->project().compensators[0].choice;
        QVERIFY(kept.system.empty() && kept.size.empty());
        QCOMPARE(kept.material, std::string("ppr"));
        QVERIFY(window->isWindowModified());
        closeWithoutSaving(window);
    }

    void the_loads_table_is_saved_as_csv()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        const QString path = m_temp->filePath(QStringLiteral("zatizeni.csv"));
        m_fixture.dialogs.answerSaveFile(path);
        triggerAction(window, QStringLiteral("tabulkaZatizeni"));
        QCOMPARE(m_fixture.dialogs.calls().last().request.fileName, QStringLiteral("dum_zatizeni.csv"));
        const QByteArray csv = ReadAll(path);
        QCOMPARE(csv, QByteArray::fromStdString(views::LoadsCsv(LoadRows(window->project(), window->records()))));
        QVERIFY(csv.contains("K1"));
        QVERIFY(csv.contains("K2"));
    }

    void the_projects_sheet_is_saved_as_one_pdf()
    {
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(writeProject(TwoLoops(), QStringLiteral("dum.dilatany"))));
        const QString path = m_temp->filePath(QStringLiteral("dum.pdf"));
        m_fixture.dialogs.answerSaveFile(path);
        QVERIFY(Click(window, QStringLiteral("protokolProjektu")));
        const FileDialogRequest request = m_fixture.dialogs.calls().last().request;
        QCOMPARE(request.fileName, QStringLiteral("dum.pdf"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
        QVERIFY(ReadAll(path).startsWith("%PDF-"));

        // Never over the project's own file.
        const QByteArray project = ReadAll(*window->fileName());
        m_fixture.dialogs.answerSaveFile(*window->fileName());
        m_fixture.dialogs.expectMessage();
        QVERIFY(Click(window, QStringLiteral("protokolProjektu")));
        QCOMPARE(ReadAll(*window->fileName()), project);
        QVERIFY(m_fixture.dialogs.calls().last().text.contains(QStringLiteral("soubor projektu")));
    }

    // A designer's morning: the project holds K1; K2 and K3 are added and
    // typed in their windows, the project saved and its sheet written. Each
    // line below is one step of the user's.
    void a_morning_of_three_compensators()
    {
        Project yesterday = TwoLoops();
        yesterday.compensators.resize(1);
        const QString file = writeProject(yesterday, QStringLiteral("dum.dilatany"));

        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->openFile(file));                 // 1: the file opened by a double click
        QVERIFY(Click(window, QStringLiteral("novyL"))); // 2: K2 opens in its window
        CalculationWindow *k2 = window->rowWindow(1);
        Type(Find<QLineEdit>(k2, QStringLiteral("Text1(11)")), QStringLiteral("3")); // 3
        Type(Find<QLineEdit>(k2, QStringLiteral("Text1(10)")), QStringLiteral("2")); // 4
        QVERIFY(Click(k2, QStringLiteral("Command1")));                              // 5: Výpočet
        QVERIFY(Click(window, QStringLiteral("duplikovat")));                        // 6: K3 opens
        CalculationWindow *k3 = window->rowWindow(2);
        Type(Find<QLineEdit>(k3, QStringLiteral("Text1(10)")), QStringLiteral("2.5")); // 7
        QVERIFY(Click(k3, QStringLiteral("Command1")));                                // 8: Výpočet
        triggerAction(window, QStringLiteral("ulozit"));                               // 9: Ctrl+S
        const QString pdf = m_temp->filePath(QStringLiteral("dum.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(window, QStringLiteral("protokolProjektu"))); // 10, and 11: Enter on the name offered
        QCOMPARE(m_fixture.dialogs.calls().last().request.fileName, QStringLiteral("dum.pdf"));

        QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
        QVERIFY(!window->isWindowModified());
        const auto saved = files::ReadProjectFile(ToPath(file), "dum.dilatany");
        QVERIFY(std::holds_alternative<Project>(saved));
        const Project &project = std::get<Project>(saved);
        QCOMPARE(project.compensators.size(), std::size_t(3));
        QCOMPARE(project.compensators[1].mark + project.compensators[2].mark, std::string("K2K3"));
        QCOMPARE(project.compensators[1].texts[11], std::string("3"));
        QCOMPARE(project.compensators[2].texts[11], std::string("3"));
        QCOMPARE(project.compensators[2].texts[10], std::string("2.5"));
    }

    void dialogs_open_in_the_folder_last_used_while_the_project_has_no_file()
    {
        const QString u = m_temp->filePath(QStringLiteral("K1.dat"));
        QVERIFY(!files::WriteInputFile(ToPath(u), DefaultTexts(Shape::ULoop), "K1.dat"));
        ProjectWindow *window = m_fixture.windows->openProject();
        QVERIFY(window->dialogFolder() != m_temp->path());
        window->importDataFiles({u});
        QCOMPARE(window->dialogFolder(), m_temp->path());
        closeWithoutSaving(window);
    }

private:
    /// Closes a window with changes, answering "Ano" to dropping them.
    void closeWithoutSaving(QWidget *window)
    {
        m_fixture.dialogs.answerYesNo(true);
        QVERIFY(window->close());
        m_fixture.dialogs.verifyAndReset();
    }

    QString writeProject(const Project &project, const QString &name)
    {
        const QString path = m_temp->filePath(name);
        if (const auto error = files::WriteProjectFile(ToPath(path), project, name.toStdString()))
            qFatal("%s", error->message.c_str());
        return path;
    }

    static void triggerAction(QWidget *window, const QString &name)
    {
        for (QAction *action : window->findChildren<QAction *>(name))
            if (!action->menu()) {
                action->trigger();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no action ") + name));
    }

    WindowsFixture m_fixture;
    std::unique_ptr<QTemporaryDir> m_temp;
};

DILATANY_UI_TEST_MAIN(TestProjectWindow)
#include "tst_project_window.moc"
