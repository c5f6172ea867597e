// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet of the calculation windows: the form for the project
// block, the PDF read back with poppler's pdfinfo and pdftotext, and the HTML
// page against the checker's for the same data.
#include "ui_test_support.h"

#include "core/beam/beam_text.h"
#include "core/check_record.h"
#include "core/design/design.h"
#include "core/shape.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "ui/design/sheet_chart_source.h"
#include "ui/program_settings.h"
#include "ui/sheet/protocol_pdf.h"
#include "ui/sheet/protocol_window.h"
#include "views/criterion_text.h"
#include "views/czech_number.h"
#include "views/messages.h"
#include "views/quantity_texts.h"
#include "views/report.h"
#include "views/sha256.h"
#include "views/svg_chart.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace dilatany;
using namespace dilatany::ui;
using namespace dilatany::ui::testing;

namespace {

/// A block with a letter of Czech's own in every field.
views::ProjectBlock CzechBlock()
{
    return {.stavba = "Teplovod Žižkov – větev 3",
            .objekt = "Předávací stanice Čechova",
            .investor = "Městská část Praha 3",
            .zakazka = "Z-2026/017",
            .stupen = "DPS",
            .priloha = "4.2",
            .revize = "B",
            .oznaceni = "K3",
            .zpracovatel = "Teplo Projekt s.r.o.",
            .autorizace = "ČKAIT 0012345",
            .vypracoval = "Ing. Jana Dvořáková",
            .kontroloval = "Ing. Petr Říha",
            .datum = "11. 12. 2026"};
}

/// Whitespace as single blanks: pdftotext ends a line where the sheet wraps.
QString Flat(const QString &text)
{
    return text.simplified();
}
QString Flat(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
}

/// A chart window of a calculation window, as the sheet finds one: the chart
/// of a sweep of L2 over its default grid.
class OpenChartWindow final : public QWidget, public SheetChartSource {
public:
    explicit OpenChartWindow(CalculationWindow &window) : QWidget(&window, Qt::Window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        const InputTexts texts = window.inputTexts();
        const InputField *field = FindFieldByKey(texts.shape, "L2");
        const design::Grid grid = *design::DefaultGrid(*field, texts[field->index]);
        chart::SweepChart sweep(grid, field);
        design::Sweep(texts, *field, grid, [&](std::size_t, const std::string &, const Evaluation &e) {
            sweep.Add(e, design::Passes(e, std::nullopt));
            return true;
        });
        sweep.current = 1500;
        m_layout = chart::LayoutChart(sweep);
    }
    std::optional<chart::Layout> sheetChart() const override { return m_layout; }
    chart::Layout m_layout;
};

} // namespace

class TestProtocol : public QObject {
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

    void the_form_is_reached_by_tab_and_access_keys_and_named_by_its_captions()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        QVERIFY(form);

