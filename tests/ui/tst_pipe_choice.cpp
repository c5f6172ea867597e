// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Potrubí a materiál" of the menu Návrh: what it writes into the
// boxes, how the window names the choice and holds the legs to the makers'
// arm rule, how typing over a box undoes the choice, the user's and the
// office's catalogue files, and the sheet's lines on the pipe and material.
#include "ui_test_support.h"

#include "ui/catalogue/pipe_dialog.h"
#include "ui/design/chart_window.h"
#include "ui/design/check_source.h"
#include "ui/sheet/protocol_window.h"
#include "views/sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace dilatany;
using namespace dilatany::ui;
using namespace dilatany::ui::testing;

namespace {

// The L-bend boxes of a PP-R riser between 10 °C and 70 °C, legs 6 m and 1.2 m;
// the pipe and the material are left at the window's defaults.
void TypeRiser(CalculationWindow *window)
{
    window->setInputText(3, QStringLiteral("70"));
    window->setInputText(4, QStringLiteral("10"));
    window->setInputText(10, QStringLiteral("1.2"));
    window->setInputText(11, QStringLiteral("6"));
    window->setInputText(12, QStringLiteral("40"));
}

void Pick(QComboBox *box, const QString &key)
{
    const int at = box->findData(key);
    QVERIFY2(at >= 0, qPrintable(key));
    box->setCurrentIndex(at);
}

// What a list offers, as it reads.
QStringList ItemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int n = 0; n < box->count(); ++n)
        texts << box->itemText(n);
    return texts;
}

// The answer of a user who picks a system, one of its sizes and, where given, a maker.
std::function<void(PipeDialog &)> Choose(QString system, QString size, QString maker = {}, bool strength = false)
{
    return [=](PipeDialog &dialog) {
        Pick(Find<QComboBox>(&dialog, "system"), system);
        Pick(Find<QComboBox>(&dialog, "rozmer"), size);
        if (!maker.isEmpty())
            Pick(Find<QComboBox>(&dialog, "vyrobce"), maker);
        Find<QCheckBox>(&dialog, "pevnost")->setChecked(strength);
    };
}

void OpenPipeDialog(CalculationWindow *window)
{
    for (QAction *action : Find<QMenu>(window, QStringLiteral("navrh"))->actions())
        if (action->objectName() == QLatin1String("potrubi"))
            action->trigger();
}

QString BoxText(CalculationWindow *window, int index)
{
    return QString::fromStdString(window->inputTexts()[index]);
}

const QString kRiserPipe = QStringLiteral("Potrubí: PP-R S 3,2 / PN 16, 40 × 5,5; materiál: PP-R.");
const QString kRiserRule = QStringLiteral("Pozor: pravidlo výrobců (Valrom, C = 30): L2 = 1\u202F200 mm, nejméně "
                                          "1\u202F394 mm, L1 = 6\u202F000 mm, nejméně 624 mm – nesplňuje.");

