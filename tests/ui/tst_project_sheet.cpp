// SPDX-License-Identifier: GPL-3.0-or-later
// A project's sheet as one PDF: the cover, then each compensator's sheet,
// the pages read back with poppler's pdfinfo and pdftotext.
#include "ui_test_support.h"

#include "core/check_record.h"
#include "files/catalogue_file.h"
#include "files/project_file.h"
#include "ui/controls.h"
#include "ui/sheet/project_sheet_file.h"
#include "ui/sheet/protocol_pdf.h"
#include "views/project_sheet.h"
#include "views/sha256.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace dilatany;
using namespace dilatany::ui;
using namespace dilatany::ui::testing;

namespace {

/// Every page of a PDF as pdftotext lays it out, in order.
QStringList Pages(const QString &pdf)
{
    const std::optional<QString> text =
        Poppler(DILATANY_PDFTOTEXT,
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!text)
        return {};
    QStringList pages = text->split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int PageCount(const QString &pdf)
{
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(Poppler(DILATANY_PDFINFO, {pdf}).value_or(QString()));
    return count.hasMatch() ? count.captured(1).toInt() : 0;
}

views::ProjectSheetEntry Entry(std::string mark, Shape shape, std::string_view key = {}, std::string text = {})
{
    InputTexts texts = DefaultTexts(shape);
    if (!key.empty())
        texts[FindFieldByKey(shape, key)->index] = std::move(text);
    return {std::move(mark), ComputeCheck(texts)};
}

views::ProjectSheetData SampleProject(std::size_t compensators)
{
    views::ProjectSheetData data;
    data.block.stavba = "Teplovod Žižkov – větev 3";
    data.block.zakazka = "Z-2026/017";
    data.block.priloha = "4.2";
    data.block.revize = "B";
    data.block.vypracoval = "Ing. Jana Dvořáková";
    data.when = "2026-12-11 10:15:00";
    data.fileName = "teplovod.dilatany";
    const views::ProjectSheetEntry kinds[] = {
        Entry("", Shape::ULoop),
        Entry("", Shape::LBend),
        Entry("", Shape::ZBend),
        Entry("", Shape::ULoop, "Lf", "300"),
    };
    for (std::size_t n = 0; n < compensators; ++n) {
        data.compensators.push_back(kinds[n % std::size(kinds)]);
        data.compensators.back().mark = "K" + std::to_string(n + 1);
    }
    return data;
}

} // namespace

class TestProjectSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
    }

    void numbers_the_pages_through_the_cover_and_every_compensator_data()
    {
        QTest::addColumn<int>("compensators");
        QTest::newRow("no compensator: the cover alone") << 0;
        QTest::newRow("one compensator") << 1;
        QTest::newRow("every shape, one failing") << 4;
        // Enough rows for the cover's table to run on to a second page.
        QTest::newRow("a table longer than a page") << 40;
    }
    void numbers_the_pages_through_the_cover_and_every_compensator()
    {
        if (!havePoppler())
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed; scripts/install-deps.sh installs them");
        QFETCH(int, compensators);
        const views::ProjectSheet sheet =
            views::BuildProjectSheet(SampleProject(static_cast<std::size_t>(compensators)));
        const QString pdf = write(ProjectSheetPdf(sheet));

        // As many pages as each part laid out by itself, in the order of the parts.
        std::vector<int> firstPages;
        int pages = 0;
        for (const views::Sheet *part : sheet.Parts()) {
            firstPages.push_back(pages + 1);
            pages += LayOutSheet(*part, {}).pages;
        }
        QCOMPARE(PageCount(pdf), pages);
        const QStringList texts = Pages(pdf);
        QCOMPARE(texts.size(), pages);
        if (compensators == 40)
            QVERIFY2(firstPages[1] > 2, "the cover's table should need two pages");

        for (int page = 1; page <= pages; ++page) {
            const QString text = texts[page - 1];
            // The running header at the top, the number at the foot of every page.
            QVERIFY2(text.trimmed().startsWith(QStringLiteral("Stavba: Teplovod Žižkov – větev 3")),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text.left(200))));
            const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
            QVERIFY2(lines.back().contains(QStringLiteral("Strana %1 z %2").arg(page).arg(pages)),
                     qPrintable(QStringLiteral("page %1 ends: %2").arg(page).arg(lines.back())));
        }
        QVERIFY(texts[0].contains(QStringLiteral("Posouzení kompenzátorů – Teplovod Žižkov – větev 3")));
        QVERIFY(texts[0].contains(QStringLiteral("Přehled kompenzátorů")));
        // Each compensator's heading on the first page of its part.
        for (int n = 0; n < compensators; ++n) {
            const views::Sheet &part = sheet.compensators[static_cast<std::size_t>(n)];
            const int first = firstPages[static_cast<std::size_t>(n) + 1];
            QVERIFY2(
                texts[first - 1].simplified().contains(QString::fromStdString(part.heading)),
                qPrintable(QStringLiteral("%1 not on page %2").arg(QString::fromStdString(part.heading)).arg(first)));
            if (first > 1)
                QVERIFY(!texts[first - 2].simplified().contains(QString::fromStdString(part.heading)));
        }
        // The count below the table, on the cover's last page.
        const QString tally = QString::fromStdString(views::TallySentence(
            views::TallyProject(SampleProject(static_cast<std::size_t>(compensators)).compensators)));
        const int coverEnd = compensators > 0 ? firstPages[1] - 1 : pages;
        QVERIFY2(texts[coverEnd - 1].simplified().contains(tally), qPrintable(texts[coverEnd - 1]));
    }

    // The same pages go to any paged device, e.g. a printer of another
    // resolution: the count and the order stay.
    void paints_onto_a_device_of_another_resolution()
    {
        if (!havePoppler())
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed; scripts/install-deps.sh installs them");
        const views::ProjectSheet sheet = views::BuildProjectSheet(SampleProject(3));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        SetSheetPage(writer);
        QVERIFY(PaintProjectSheet(writer, sheet));
        buffer.close();
        const QString pdf = write(bytes);
        QCOMPARE(PageCount(pdf), PageCount(write(ProjectSheetPdf(sheet))));
        const QStringList texts = Pages(pdf);
        QVERIFY(!texts.isEmpty());
        QVERIFY(texts.back().contains(QStringLiteral("Strana %1 z %1").arg(texts.size())));
    }

    // The sheet of a project file, as `dilatany --sheet` writes it.
    void writes_the_sheet_of_a_project_file_as_pdf_or_html()
    {
        if (!havePoppler())
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed; scripts/install-deps.sh installs them");
        const QString project = saveProject(Sample());
        const QString pdf = m_temp->filePath(QStringLiteral("protokol.pdf"));
        QCOMPARE(WriteProjectSheet(project, pdf), std::nullopt);
        const QStringList pages = Pages(pdf);
        QVERIFY(pages.size() > 3);
        QVERIFY(pages.front().contains(QStringLiteral("Posouzení kompenzátorů – Teplovod Žižkov – větev 3")));
        QVERIFY(pages.back().contains(QStringLiteral("Strana %1 z %1").arg(pages.size())));
        // The sets are the file's: its name and the hash of its bytes.
        const QString hash = QString::fromStdString(views::Sha256Hex(readAll(project).toStdString()));
        QVERIFY(pages.back().contains(hash.left(32)));

        const QString html = m_temp->filePath(QStringLiteral("protokol.HTML"));
        QCOMPARE(WriteProjectSheet(project, html), std::nullopt);
        const QString page = QString::fromUtf8(readAll(html));
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QCOMPARE(page.count(QStringLiteral("<div class=\"part\">")), 3);
        QVERIFY(page.contains(QStringLiteral("Posouzení kompenzátoru K2 – L-kompenzátor")));
    }

    // Each compensator's page 1 names its pipe and material, found in the
    // catalogue it is given: here with an office's file for the project
    // window's sheet, and the program's own for a script, which in the
    // tests' settings names no office's file.
    void names_each_compensators_pipe_and_material_on_its_page()
    {
        if (!havePoppler())
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed; scripts/install-deps.sh installs them");
        Project project = Sample();
        project.compensators.push_back(
            {"S1", "", RiserTexts("40", "5.5"), {}, {"ppr-s32", "40x5.5", "ppr", "", false}});
        project.compensators.push_back(
            {"S2", "", RiserTexts("250", "22.7"), {}, {"ppr-s5", "250x22.7", "ppr", "", false}});
        const QString file = saveProject(project);
        const std::vector<CheckRecord> records = CheckProject(project, project.criterion);
        catalogue::Catalogue withOffice = Shipped();
        std::vector<catalogue::Error> errors;
        withOffice.Add("dilatany-katalog;1\ntrubka;ppr-s5;250;22.7;S01\n", "kancelar.csv", catalogue::Origin::Office,
                       errors);
        QVERIFY(errors.empty());

        const QString fromWindow = m_temp->filePath(QStringLiteral("okno.pdf"));
        QCOMPARE(WriteProjectSheetPdf(project, records, withOffice, fromWindow, file), std::nullopt);
        const QString fromScript = m_temp->filePath(QStringLiteral("skript.pdf"));
        QCOMPARE(WriteProjectSheet(file, fromScript), std::nullopt);

        const QString riser = QStringLiteral("Potrubí PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01, S02)");
        const QString office = QStringLiteral("Potrubí PP-R S 5 / PN 10, 250 × 22,7 (zdroje rozměrů: S01)");
        const QString gone = QStringLiteral("Potrubí ppr-s5, 250x22.7 – není v katalogu");
        const QString material = QStringLiteral("Materiál PP-R: α = 0,00015 1/K");
        const QString typed = QStringLiteral("Potrubí zadáno ručně Materiál zadáno ručně");
        const struct {
            QString pdf;
            QString s2;
        } writers[] = {{fromWindow, office}, {fromScript, gone}};
        for (const auto &writer : writers) {
            const QStringList k1 = PartPages(writer.pdf, "K1"), s1 = PartPages(writer.pdf, "S1"),
                              s2 = PartPages(writer.pdf, "S2");
            QVERIFY2(k1.join(' ').contains(typed), qPrintable(k1.join(' ')));
            QVERIFY2(s1.value(0).contains(riser), qPrintable(s1.join(' ')));
            QVERIFY(s1.value(0).contains(material));
            QVERIFY2(s2.value(0).contains(writer.s2), qPrintable(s2.join(' ')));
            QVERIFY(s2.value(0).contains(material));
        }
    }

    void refuses_what_it_cannot_read_or_write_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such project") << QStringLiteral("chybi.dilatany") << QStringLiteral("protokol.pdf")
                                         << QStringLiteral("nelze otevřít");
        QTest::newRow("not a project") << QStringLiteral("text.dilatany") << QStringLiteral("protokol.pdf")
                                       << QStringLiteral("není platný soubor JSON");
        QTest::newRow("the sheet over its project")
            << QStringLiteral("projekt.dilatany") << QStringLiteral("projekt.dilatany")
            << QStringLiteral("je soubor projektu; protokol zapište do jiného souboru");
        QTest::newRow("a folder that is not there")
            << QStringLiteral("projekt.dilatany") << QStringLiteral("chybi/protokol.pdf")
            << QStringLiteral("Protokol nelze zapsat do");
    }
    void refuses_what_it_cannot_read_or_write()
    {
        QFETCH(QString, project);
        QFETCH(QString, output);
        QFETCH(QString, reason);
        const QString saved = saveProject(Sample());
        QFile text(m_temp->filePath(QStringLiteral("text.dilatany")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Stavba: Teplovod\n");
        text.close();
        const QByteArray before = readAll(saved);

        const std::optional<QString> error = WriteProjectSheet(m_temp->filePath(project), m_temp->filePath(output));
        QVERIFY(error);
        QVERIFY2(error->contains(reason), qPrintable(*error));
        QCOMPARE(readAll(saved), before);
        if (output != project)
            QVERIFY(!QFile::exists(m_temp->filePath(output)));
    }

    // The hash stands only for a file that holds the very project shown.
    void hashes_the_project_file_only_where_it_holds_the_project()
    {
        const Project project = Sample();
        const QString file = saveProject(project);
        const std::vector<CheckRecord> records = CheckProject(project, project.criterion);

        const catalogue::Catalogue &known = Shipped();
        const views::ProjectSheetData saved = ProjectSheetDataNow(project, records, known, file);
        QCOMPARE(saved.fileName, QDir::toNativeSeparators(file).toStdString());
        QCOMPARE(saved.sha256, views::Sha256Hex(readAll(file).toStdString()));
        QCOMPARE(saved.compensators.size(), project.compensators.size());

        Project edited = project;
        edited.compensators[0].texts[FindFieldByKey(Shape::ULoop, "L2")->index] = "1600";
        const views::ProjectSheetData unsaved = ProjectSheetDataNow(edited, records, known, file);
        QCOMPARE(unsaved.sha256, std::nullopt);
        QCOMPARE(unsaved.noHash, std::string("projekt se liší od svého souboru (změny nejsou uloženy)"));

        const views::ProjectSheetData never = ProjectSheetDataNow(project, records, known, std::nullopt);
        QCOMPARE(never.fileName, std::nullopt);
        QCOMPARE(never.sha256, std::nullopt);
        QCOMPARE(views::CompensatorReportData(never, 0).noHash, std::string("projekt není uložen v souboru"));
    }

private:
    // QSKIP ends only the function it stands in: each test asks this and skips itself.
    static bool havePoppler() { return *DILATANY_PDFINFO && *DILATANY_PDFTOTEXT; }

    static const catalogue::Catalogue &Shipped()
    {
        static const catalogue::Catalogue shipped = files::LoadCatalogue(std::nullopt, std::nullopt).catalogue;
        return shipped;
    }

    // An L-bend riser of PP-R between 10 °C and 70 °C, its D and s and PP-R's
    // α and E as a choice fills them in.
    static InputTexts RiserTexts(std::string diameter, std::string wall)
    {
        InputTexts texts = DefaultTexts(Shape::LBend);
        for (const auto &[key, text] : {std::pair<std::string_view, std::string>{"D", diameter},
                                        {"s", wall},
                                        {"alpha", "0.00015"},
                                        {"E", "850"},
                                        {"tw", "70"},
                                        {"tm", "10"}})
            texts[FindFieldByKey(Shape::LBend, key)->index] = text;
        return texts;
    }

    // The pages of the part headed by the compensator `mark`, each on one
    // line with its blanks squeezed.
    static QStringList PartPages(const QString &pdf, const char *mark)
    {
        const QString heading = QStringLiteral("Posouzení kompenzátoru %1 –").arg(QLatin1String(mark));
        QStringList part;
        for (const QString &page : Pages(pdf)) {
            const QString text = page.simplified();
            if (text.contains(QStringLiteral("Posouzení kompenzátor")) && !part.isEmpty() && !text.contains(heading))
                break;
            if (text.contains(heading) || !part.isEmpty())
                part << text;
        }
        return part;
    }

    static Project Sample()
    {
        Project project;
        project.block.stavba = "Teplovod Žižkov – větev 3";
        project.block.zakazka = "Z-2026/017";
        project.compensators = {{"K1", "", DefaultTexts(Shape::ULoop), {}, {}},
                                {"K2", "", DefaultTexts(Shape::LBend), {}, {}}};
        return project;
    }

    QString saveProject(const Project &project)
    {
        const QString path = m_temp->filePath(QStringLiteral("projekt.dilatany"));
        if (files::WriteProjectFile(ToPath(path), project, "projekt.dilatany"))
            QTest::qFail("cannot save the project", __FILE__, __LINE__);
        return path;
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString write(const QByteArray &bytes)
    {
        const QString path = m_temp->filePath(QStringLiteral("sheet%1.pdf").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            QTest::qFail("cannot write the PDF", __FILE__, __LINE__);
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_temp;
    int m_files = 0;
};

DILATANY_UI_TEST_MAIN(TestProjectSheet)

#include "tst_project_sheet.moc"