        QStringList keys;
        QList<QWidget *> expectedOrder;
        for (const views::ProjectField &field : views::ProjectFields()) {
            const QString caption = QString::fromUtf8(field.caption.data(), qsizetype(field.caption.size()));
            QLabel *label = nullptr;
            for (QLabel *candidate : form->findChildren<QLabel *>())
                if (candidate->text().remove(QLatin1Char('&')) == caption)
                    label = candidate;
            QVERIFY2(label, qPrintable(caption));
            auto *edit = qobject_cast<QLineEdit *>(label->buddy());
            QVERIFY2(edit, qPrintable(caption + QStringLiteral(" has no box")));
            QCOMPARE(edit->accessibleName(), caption);
            const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(caption + QStringLiteral(" has no access key")));
            keys << label->text().mid(amp + 1, 1).toLower();
            expectedOrder << edit;
        }
        for (const char *name : {"ulozitPdf", "ulozitHtml", "tisk", "zavrit"}) {
            auto *button = Find<QPushButton>(form, QLatin1String(name));
            QVERIFY2(button, name);
            const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, name);
            keys << button->text().mid(amp + 1, 1).toLower();
            QCOMPARE(button->accessibleName(), QString(button->text()).remove(QLatin1Char('&')));
            expectedOrder << button;
        }
        QStringList unique = keys;
        unique.removeDuplicates();
        QCOMPARE(unique, keys);

        // Tab goes through the fields in the sheet's order, then the buttons.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), expectedOrder.front());
        for (qsizetype n = 1; n < expectedOrder.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expectedOrder[n]);
        }
        // An access key puts the focus into its field.
        QTest::keyClick(form, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(form, "kontroloval"));
        QTest::keyClick(form, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(form, "oznaceni"));
    }

    void today_is_offered_where_no_date_is_remembered()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        ProtocolWindow *form = openForm(window);
        Find<QLineEdit>(form, "datum")->clear();
        form->close();
        QTRY_VERIFY(!openFormIfAny(window));
        form = openForm(window);
        QCOMPARE(Find<QLineEdit>(form, "datum")->text(), QDate::currentDate().toString(QStringLiteral("d. M. yyyy")));
        QCOMPARE(Find<QLineEdit>(form, "datum")->text().split(QStringLiteral(". ")).size(), 3);
    }

    void the_block_is_remembered_between_openings_and_windows()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        fillBlock(form, CzechBlock());
        QCOMPARE(form->projectBlock(), CzechBlock());
        form->close();
        QTRY_VERIFY(!openFormIfAny(window));
        // Every field again but the compensator's mark: each new sheet is of
        // another compensator.
        views::ProjectBlock withoutMark = CzechBlock();
        withoutMark.oznaceni.clear();
        QCOMPARE(openForm(window)->projectBlock(), withoutMark);

        // The other shape's form, and a calculation window opened anew.
        window->close();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
        CalculationWindow *lbend = m_fixture.windows->openCalculation(Shape::LBend);
        QCOMPARE(openForm(lbend)->projectBlock(), withoutMark);
    }

    // Between runs the block is the user's settings: every field but the date,
    // which a new run offers as today's, and the mark, which no new form has.
    void the_block_is_remembered_between_runs_but_the_date()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        fillBlock(openForm(window), CzechBlock());
        const QSettings settings = ProgramSettings();
        for (const views::ProjectField &field : views::ProjectFields()) {
            const QString key = QStringLiteral("protokol/") +
                                QString::fromLatin1(field.option.substr(2).data(), qsizetype(field.option.size() - 2));
            if (field.member == &views::ProjectBlock::datum || field.member == &views::ProjectBlock::oznaceni)
                QVERIFY(!settings.contains(key));
            else
                QCOMPARE(settings.value(key).toString(), QString::fromStdString(CzechBlock().*field.member));
        }

        // The next run: a new registry and window read the settings back.
        m_fixture.cleanup();
        m_fixture.windows = std::make_unique<WindowRegistry>(m_fixture.dialogs);
        const views::ProjectBlock offered = openForm(m_fixture.windows->openCalculation(Shape::LBend))->projectBlock();
        views::ProjectBlock expected = CzechBlock();
        expected.datum = offered.datum;
        expected.oznaceni.clear();
        QCOMPARE(offered, expected);
    }

    void the_form_is_titled_with_its_shapes_name_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("title");
        QTest::newRow("U-loop") << int(Shape::ULoop) << QStringLiteral("Protokol – U-dilatan");
        QTest::newRow("L-bend") << int(Shape::LBend) << QStringLiteral("Protokol – L-dilatan");
        QTest::newRow("Z-bend") << int(Shape::ZBend) << QStringLiteral("Protokol – Z-dilatan");
    }
    void the_form_is_titled_with_its_shapes_name()
    {
        QFETCH(int, shape);
        QFETCH(QString, title);
        ProtocolWindow *form = openForm(m_fixture.windows->openCalculation(Shape(shape)));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), title);
    }

    // Every shape of the list, the ones to come included: its form is titled
    // with its own name, and no two shapes' forms alike.
    void every_shapes_form_has_a_title_of_its_own()
    {
        QStringList titles;
        for (const ShapeDescription &shape : Shapes()) {
            ProtocolWindow *form = openForm(m_fixture.windows->openCalculation(shape.shape));
            QVERIFY(form);
            QVERIFY2(form->windowTitle().endsWith(QString::fromUtf8(shape.name.data(), qsizetype(shape.name.size()))),
                     qPrintable(form->windowTitle()));
            QVERIFY(!titles.contains(form->windowTitle()));
            titles << form->windowTitle();
        }
    }

    void one_form_per_window_closed_with_it()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        window->openProtocol();
        QCOMPARE(window->findChildren<ProtocolWindow *>().size(), 1);
        QCOMPARE(openFormIfAny(window), form);
        QPointer<ProtocolWindow> watched(form);
        window->close();
        QTRY_VERIFY(!watched);
    }

    void the_pdf_sheet_holds_the_calculation_the_block_and_the_hash_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("l2");
        QTest::newRow("U-loop, default set") << int(Shape::ULoop) << QString();
        QTest::newRow("U-loop that fails, L2 = 100 mm") << int(Shape::ULoop) << QStringLiteral("100");
        QTest::newRow("L-bend, default set") << int(Shape::LBend) << QString();
        QTest::newRow("L-bend, short leg 1.5 m") << int(Shape::LBend) << QStringLiteral("1.5");
    }
    void the_pdf_sheet_holds_the_calculation_the_block_and_the_hash()
    {
        QFETCH(int, shape);
        QFETCH(QString, l2);
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape(shape));
        if (!l2.isEmpty())
            Find<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(FindFieldByKey(Shape(shape), "L2")->index))
                ->setText(l2);
        ProtocolWindow *form = openForm(window);
        fillBlock(form, CzechBlock());
        const QString pdf = m_temp->filePath(QStringLiteral("protokol.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        QVERIFY(QFile::exists(pdf));
        // The dialog adds ".pdf" to a name typed without it, and offers a name
        // made of Zakázka, the mark and the shape.
        QCOMPARE(m_fixture.dialogs.calls().constLast().request.defaultSuffix, QString("pdf"));
        QCOMPARE(m_fixture.dialogs.calls().constLast().request.fileName,
                 Shape(shape) == Shape::ULoop ? QString("Z-2026-017_K3_U.pdf") : QString("Z-2026-017_K3_L.pdf"));

        const int pages = checkA4Pages(pdf);
        QVERIFY(pages >= 2);
        const std::optional<QString> raw =
            Poppler(DILATANY_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(raw);
        const QString text = Flat(*raw);
        auto contains = [&text](const QString &what) {
            if (!text.contains(Flat(what)))
                QTest::qFail(qPrintable(QStringLiteral("not on the sheet: ") + what), __FILE__, __LINE__);
        };
        auto has = [&contains](std::string_view what) { contains(Flat(what)); };

        const InputTexts texts = Boxes(window);
        const CheckRecord record = ComputeCheck(texts);
        const ResultTexts results = FormatResult(std::get<CheckResult>(record.evaluation));
        // The results as the labels give them, in Czech notation.
        for (const std::string *result : {&results.allowable, &results.stress, &results.reserve})
            has(views::CzechLabel(*result));
        has(results.verdict);
        for (const ResultCaption &caption : ResultCaptions(Shape(shape)))
            has(caption.caption);
        for (const InputField &field : Fields(Shape(shape))) {
            has(TrimmedCaption(field));
            has(texts[field.index]);
        }
        for (const auto *values : {&record.inputsUsed, &record.quantities, &record.loads})
            for (const TraceValue &value : *values)
                has(views::CzechSevenDigits(value.value));
        const views::ProjectBlock block = CzechBlock();
        for (const views::ProjectField &field : views::ProjectFields()) {
            has(field.caption);
            has(block.*field.member);
        }
        has("Vypracoval");
        has("Kontroloval");
        has("podpis");
        for (const std::string_view sentence : views::MethodSentences())
            has(sentence);
        has(views::ProgramNameAndVersion());
        has("Kontrola podle teorie nosníků");
        has(BeamSentence(std::get<CheckResult>(record.evaluation), *record.beam, views::CzechResult));
        for (const views::BeamRow &row : views::BeamRows(std::get<BeamResult>(*record.beam)))
            has(views::CzechSevenDigits(row.value));
        contains(QStringLiteral("Strana 1 z %1").arg(pages));
        contains(QStringLiteral("Strana %1 z %1").arg(pages));

        // The hash is that of the bytes a save of the boxes writes, and "Uložit"
        // writes a file with that very hash.
        const auto bytes = files::EncodeInputData(texts);
        const std::string hash = views::Sha256Hex(std::get<std::string>(bytes));
        has(hash);
        const QString set = m_temp->filePath(QStringLiteral("set.dat"));
        m_fixture.dialogs.answerSaveFile(set);
        Find<QAction>(window, QStringLiteral("ulozit"))->trigger();
        QCOMPARE(views::Sha256Hex(ReadAll(set).toStdString()), hash);
    }

    void the_pdf_sheet_shows_a_fault_or_the_boxes_that_hold_no_number_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a box that holds no number")
            << int(Shape::ULoop) << 9 << QStringLiteral("dvě stě")
            << QString::fromStdString(
                   RefusedInputsMessage(std::get<RefusedInputs>(Evaluate(withBox(Shape::ULoop, 9, "dvě stě")))));
        QTest::newRow("a division by zero") << int(Shape::LBend) << 10 << QStringLiteral("0")
                                            << QStringLiteral("Výpočet nelze dokončit: dělení nulou.");
    }
    void the_pdf_sheet_shows_a_fault_or_the_boxes_that_hold_no_number()
    {
        QFETCH(int, shape);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape(shape));
        Find<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(box))->setText(text);
        if (Shape(shape) == Shape::LBend)
            Find<QLineEdit>(window, QStringLiteral("Text1(12)"))->setText(QStringLiteral("0"));
        ProtocolWindow *form = openForm(window);
        const QString pdf = m_temp->filePath(QStringLiteral("vadny.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        checkA4Pages(pdf);
        const QString sheet = Flat(
            Poppler(DILATANY_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                .value_or(QString()));
        QVERIFY2(sheet.contains(Flat(expected)), qPrintable(sheet));
        QVERIFY(!sheet.contains(QStringLiteral("Vyhovuje")));
        QVERIFY(sheet.contains(QStringLiteral("Kontroloval")));
    }

    void a_set_that_cannot_be_saved_has_no_hash_and_the_sheet_says_why()
    {
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        Find<QLineEdit>(window, QStringLiteral("Text1(4)"))->setText(QStringLiteral("10 ☃"));
        ProtocolWindow *form = openForm(window);
        const auto refused = files::EncodeInputData(Boxes(window));
        QVERIFY(std::holds_alternative<files::FileError>(refused));
        const QString why = QString::fromStdString(std::get<files::FileError>(refused).message);

        const QString pdf = m_temp->filePath(QStringLiteral("bez-otisku.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const QString sheet = Flat(
            Poppler(DILATANY_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                .value_or(QString()));
        QVERIFY2(sheet.contains(Flat(QStringLiteral("nelze určit: ") + why)), qPrintable(sheet));
        QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("[0-9a-f]{64}"))));

        const QString html = m_temp->filePath(QStringLiteral("bez-otisku.html"));
        m_fixture.dialogs.answerSaveFile(html);
        QVERIFY(Click(form, QStringLiteral("ulozitHtml")));
        QVERIFY(QString::fromUtf8(ReadAll(html)).contains(QStringLiteral("nelze určit: ") + why.toHtmlEscaped()));
    }

    void the_html_sheet_is_the_page_the_checker_writes_for_the_set_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("chart");
        QTest::newRow("U-loop") << int(Shape::ULoop) << false;
        QTest::newRow("L-bend") << int(Shape::LBend) << false;
        QTest::newRow("U-loop with its chart open") << int(Shape::ULoop) << true;
    }
    void the_html_sheet_is_the_page_the_checker_writes_for_the_set()
    {
        QFETCH(int, shape);
        QFETCH(bool, chart);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape(shape));
        Find<QLineEdit>(window, QStringLiteral("Text1(3)"))->setText(QStringLiteral("95"));
        std::optional<chart::Layout> layout;
        if (chart) {
            auto *chartWindow = new OpenChartWindow(*window);
            chartWindow->show();
            layout = chartWindow->m_layout;
        }
        ProtocolWindow *form = openForm(window);
        fillBlock(form, CzechBlock());
        const QString path = m_temp->filePath(QStringLiteral("protokol.html"));
        m_fixture.dialogs.answerSaveFile(path);
        QVERIFY(Click(form, QStringLiteral("ulozitHtml")));
        const QString saved = QString::fromUtf8(ReadAll(path));

        views::ReportData data;
        const InputTexts texts = Boxes(window);
        data.sha256 = views::Sha256Hex(std::get<std::string>(files::EncodeInputData(texts)));
        data.record = ComputeCheck(texts);
        data.project = CzechBlock();
        if (layout)
            data.chartSvg = views::ChartSvg(*layout);
        const QRegularExpressionMatch when =
            QRegularExpression(QStringLiteral("<td>Datum a čas výpočtu:</td><td>([0-9: -]{19})</td>")).match(saved);
        QVERIFY2(when.hasMatch(), qPrintable(saved.left(2000)));
        data.when = when.captured(1).toStdString();
        QCOMPARE(saved, QString::fromStdString(views::ReportHtml(data)));
        QCOMPARE(saved.contains(QStringLiteral("<div class=\"chart\">")), chart);
    }

    // The long texts that broke the layout: a very long Stavba, a sixth line
    // of Kontroloval over the signature line, a field of 20 000 characters.
    // Read back page by page: the running header first on every page, the
    // footer last (nothing below its line), every word of the text once and
    // whole, and the lines to sign on free of any name.
    void a_long_field_never_breaks_the_layout_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("words");
        QTest::newRow("U-loop, a Stavba of 90 words") << int(Shape::ULoop) << QStringLiteral("stavba") << 90;
        QTest::newRow("L-bend, a Kontroloval of six lines") << int(Shape::LBend) << QStringLiteral("kontroloval") << 60;
        QTest::newRow("U-loop, 20 000 characters of Objekt") << int(Shape::ULoop) << QStringLiteral("objekt") << 2500;
        QTest::newRow("L-bend, 20 000 characters of Kontroloval")
            << int(Shape::LBend) << QStringLiteral("kontroloval") << 2500;
        QTest::newRow("U-loop, 20 000 characters of Datum") << int(Shape::ULoop) << QStringLiteral("datum") << 2500;
    }
    void a_long_field_never_breaks_the_layout()
    {
        QFETCH(int, shape);
        QFETCH(QString, field);
        QFETCH(int, words);
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape(shape));
        ProtocolWindow *form = openForm(window);
        fillBlock(form, CzechBlock());
        QString text; // 8 characters a word: "w00001x "
        for (int n = 1; n <= words; ++n)
            text += QStringLiteral("w%1x ").arg(n, 5, 10, QLatin1Char('0'));
        Find<QLineEdit>(form, field)->setText(text.trimmed());
        const QString pdf = m_temp->filePath(QStringLiteral("dlouhy.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const int pages = checkA4Pages(pdf);
        QVERIFY(pages >= 2);

        QMap<QString, int> seen;
        const QRegularExpression word(QStringLiteral("w\\d{5}x"));
        for (int page = 1; page <= pages; ++page) {
            QStringList lines = pageText(pdf, page).split(QLatin1Char('\n'));
            lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
            QVERIFY2(lines.size() >= 3, qPrintable(QString::number(page)));
            for (const char *caption : {"Stavba:", "Zakázka:", "Příloha č.:", "Revize:"})
                QVERIFY2(lines.front().contains(QString::fromUtf8(caption)),
                         qPrintable(QStringLiteral("page %1 header: ").arg(page) + lines.front()));
            QVERIFY2(lines.back().contains(QStringLiteral("Strana %1 z %2").arg(page).arg(pages)),
                     qPrintable(QStringLiteral("page %1 ends with: ").arg(page) + lines.back()));
            for (qsizetype n = 1; n + 1 < lines.size(); ++n) {
                QRegularExpressionMatchIterator it = word.globalMatch(lines[n]);
                while (it.hasNext())
                    ++seen[it.next().captured()];
                if (lines[n].contains(QStringLiteral("podpis")))
                    QVERIFY2(lines[n].simplified().remove(QStringLiteral("podpis")).trimmed().isEmpty(),
                             qPrintable(QStringLiteral("over a signature line: ") + lines[n]));
            }
        }
        QCOMPARE(seen.size(), words);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() != 1)
                for (int page = 1; page <= pages; ++page)
                    for (const QString &line : pageText(pdf, page).split(QLatin1Char('\n')))
                        if (line.contains(it.key()))
                            qWarning("page %d: %s", page, qPrintable(line));
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + QStringLiteral(" %1 times").arg(it.value())));
    }

    // Page 1 is what a designer signs: the heading, the block, the results, the
    // loads and the signatures on it for every block of up to three lines a
    // field (the drawing smaller, or the drawing and the inputs in the
    // appendix, where it must), read from the layout and from the PDF.
    void page_one_holds_the_summary_and_the_signatures_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("text");
        // L1 and L2 of a set that fails, which has red lines more; empty: the default.
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("l2");
        const QString texts[] = {
            QStringLiteral("Teplovod Žižkov – větev 3"),
            QStringLiteral("Rekonstrukce otopné soustavy, Praha 2 – Vinohrady"),
            QStringLiteral("Rekonstrukce otopné soustavy, Bytový dům Vinohradská 1234/56, Praha 2"),
        };
        for (const ShapeDescription &shape : Shapes())
            for (int lines = 1; lines <= 3; ++lines) {
                QTest::addRow("%s, %d line(s) a field", shape.key.data(), lines)
                    << int(shape.shape) << lines << texts[lines - 1] << QString() << QString();
                QTest::addRow("%s, %d line(s) a field, a set that fails", shape.key.data(), lines)
                    << int(shape.shape) << lines << texts[lines - 1]
                    << (shape.shape == Shape::ZBend ? QStringLiteral("30") : QString())
                    << (shape.shape == Shape::ULoop ? QStringLiteral("100") : QStringLiteral("0.3"));
            }
    }
    void page_one_holds_the_summary_and_the_signatures()
    {
        QFETCH(int, shape);
        QFETCH(int, lines);
        QFETCH(QString, text);
        QFETCH(QString, l1);
        QFETCH(QString, l2);
        InputTexts texts = DefaultTexts(Shape(shape));
        if (!l1.isEmpty())
            texts[FindFieldByKey(Shape(shape), "L1")->index] = l1.toStdString();
        if (!l2.isEmpty())
            texts[FindFieldByKey(Shape(shape), "L2")->index] = l2.toStdString();
        views::ReportData data;
        data.sha256 = std::string(64, 'a');
        data.when = "2026-12-11 10:00:00";
        data.record = ComputeCheck(texts);
        QCOMPARE(data.record.judgement.governing.Passes(), l2.isEmpty());
        for (const views::ProjectField &field : views::ProjectFields())
            data.project.*field.member = text.toStdString();
        const views::Sheet sheet = views::BuildSheet(data);
        const SheetLayout layout = LayOutSheet(sheet, {});

        // The block's rows are as high as the fixture says.
        int blockRows = 0;
        for (const PlacedPart &part : layout.parts)
            if (part.section == 0u && part.kind == PlacedPart::Kind::Row) {
                QCOMPARE(part.lines, lines);
                ++blockRows;
            }
        QVERIFY(blockRows > 0);

        // Every part of page 1's sections on page 1, the heading whole.
        std::size_t appendix = 0;
        while (!layout.sheet.sections[appendix].newPage)
            ++appendix;
        QStringList onPage1;
        for (const PlacedPart &part : layout.parts) {
            const QString what = part.section ? QString::fromStdString(layout.sheet.sections[*part.section].title)
                                              : QStringLiteral("heading");
            if (!part.section || *part.section < appendix) {
                QVERIFY2(part.lastPage == 1, qPrintable(what + QStringLiteral(" on page %1").arg(part.lastPage)));
                onPage1 << what;
            }
        }
        for (const QString &kept : {QStringLiteral("heading"), QStringLiteral("Podpisy"),
                                    QStringLiteral("Zatížení pevných bodů a prodloužení")})
            QVERIFY2(onPage1.contains(kept), qPrintable(kept));
        QVERIFY(std::any_of(onPage1.cbegin(), onPage1.cend(), [](const QString &title) {
            return title.startsWith(QStringLiteral("Výsledky posouzení"));
        }));
        // What page 1 gave up heads the appendix, every section once.
        QCOMPARE(layout.sheet.sections.size(), sheet.sections.size());
        for (const char *movable : {"Schéma", "Vstupní údaje"}) {
            const auto at = std::find_if(
                layout.sheet.sections.begin(), layout.sheet.sections.end(), [&](const views::SheetSection &section) {
                    return section.title == movable || section.title == std::string("Příloha – ") + movable;
                });
            QVERIFY2(at != layout.sheet.sections.end(), movable);
            QVERIFY(std::size_t(at - layout.sheet.sections.begin()) <= appendix + 1);
        }

        // The PDF paints that layout: its page 1 ends with the signatures.
        if (!*DILATANY_PDFTOTEXT)
            return;
        const QString pdf = m_temp->filePath(QStringLiteral("strana1.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SheetPdf(sheet, {}));
        file.close();
        const QString page1 = Flat(pageText(pdf, 1));
        for (const char *signing : {"Podpisy", "Vypracoval", "Kontroloval", "Datum", "podpis", "razítko"})
            QVERIFY2(page1.contains(QString::fromUtf8(signing)), signing);
        QVERIFY2(page1.contains(Flat(sheet.heading)), qPrintable(page1));
    }

    // A number in the inputs never breaks across lines: steel's α stands
    // whole in its narrow column, never "0," above "000012", the captions
    // giving up the room.
    void a_number_in_the_inputs_never_breaks_data()
    {
        QTest::addColumn<int>("shape");
        for (const ShapeDescription &shape : Shapes())
            QTest::newRow(shape.name.data()) << int(shape.shape);
    }
    void a_number_in_the_inputs_never_breaks()
    {
        QFETCH(int, shape);
        InputTexts texts = DefaultTexts(Shape(shape));
        texts[FindFieldByKey(Shape(shape), "alpha")->index] = "0.000012";
        texts[FindFieldByKey(Shape(shape), "E")->index] = "210000";
        views::ReportData data;
        data.when = "2026-12-11 10:00:00";
        data.record = ComputeCheck(texts);
        data.project = CzechBlock();
        const views::Sheet sheet = views::BuildSheet(data);
        const SheetLayout layout = LayOutSheet(sheet, {});
        std::vector<PlacedPart> rows;
        for (const PlacedPart &part : layout.parts)
            if (part.section && layout.sheet.sections[*part.section].title == "Vstupní údaje" &&
                part.kind == PlacedPart::Kind::Row)
                rows.push_back(part);
        // The header, then D beside α, each of one line.
        QVERIFY(rows.size() > 2);
        QCOMPARE(rows[0].lines, 1);
        QCOMPARE(rows[1].lines, 1);

        if (!*DILATANY_PDFTOTEXT)
            return;
        const QString pdf = m_temp->filePath(QStringLiteral("alfa.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SheetPdf(sheet, {}));
        file.close();
        const QStringList words = pageText(pdf, 1).split(QRegularExpression(QStringLiteral("\\s+")));
        QVERIFY2(words.contains(QStringLiteral("0,000012")), qPrintable(words.join(QLatin1Char(' '))));
    }

    // Where no page 1 can hold it all, the signatures still never stand
    // alone on a page: the section before them goes with them.
    void the_signatures_never_stand_alone_on_a_page_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("words");
        QTest::newRow("U-loop, a Stavba of 200 words") << int(Shape::ULoop) << QStringLiteral("stavba") << 200;
        QTest::newRow("Z-bend, an Objekt of 150 words") << int(Shape::ZBend) << QStringLiteral("objekt") << 150;
        QTest::newRow("L-bend, a Kontroloval of 150 words")
            << int(Shape::LBend) << QStringLiteral("kontroloval") << 150;
        QTest::newRow("U-loop, a Kontroloval of 150 words")
            << int(Shape::ULoop) << QStringLiteral("kontroloval") << 150;
    }
    void the_signatures_never_stand_alone_on_a_page()
    {
        QFETCH(int, shape);
        QFETCH(QString, field);
        QFETCH(int, words);
        views::ReportData data;
        data.when = "2026-12-11 10:00:00";
        data.record = ComputeCheck(DefaultTexts(Shape(shape)));
        data.project = CzechBlock();
        QString text;
        for (int n = 1; n <= words; ++n)
            text += QStringLiteral("w%1x ").arg(n, 5, 10, QLatin1Char('0'));
        for (const views::ProjectField &one : views::ProjectFields())
            if (one.option.substr(2) == field.toStdString())
                data.project.*one.member = text.trimmed().toStdString();
        const SheetLayout layout = LayOutSheet(views::BuildSheet(data), {});
        std::optional<std::size_t> signatures;
        for (std::size_t n = 0; n < layout.sheet.sections.size() && !signatures; ++n)
            if (layout.sheet.sections[n].title == "Podpisy")
                signatures = n;
        QVERIFY(signatures);
        const auto first = std::find_if(layout.parts.begin(), layout.parts.end(),
                                        [&](const PlacedPart &part) { return part.section == signatures; });
        QVERIFY(first != layout.parts.end());
        QVERIFY2(first->firstPage > 1, "the fixture leaves page 1 no room for the signatures");
        QVERIFY2(std::any_of(layout.parts.begin(), first,
                             [&](const PlacedPart &part) { return part.lastPage == first->firstPage; }),
                 qPrintable(QStringLiteral("alone on page %1").arg(first->firstPage)));
    }

    // "Tisk…" and Ctrl+P open the print dialog; a printer that writes PDF
    // gives the pages of the saved sheet, text for text.
    void printing_gives_the_pages_of_the_saved_pdf()
    {
#if !DILATANY_PRINTING
        QSKIP("built without Qt Print Support");
#endif
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        ProtocolWindow *form = openForm(window);
        fillBlock(form, CzechBlock());
        const QString saved = m_temp->filePath(QStringLiteral("ulozeny.pdf"));
        m_fixture.dialogs.answerSaveFile(saved);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const QString printed = m_temp->filePath(QStringLiteral("vytisteny.pdf"));
        m_fixture.dialogs.answerPrint(printed);
        QVERIFY(Click(form, QStringLiteral("tisk")));
        QVERIFY(QFile::exists(printed));
        const int pages = checkA4Pages(saved);
        QCOMPARE(checkA4Pages(printed), pages);
        // The time of the calculation is that of each run, and the printer's
        // resolution may set the columns a blank apart where the file's are not.
        const QRegularExpression when(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
        auto lines = [&when](QString text) {
            QStringList kept;
            for (const QString &line : text.replace(when, QStringLiteral("CAS")).split(QLatin1Char('\n')))
                if (!line.simplified().isEmpty())
                    kept << line.simplified();
            return kept;
        };
        for (int page = 1; page <= pages; ++page) {
            const QStringList fromPrinter = lines(pageText(printed, page));
            const QStringList fromFile = lines(pageText(saved, page));
            for (qsizetype n = 0; n < std::max(fromPrinter.size(), fromFile.size()); ++n)
                QCOMPARE(fromPrinter.value(n), fromFile.value(n));
        }

        // Ctrl+P opens the same dialog; cancelled, nothing is printed.
        QFile::remove(printed);
        m_fixture.dialogs.answerPrint(std::nullopt);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_fixture.dialogs.calls().constLast().kind, DialogKind::Print);
        QVERIFY(!QFile::exists(printed));
    }

    void a_pdf_with_the_chart_open_shows_the_chart()
    {
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        auto *chartWindow = new OpenChartWindow(*window);
        chartWindow->show();
        ProtocolWindow *form = openForm(window);
        const QString pdf = m_temp->filePath(QStringLiteral("graf.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const QString sheet = Flat(
            Poppler(DILATANY_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                .value_or(QString()));
        QVERIFY(sheet.contains(QStringLiteral("Průběh napětí")));
        QVERIFY2(sheet.contains(Flat(chartWindow->m_layout.xTitle.text)), qPrintable(sheet));
        for (const chart::LegendEntry &entry : chartWindow->m_layout.legend)
            QVERIFY2(sheet.contains(Flat(entry.text.text)), entry.text.text.c_str());

        // Closed, the chart leaves the next sheet.
        chartWindow->close();
        QTRY_VERIFY(!OpenChart(*window));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const QString without = Flat(
            Poppler(DILATANY_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                .value_or(QString()));
        QVERIFY(!without.contains(QStringLiteral("Průběh napětí")));
    }

    void a_sheet_that_cannot_be_written_says_why()
    {
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        const QString path = m_temp->filePath(QStringLiteral("neni/protokol.pdf"));
        m_fixture.dialogs.answerSaveFile(path);
        m_fixture.dialogs.expectMessage();
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const DialogCall &message = m_fixture.dialogs.calls().back();
        QCOMPARE(message.kind, DialogKind::Message);
        QCOMPARE(message.icon, MessageIcon::Warning);
        QVERIFY2(message.text.startsWith(QStringLiteral("Protokol nelze zapsat do „%1“: ").arg(path)),
                 qPrintable(message.text));
        QVERIFY(!QFile::exists(path));
        // A cancelled dialog writes nothing and says nothing.
        m_fixture.dialogs.answerSaveFile(std::nullopt);
        QVERIFY(Click(form, QStringLiteral("ulozitHtml")));
        QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files), QStringList());
    }

    void a_sheet_onto_the_windows_data_file_is_refused_data()
    {
        EveryWayOut();
    }
    void a_sheet_onto_the_windows_data_file_is_refused()
    {
        QFETCH(QString, button);
        const QString data = m_temp->filePath(QStringLiteral("u-steel.dat"));
        QVERIFY(!files::WriteInputFile(data.toStdString(), DefaultTexts(Shape::ULoop), "u-steel.dat"));
        const QByteArray before = ReadAll(data);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        m_fixture.dialogs.answerOpenFile(data);
        Find<QAction>(window, "nacist")->trigger();
        ProtocolWindow *form = openForm(window);
        answerFileDialog(button, data);
        m_fixture.dialogs.expectMessage();
        QVERIFY(Click(form, button));
        QCOMPARE(ReadAll(data), before);
        const DialogCall &message = m_fixture.dialogs.calls().back();
        QCOMPARE(message.kind, DialogKind::Message);
        QCOMPARE(message.text, QStringLiteral("„%1“ je soubor vstupních dat okna; protokol uložte do jiného souboru.")
                                   .arg(QDir::toNativeSeparators(data)));
    }

    // A mark that turns text around (a right-to-left override, cut by the
    // title's limit or never closed) leaves the shape's name after it as
    // written, in the PDF's title on page 1 and in its metadata.
    void a_mark_never_turns_the_title_around_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("an override cut by the limit")
            << QStringLiteral("K3 \u202Eabc") + QString(50, QLatin1Char('x')) + QStringLiteral("\u202C");
        QTest::newRow("an override never closed") << QStringLiteral("K3 \u202Eabc");
        QTest::newRow("a closing isolate of none") << QStringLiteral("K3\u2069\u202Eabc");
    }
    void a_mark_never_turns_the_title_around()
    {
        QFETCH(QString, mark);
        requirePoppler();
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ZBend);
        ProtocolWindow *form = openForm(window);
        Find<QLineEdit>(form, "oznaceni")->setText(mark);
        const QString pdf = m_temp->filePath(QStringLiteral("znacka.pdf"));
        m_fixture.dialogs.answerSaveFile(pdf);
        QVERIFY(Click(form, QStringLiteral("ulozitPdf")));
        const QString page = Flat(pageText(pdf, 1));
        QVERIFY2(page.contains(QStringLiteral("– Z-kompenzátor")), qPrintable(page.left(300)));
        const QString info = Poppler(DILATANY_PDFINFO, {pdf}).value_or(QString());
        const QRegularExpressionMatch title =
            QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption).match(info);
        QVERIFY2(title.captured(1).endsWith(QStringLiteral("\u2069 – Z-kompenzátor")), qPrintable(info));
    }

    // A file no one may write is refused as by a save of the input data,
    // root included, and a printer that writes a file keeps to it too.
    void a_sheet_onto_a_read_only_file_is_refused_data()
    {
        EveryWayOut();
    }
    void a_sheet_onto_a_read_only_file_is_refused()
    {
        QFETCH(QString, button);
        const QString path = m_temp->filePath(QStringLiteral("jen-pro-cteni.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old sheet");
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::LBend);
        ProtocolWindow *form = openForm(window);
        answerFileDialog(button, path);
        m_fixture.dialogs.expectMessage();
        QVERIFY(Click(form, button));
        const DialogCall &message = m_fixture.dialogs.calls().back();
        QCOMPARE(message.kind, DialogKind::Message);
        QCOMPARE(message.text, QStringLiteral("Protokol nelze zapsat do „%1“: soubor je jen pro čtení").arg(path));
        QCOMPARE(ReadAll(path), QByteArray("old sheet"));
        QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"jen-pro-cteni.pdf"}));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A remembered text longer than its field can hold (a settings file
    // edited or broken) is left out, and the next save of the block drops
    // it from the settings; one that fits is offered as it was.
    void a_remembered_field_longer_than_its_field_is_left_out()
    {
        const QString longest(32767, QLatin1Char('y'));
        {
            QSettings settings = ProgramSettings();
            settings.setValue(QStringLiteral("protokol/stavba"), QString(32768, QLatin1Char('x')));
            settings.setValue(QStringLiteral("protokol/objekt"), longest);
            settings.setValue(QStringLiteral("protokol/investor"), QStringLiteral("Městská část Praha 3"));
        }
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        QCOMPARE(Find<QLineEdit>(form, "stavba")->text(), QString());
        QCOMPARE(Find<QLineEdit>(form, "objekt")->text(), longest);
        QCOMPARE(Find<QLineEdit>(form, "investor")->text(), QStringLiteral("Městská část Praha 3"));
        QCOMPARE(ProgramSettings().value(QStringLiteral("protokol/stavba")).toString(), QString());
    }

    // A character that no font the program carries draws would be an empty
    // box in the PDF and missing from its text: before a PDF is saved or
    // printed the form names each one with the field it stands in, once, and
    // asks whether to go on. The HTML page, drawn by the reader's browser,
    // asks nothing, nor do characters the fonts have.
    void characters_no_carried_font_draws_are_named_first_data()
    {
        QTest::addColumn<QString>("field"); // a box of the form or of the window
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<bool>("asked");
        const QStringList cjk{QStringLiteral("„中“ (U+4E2D) v poli Stavba"),
                              QStringLiteral("„文“ (U+6587) v poli Stavba")};
        QTest::newRow("Chinese in Stavba, PDF")
            << "stavba" << QStringLiteral("Teplovod 中文 中") << "ulozitPdf" << cjk << true;
        QTest::newRow("Chinese in Stavba, HTML")
            << "stavba" << QStringLiteral("Teplovod 中文") << "ulozitHtml" << cjk << false;
#if DILATANY_PRINTING
        QTest::newRow("Chinese in Stavba, printed")
            << "stavba" << QStringLiteral("Teplovod 中文") << "tisk" << cjk << true;
#endif
        QTest::newRow("a rocket in the mark")
            << "oznaceni" << QStringLiteral("K3 🚀") << "ulozitPdf"
            << QStringList{QStringLiteral("„🚀“ (U+1F680) v poli Označení kompenzátoru")} << true;
        const std::string_view caption = TrimmedCaption(*FindField(Shape::ULoop, 3));
        QTest::newRow("a rocket in a box of the window")
            << "Text1(3)" << QStringLiteral("90 🚀") << "ulozitPdf"
            << QStringList{QStringLiteral("„🚀“ (U+1F680) v poli ") +
                           QString::fromUtf8(caption.data(), qsizetype(caption.size()))}
            << true;
        QTest::newRow("letters and signs the fonts have")
            << "stavba" << QStringLiteral("Žluťoučký kůň, Ωμέγα, Кириллица, ☃, ≥ 5 °C, \u00A0\u200B") << "ulozitPdf"
            << QStringList() << false;
    }
    void characters_no_carried_font_draws_are_named_first()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QStringList, named);
        QFETCH(bool, asked);
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        if (field.startsWith(QStringLiteral("Text1")))
            Find<QLineEdit>(window, field)->setText(text);
        else
            Find<QLineEdit>(form, field)->setText(text);
        QCOMPARE(form->undrawableCharacters(), named);

        const QString path = m_temp->filePath(button == QStringLiteral("ulozitHtml") ? QStringLiteral("p.html")
                                                                                     : QStringLiteral("p.pdf"));
        // Answered No: nothing is written.
        answerFileDialog(button, path);
        if (asked)
            m_fixture.dialogs.answerYesNo(false);
        QVERIFY(Click(form, button));
        QCOMPARE(QFile::exists(path), !asked);
        if (!asked)
            return;
        const DialogCall &question = m_fixture.dialogs.calls().back();
        QCOMPARE(question.kind, DialogKind::Question);
        for (const QString &one : named)
            QVERIFY2(question.text.contains(QLatin1Char('\n') + one + QLatin1Char('\n')), qPrintable(question.text));
        QVERIFY2(question.text.endsWith(button == QStringLiteral("tisk") ? QStringLiteral("Vytisknout protokol přesto?")
                                                                         : QStringLiteral("Uložit protokol přesto?")),
                 qPrintable(question.text));
        // Answered Yes: the sheet is written all the same.
        answerFileDialog(button, path);
        m_fixture.dialogs.answerYesNo(true);
        QVERIFY(Click(form, button));
        QVERIFY(QFile::exists(path));
    }