// The rows of the sheet's section on the pipe and material, caption and text.
QList<QPair<QString, views::SheetCell>> PipeRows(const views::Sheet &sheet)
{
    QList<QPair<QString, views::SheetCell>> rows;
    for (const views::SheetSection &section : sheet.sections)
        if (section.title == "Potrubí a materiál")
            for (const auto &row : std::get<views::SheetTable>(section.items.at(0)).rows)
                rows.append({QString::fromStdString(row.at(0).Text()), row.at(1)});
    return rows;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestPipeChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture.init();
        QFile::remove(UserFile());
    }
    void cleanup()
    {
        m_fixture.cleanup();
        QFile::remove(UserFile());
    }

    void the_riser_chosen_in_the_dialog_fills_its_boxes_and_is_held_to_the_makers_rule()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        m_fixture.dialogs.answerPipe(Choose("ppr-s32", "40x5.5"));
        OpenPipeDialog(window);

        // D, s, α and E as the catalogue gives them; f stays the designer's.
        QCOMPARE(BoxText(window, 14), QString("40"));
        QCOMPARE(BoxText(window, 13), QString("5.5"));
        QCOMPARE(BoxText(window, 0), QString("0.00015"));
        QCOMPARE(BoxText(window, 1), QString("850"));
        QCOMPARE(BoxText(window, 2), QString("27"));
        QCOMPARE(window->beamStatusText(), kRiserPipe);

        QVERIFY(Click(window, "Command1"));
        QCOMPARE(Results(window).at(3), QString("Vyhovuje"));
        // The stress check passes, the 1.2 m leg is shorter than the makers'
        // 1 394 mm: the line warns, and still names the choice.
        QVERIFY2(window->beamStatusText().startsWith(kRiserRule), qPrintable(window->beamStatusText()));
        QVERIFY(window->beamStatusText().endsWith(kRiserPipe));
        QVERIFY(window->beamStatusWarns());

        QWidget *details = OpenOwned(window, "podrobnosti");
        const QString shown = Find<QPlainTextEdit>(details, "vypocet")->toPlainText();
        QVERIFY2(shown.contains(kRiserRule), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("L2 = 1\u202F200 mm: ΔL = 54,0 mm, L_min = 30 · √(40 mm · 54,0 mm) = "
                                               "1\u202F394 mm – nesplňuje")),
                 qPrintable(shown));
    }

    void another_makers_rule_is_chosen_shown_and_remembered()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        m_fixture.dialogs.answerPipe(Choose("ppr-s32", "40x5.5", "supratherm"));
        OpenPipeDialog(window);
        QVERIFY(Click(window, "Command1"));
        // C = 20: L2 needs 929.5 mm and the leg passes; nothing warns.
        QVERIFY2(window->beamStatusText().contains(
                     QStringLiteral("pravidlo výrobců (Supratherm, C = 20): L2 = 1\u202F200 mm, nejméně 930 mm")),
                 qPrintable(window->beamStatusText()));
        QVERIFY(!window->beamStatusText().contains(QStringLiteral("Pozor")));
        QVERIFY(!window->beamStatusWarns());

        // PP-R chosen again, in any window, offers the maker chosen last.
        QString offered;
        m_fixture.dialogs.answerPipe([&](PipeDialog &dialog) {
            Pick(Find<QComboBox>(&dialog, "system"), "ppr-s5");
            offered = Find<QComboBox>(&dialog, "vyrobce")->currentData().toString();
        });
        OpenPipeDialog(m_fixture.windows->openCalculation(Shape::ULoop));
        QCOMPARE(offered, QString("supratherm"));
    }

    void typing_over_a_box_the_choice_filled_makes_that_part_vlastni_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("ruleShown");
        const QString pipeTyped = QStringLiteral("Potrubí: vlastní; materiál: PP-R.");
        const QString materialTyped = QStringLiteral("Potrubí: PP-R S 3,2 / PN 16, 40 × 5,5; materiál: vlastní.");
        QTest::newRow("D") << 14 << pipeTyped << true;
        QTest::newRow("s") << 13 << pipeTyped << true;
        QTest::newRow("α") << 0 << materialTyped << false;
        QTest::newRow("E") << 1 << materialTyped << false;
    }
    void typing_over_a_box_the_choice_filled_makes_that_part_vlastni()
    {
        QFETCH(int, box);
        QFETCH(QString, sentence);
        QFETCH(bool, ruleShown);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        m_fixture.dialogs.answerPipe(Choose("ppr-s32", "40x5.5"));
        OpenPipeDialog(window);

        window->setInputText(box, BoxText(window, box) + QStringLiteral("1"));
        QCOMPARE(window->beamStatusText(), sentence);
        QVERIFY(Click(window, "Command1"));
        QVERIFY(window->beamStatusText().endsWith(sentence));
        QCOMPARE(window->beamStatusText().contains(QStringLiteral("pravidlo výrobců")), ruleShown);

        // The same text typed back is the catalogue's again.
        window->setInputText(box, BoxText(window, box).chopped(1));
        QVERIFY(window->beamStatusText().endsWith(kRiserPipe));
    }

    // The riser with a 0.5 m leg: the stress check passes, the makers' rule
    // (Valrom, C = 30) does not. By the method the rule stands beside the
    // check, red; "přísnější z obou" counts it, and the verdict fails while
    // the figures stay the check's.
    void stricter_counts_the_makers_rule_in_the_verdict_label_and_the_method_only_warns()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        window->setInputText(10, QStringLiteral("0.5"));
        m_fixture.dialogs.answerPipe(Choose("ppr-s32", "40x5.5", "valrom"));
        OpenPipeDialog(window);

        QVERIFY(Click(window, "Command1"));
        const QStringList byMethod = Results(window);
        QCOMPARE(byMethod.at(3), QString("Vyhovuje"));
        QVERIFY2(window->beamStatusText().startsWith(QStringLiteral("Pozor: pravidlo výrobců (Valrom, C = 30): L2 = ")),
                 qPrintable(window->beamStatusText()));
        QVERIFY(window->beamStatusWarns());

        m_fixture.windows->criterion().set(Criterion::Stricter);
        QVERIFY(Click(window, "Command1"));
        const QStringList byStricter = Results(window);
        QCOMPARE(byStricter.at(3), QString("!!! Nevyhovuje !!!"));
        QVERIFY2(window->beamStatusText().startsWith(
                     QStringLiteral("Nevyhovuje podle pravidla výrobců (Valrom, C = 30), které kritérium přísnější z "
                                    "obou započítává: L2 = 500 mm, nejméně 1 394 mm")),
                 qPrintable(window->beamStatusText()));
        QVERIFY(window->beamStatusWarns());
        // σ_a, σ and the reserve are the governing check's, as before.
        const CheckRecord &record = window->source().record();
        const ResultTexts figures = record.judgement.governing.Texts();
        QCOMPARE(byStricter.at(1), QString::fromStdString(figures.stress));
        QCOMPARE(byStricter.at(2), QString::fromStdString(figures.reserve));

        // The range of L2 under "stricter" starts at the rule's least length.
        QWidget *range = OpenOwned(window, "rozsah");
        ChooseInput(range, *FindFieldByKey(Shape::LBend, "L2"));
        Type(Find<QLineEdit>(range, "od"), "0.5");
        Type(Find<QLineEdit>(range, "do"), "2");
        Type(Find<QLineEdit>(range, "krok"), "0.1");
        Find<QPushButton>(range, "vypocitat")->click();
        auto *runs = Find<QListWidget>(range, "useky");
        QCOMPARE(runs->count(), 1);
        QVERIFY2(runs->item(0)->text().startsWith(QStringLiteral("1.4")), qPrintable(runs->item(0)->text()));
        m_fixture.windows->criterion().set(Criterion::Method);
    }

    void the_range_and_the_chart_of_a_leg_show_the_makers_least_length()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        m_fixture.dialogs.answerPipe(Choose("ppr-s32", "40x5.5"));
        OpenPipeDialog(window);
        const InputField &l2 = *FindFieldByKey(Shape::LBend, "L2");
        const auto compute = [&](QWidget *owned, const InputField &field) {
            ChooseInput(owned, field);
            Type(Find<QLineEdit>(owned, "od"), "0.5");
            Type(Find<QLineEdit>(owned, "do"), "2");
            Type(Find<QLineEdit>(owned, "krok"), "0.1");
            Find<QPushButton>(owned, "vypocitat")->click();
        };

        QWidget *range = OpenOwned(window, "rozsah");
        compute(range, l2);
        const QString own = Find<QLabel>(range, "vlastni")->text();
        QVERIFY2(own.endsWith(QStringLiteral(
                     "Pravidlo výrobců (Valrom, C = 30): L2 nejméně 1 394 mm, nyní 1 200 mm – nesplňuje.")),
                 qPrintable(own));

        QWidget *chartWindow = OpenOwned(window, "prubeh");
        compute(chartWindow, l2);
        auto *view = Find<ChartView>(chartWindow, "graf");
        QVERIFY(view->chartLayout() && view->chartLayout()->armMinimum && view->chartLayout()->current);
        // 1.394 m stands right of the window's own 1.2 m and inside the plot.
        const chart::Layout &layout = *view->chartLayout();
        QVERIFY(layout.armMinimum->line.from.x > layout.current->line.from.x);
        QVERIFY(layout.armMinimum->line.from.x < layout.plot.x + layout.plot.width);
        QVERIFY(static_cast<ChartWindow *>(chartWindow)->svg().find("id=\"armMinimum\"") != std::string::npos);

        // A box the rule does not hold has no mark and no sentence.
        compute(chartWindow, *FindFieldByKey(Shape::LBend, "tw"));
        QVERIFY(view->chartLayout() && !view->chartLayout()->armMinimum);
        compute(range, *FindFieldByKey(Shape::LBend, "tw"));
        QVERIFY(!Find<QLabel>(range, "vlastni")->text().contains(QStringLiteral("výrobců")));
    }

    void a_restored_choice_holds_where_the_boxes_still_hold_its_texts()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        window->setInputText(14, QStringLiteral("40"));
        window->setInputText(13, QStringLiteral("5.5"));
        // α and E stay the window's defaults, not PP-R's.
        window->restorePipeChoice({"ppr-s32", "40x5.5", "ppr", "", false});
        QCOMPARE(window->beamStatusText(), QStringLiteral("Potrubí: PP-R S 3,2 / PN 16, 40 × 5,5; materiál: vlastní."));
        window->setInputText(0, QStringLiteral("0.00015"));
        window->setInputText(1, QStringLiteral("850"));
        QCOMPARE(window->beamStatusText(), kRiserPipe);
    }

    void storno_leaves_the_boxes_and_the_line_as_they_were()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ZBend);
        const InputTexts before = window->inputTexts();
        m_fixture.dialogs.answerPipe({});
        OpenPipeDialog(window);
        QCOMPARE(window->inputTexts(), before);
        QVERIFY(window->beamStatusText().isEmpty());
    }

    void steel_fills_e_at_the_water_temperature_and_the_informative_strength_when_asked()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        window->setInputText(3, QStringLiteral("70"));
        m_fixture.dialogs.answerPipe(Choose("en10255-m", "26.9x2.6", {}, true));
        OpenPipeDialog(window);
        QCOMPARE(BoxText(window, 14), QString("26.9"));
        QCOMPARE(BoxText(window, 13), QString("2.6"));
        QCOMPARE(BoxText(window, 0), QString("0.000012"));
        // 203 400 MPa at 21 °C and 198 600 MPa at 93 °C, read at 70 °C.
        QCOMPARE(BoxText(window, 1), QString("200133"));
        QCOMPARE(BoxText(window, 2), QString("235"));
        QVERIFY(Click(window, "Command1"));
        // Steel has no makers' rule.
        QVERIFY(!window->beamStatusText().contains(QStringLiteral("pravidlo výrobců")));
    }

    void the_dialog_offers_a_systems_sizes_and_its_material_and_the_makers_where_they_differ()
    {
        const catalogue::Catalogue &known = m_fixture.windows->catalogue();
        PipeDialog dialog(nullptr, m_fixture.windows->sharedCatalogue(), {}, m_fixture.dialogs);
        auto *size = Find<QComboBox>(&dialog, "rozmer");
        QVERIFY(!size->isEnabled());
        Pick(Find<QComboBox>(&dialog, "system"), "ppr-s32");
        QCOMPARE(size->count(), int(known.SizesOf("ppr-s32").size()));
        QCOMPARE(size->itemText(size->findData("40x5.5")), QStringLiteral("40 × 5,5 – S 3,2 / PN 16"));
        QCOMPARE(Find<QComboBox>(&dialog, "material")->currentData().toString(), QString("ppr"));
        auto *maker = Find<QComboBox>(&dialog, "vyrobce");
        QVERIFY(maker->isEnabled());
        QCOMPARE(maker->count(), 3);
        QVERIFY(Find<QLabel>(&dialog, "pravidlo")->text().contains(QStringLiteral("Valrom")));
        QVERIFY(Find<QCheckBox>(&dialog, "pevnost")->isEnabled());

        // Copper: no maker's rule, no informative strength.
        Pick(Find<QComboBox>(&dialog, "system"), "en1057-x");
        QCOMPARE(Find<QComboBox>(&dialog, "material")->currentData().toString(), QString("med"));
        QCOMPARE(maker->count(), 0);
        QVERIFY(!Find<QCheckBox>(&dialog, "pevnost")->isEnabled());
        const PipeChoice choice = dialog.choice();
        QCOMPARE(QString::fromStdString(choice.material), QString("med"));
        QVERIFY(choice.maker.empty());
    }

    void a_bad_user_catalogue_is_named_once_and_its_good_rows_and_the_shipped_ones_are_offered()
    {
        WriteFile(UserFile(), "dilatany-katalog;1\n"
                              "trubka;ppr-s32;45;6.2;S01\n"
                              "trubka;ppr-s32;40;25;S01\n");
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        QStringList offered;
        m_fixture.dialogs.expectMessage();
        m_fixture.dialogs.answerPipe([&](PipeDialog &dialog) {
            Pick(Find<QComboBox>(&dialog, "system"), "ppr-s32");
            offered = ItemTexts(Find<QComboBox>(&dialog, "rozmer"));
        });
        OpenPipeDialog(window);
        const DialogCall message = m_fixture.dialogs.calls().at(0);
        QCOMPARE(message.kind, DialogKind::Message);
        QCOMPARE(message.icon, MessageIcon::Warning);
        QVERIFY2(message.text.contains(QStringLiteral("katalog.csv, řádek 3: stěna 25 mm není tenčí než polovina "
                                                      "průměru 40 mm")),
                 qPrintable(message.text));
        QVERIFY(offered.contains(QStringLiteral("40 × 5,5 – S 3,2 / PN 16")));
        QVERIFY(offered.contains(QStringLiteral("45 × 6,2 – S 3,2 / PN 16 (vlastní katalog uživatele)")));

        // Named once: the next opening goes straight to the dialog.
        m_fixture.dialogs.answerPipe({});
        OpenPipeDialog(window);
        QCOMPARE(m_fixture.dialogs.calls().size(), 3);
        QCOMPARE(m_fixture.dialogs.calls().at(2).kind, DialogKind::Pipe);
    }

    void the_office_catalogue_of_the_settings_is_read_and_a_missing_one_named()
    {
        QTemporaryDir share;
        const QString office = share.filePath("kancelar.csv");
        WriteFile(office, "dilatany-katalog;1\ntrubka;ppr-s5;250;22.7;S01\n");
        SetOfficeCatalogueSetting(office);
        const catalogue::PipeSize *size = m_fixture.windows->catalogue().FindSize("ppr-s5", "250x22.7");
        QVERIFY(size);
        QCOMPARE(size->origin, catalogue::Origin::Office);
        QVERIFY(m_fixture.windows->takeCatalogueErrors().empty());

        SetOfficeCatalogueSetting(share.filePath("chybi.csv"));
        WindowRegistry again(m_fixture.dialogs);
        QVERIFY(again.catalogue().FindSize("ppr-s32", "40x5.5"));
        const std::vector<catalogue::Error> errors = again.takeCatalogueErrors();
        QCOMPARE(errors.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(errors[0].at.file).endsWith("chybi.csv"));
    }

    void the_office_catalogue_is_chosen_in_the_dialog_offered_at_once_and_left_unused_again()
    {
        QTemporaryDir share;
        const QString office = share.filePath("kancelar.csv");
        WriteFile(office, "dilatany-katalog;1\ntrubka;ppr-s5;250;22.7;S01\n");
        const QString officeSize = QStringLiteral("250 × 22,7 – S 5 / PN 10 (katalog kanceláře)");
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);

        // A file dialog cancelled changes nothing; a file chosen is shown,
        // remembered and its rows offered while the dialog is open.
        QString before, after;
        QStringList offered;
        bool clearable = true;
        m_fixture.dialogs.answerPipe([&](PipeDialog &dialog) {
            auto *shown = Find<QLabel>(&dialog, "katalogKancelare");
            Pick(Find<QComboBox>(&dialog, "system"), "ppr-s5");
            Find<QPushButton>(&dialog, "vybratKatalog")->click();
            before = shown->text();
            clearable = Find<QPushButton>(&dialog, "nepouzivatKatalog")->isEnabled();
            Find<QPushButton>(&dialog, "vybratKatalog")->click();
            after = shown->text();
            offered = ItemTexts(Find<QComboBox>(&dialog, "rozmer"));
            // The system chosen before the catalogue was read again stays chosen.
            QCOMPARE(Find<QComboBox>(&dialog, "system")->currentData().toString(), QString("ppr-s5"));
            Pick(Find<QComboBox>(&dialog, "rozmer"), "250x22.7");
        });
        m_fixture.dialogs.answerOpenFile(std::nullopt);
        m_fixture.dialogs.answerOpenFile(office);
        OpenPipeDialog(window);
        QCOMPARE(before, QStringLiteral("není nastaven"));
        QVERIFY(!clearable);
        QCOMPARE(after, QDir::toNativeSeparators(office));
        QVERIFY2(offered.contains(officeSize), qPrintable(offered.join('|')));
        QCOMPARE(OfficeCatalogueSetting(), office);
        QCOMPARE(BoxText(window, 14), QString("250"));
        const DialogCall open = m_fixture.dialogs.calls().at(1);
        QCOMPARE(open.kind, DialogKind::OpenFile);
        QCOMPARE(open.request.filters.value(0).text, QStringLiteral("Katalog (*.csv)"));
        QCOMPARE(open.request.filters.value(0).pattern, QStringLiteral("*.csv"));
        // The dialog and the two file dialogs: a good file names nothing.
        QCOMPARE(m_fixture.dialogs.calls().size(), 3);

        // "Nepoužívat" forgets the file and its rows at once.
        m_fixture.dialogs.answerPipe([&](PipeDialog &dialog) {
            QCOMPARE(Find<QLabel>(&dialog, "katalogKancelare")->text(), QDir::toNativeSeparators(office));
            auto *clear = Find<QPushButton>(&dialog, "nepouzivatKatalog");
            QVERIFY(clear->isEnabled());
            clear->click();
            QCOMPARE(Find<QLabel>(&dialog, "katalogKancelare")->text(), QStringLiteral("není nastaven"));
            QVERIFY(!clear->isEnabled());
            auto *size = Find<QComboBox>(&dialog, "rozmer");
            QCOMPARE(Find<QComboBox>(&dialog, "system")->currentData().toString(), QString("ppr-s5"));
            QCOMPARE(size->findData("250x22.7"), -1);
            QVERIFY(size->findData("40x3.7") >= 0);
        });
        OpenPipeDialog(window);
        QVERIFY(OfficeCatalogueSetting().isEmpty());
        QVERIFY(!m_fixture.windows->catalogue().FindSize("ppr-s5", "250x22.7"));
    }

    void a_bad_office_file_chosen_in_the_dialog_is_named_by_line_and_the_rest_stays_offered()
    {
        QTemporaryDir share;
        const QString office = share.filePath("kancelar.csv");
        WriteFile(office, "dilatany-katalog;1\n"
                          "trubka;ppr-s5;250;22.7;S01\n"
                          "trubka;ppr-s5;63;40;S01\n");
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        QStringList offered;
        m_fixture.dialogs.answerPipe([&](PipeDialog &dialog) {
            Find<QPushButton>(&dialog, "vybratKatalog")->click();
            Pick(Find<QComboBox>(&dialog, "system"), "ppr-s5");
            offered = ItemTexts(Find<QComboBox>(&dialog, "rozmer"));
        });
        m_fixture.dialogs.answerOpenFile(office);
        m_fixture.dialogs.expectMessage();
        OpenPipeDialog(window);
        const DialogCall message = m_fixture.dialogs.calls().at(2);
        QCOMPARE(message.kind, DialogKind::Message);
        QCOMPARE(message.icon, MessageIcon::Warning);
        QVERIFY2(message.text.contains(QStringLiteral("kancelar.csv, řádek 3: stěna 40 mm není tenčí než polovina "
                                                      "průměru 63 mm")),
                 qPrintable(message.text));
        QVERIFY(offered.contains(QStringLiteral("250 × 22,7 – S 5 / PN 10 (katalog kanceláře)")));
        QVERIFY(offered.contains(QStringLiteral("40 × 3,7 – S 5 / PN 10")));

        // Named once: the next opening goes straight to the dialog.
        m_fixture.dialogs.answerPipe({});
        OpenPipeDialog(window);
        QCOMPARE(m_fixture.dialogs.calls().size(), 4);
        QCOMPARE(m_fixture.dialogs.calls().at(3).kind, DialogKind::Pipe);
    }

    void the_sheet_names_the_pipe_and_material_or_says_they_were_typed()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        TypeRiser(window);
        window->openProtocol();
        auto *form = window->findChild<ProtocolWindow *>();
        QVERIFY(form);
        // Nothing taken from the catalogue: the checker's sheet, without the section.
        QVERIFY(PipeRows(views::BuildSheet(form->sheetData())).isEmpty());

        m_fixture.dialogs.answerPipe(Choose("ppr-s32", "40x5.5"));
        OpenPipeDialog(window);
        auto rows = PipeRows(views::BuildSheet(form->sheetData()));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].first, QString("Potrubí"));
        QCOMPARE(QString::fromStdString(rows[0].second.Text()),
                 QStringLiteral("PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01, S02)"));
        QCOMPARE(rows[1].first, QString("Materiál"));
        QCOMPARE(QString::fromStdString(rows[1].second.Text()),
                 QStringLiteral("PP-R: α = 0,00015 1/K (S02, S20, S21, S23); E = 850 MPa při 23 °C (S02)"));
        QCOMPARE(rows[2].first, QString("Pravidlo výrobců"));
        QCOMPARE(QString::fromStdString(rows[2].second.Text()), kRiserRule);
        QVERIFY(rows[2].second.fails);

        // Typed over: both say so, and no rule without the material's C.
        window->setInputText(14, QStringLiteral("42"));
        window->setInputText(1, QStringLiteral("900"));
        rows = PipeRows(views::BuildSheet(form->sheetData()));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(QString::fromStdString(rows[0].second.Text()), QStringLiteral("zadáno ručně"));
        QCOMPARE(QString::fromStdString(rows[1].second.Text()), QStringLiteral("zadáno ručně"));
    }

private:
    static QString UserFile() { return QString::fromStdString(UserCatalogueFile().string()); }

    WindowsFixture m_fixture;
};

QTEST_MAIN(TestPipeChoice)
#include "tst_pipe_choice.moc"