#ifdef Q_OS_UNIX
    // Under a file size limit (ulimit -f) the program, not the system, ends
    // the save: KeepRunningPastFileSizeLimit() is what the program's main()
    // runs first, and without it this test dies of SIGXFSZ.
    void a_sheet_past_the_file_size_limit_says_so_and_keeps_the_old_file_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("button");
        QTest::newRow("a new sheet") << false << "ulozitPdf";
        QTest::newRow("replacing a sheet") << true << "ulozitPdf";
#if DILATANY_PRINTING
        QTest::newRow("a new sheet printed to a file") << false << "tisk";
        QTest::newRow("a sheet printed over a sheet") << true << "tisk";
#endif
    }
    void a_sheet_past_the_file_size_limit_says_so_and_keeps_the_old_file()
    {
        QFETCH(bool, replacing);
        QFETCH(QString, button);
        files::KeepRunningPastFileSizeLimit();
        const QString path = m_temp->filePath(QStringLiteral("sheet.pdf"));
        if (replacing) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old sheet");
        }
        CalculationWindow *window = m_fixture.windows->openCalculation(Shape::ULoop);
        ProtocolWindow *form = openForm(window);
        answerFileDialog(button, path);
        m_fixture.dialogs.expectMessage();
        rlimit was{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &was), 0);
        const rlimit limit{8192, was.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const bool clicked = Click(form, button);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &was), 0);
        QVERIFY(clicked);
        const DialogCall &message = m_fixture.dialogs.calls().back();
        QCOMPARE(message.kind, DialogKind::Message);
        QCOMPARE(message.text, QStringLiteral("Protokol nelze zapsat do „%1“: soubor by byl příliš velký").arg(path));
        QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files | QDir::Hidden),
                 replacing ? QStringList({"sheet.pdf"}) : QStringList());
        if (replacing)
            QCOMPARE(ReadAll(path), QByteArray("old sheet"));
    }
#endif

private:
    /// Scripts the dialog `button` opens to answer `path`: the save dialog,
    /// or for "tisk" the print dialog with a printer that writes that file.
    void answerFileDialog(const QString &button, const QString &path)
    {
        if (button == QStringLiteral("tisk"))
            m_fixture.dialogs.answerPrint(path);
        else
            m_fixture.dialogs.answerSaveFile(path);
    }

    // The rows of every way a sheet leaves the form for a file: its two
    // saves and, where Qt prints, a print to a file.
    static void EveryWayOut()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("PDF") << "ulozitPdf";
        QTest::newRow("HTML") << "ulozitHtml";
#if DILATANY_PRINTING
        QTest::newRow("printed to a file") << "tisk";
#endif
    }

    static InputTexts withBox(Shape shape, int box, const std::string &text)
    {
        InputTexts texts = DefaultTexts(shape);
        texts[box] = text;
        return texts;
    }

    static ProtocolWindow *openFormIfAny(CalculationWindow *window)
    {
        for (ProtocolWindow *form : window->findChildren<ProtocolWindow *>())
            if (form->isVisible())
                return form;
        return nullptr;
    }

    static ProtocolWindow *openForm(CalculationWindow *window)
    {
        window->openProtocol();
        return openFormIfAny(window);
    }

    static void fillBlock(ProtocolWindow *form, const views::ProjectBlock &block)
    {
        for (const views::ProjectField &field : views::ProjectFields())
            Find<QLineEdit>(form,
                            QString::fromLatin1(field.option.substr(2).data(), qsizetype(field.option.size() - 2)))
                ->setText(QString::fromStdString(block.*field.member));
    }

    /// One page of a PDF as pdftotext lays it out.
    static QString pageText(const QString &pdf, int page)
    {
        return Poppler(DILATANY_PDFTOTEXT, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                            QString::number(page), pdf, QStringLiteral("-")})
            .value_or(QString());
    }

    static void requirePoppler()
    {
        if (!*DILATANY_PDFINFO || !*DILATANY_PDFTOTEXT)
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed; scripts/install-deps.sh installs them");
    }

    /// Checks with pdfinfo that every page is A4 (595 × 842 pt); the page count.
    static int checkA4Pages(const QString &pdf)
    {
        const std::optional<QString> info = Poppler(DILATANY_PDFINFO, {pdf});
        const std::optional<QString> sizes =
            Poppler(DILATANY_PDFINFO,
                    {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1000"), pdf});
        if (!info || !sizes) {
            QTest::qFail("pdfinfo cannot read the sheet", __FILE__, __LINE__);
            return 0;
        }
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(*info);
        const int pages = count.hasMatch() ? count.captured(1).toInt() : 0;
        int a4 = 0;
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)"),
                               QRegularExpression::MultilineOption)
                .globalMatch(*sizes);
        while (it.hasNext()) {
            const QRegularExpressionMatch page = it.next();
            if (qRound(page.captured(1).toDouble()) == 595 && qRound(page.captured(2).toDouble()) == 842)
                ++a4;
        }
        if (pages < 1 || a4 != pages)
            QTest::qFail(qPrintable(QStringLiteral("not %1 A4 pages: ").arg(pages) + *sizes), __FILE__, __LINE__);
        return pages;
    }

    WindowsFixture m_fixture;
    std::unique_ptr<QTemporaryDir> m_temp;
};

DILATANY_UI_TEST_MAIN(TestProtocol)

#include "tst_protocol.moc"
