// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of a whole project: the cover's summary and count, each
// compensator's sheet as the single sheet has it, and the one HTML page.
#include "core/check_record.h"
#include "core/criterion.h"
#include "core/project.h"
#include "core/shape.h"
#include "tests/views/markup.h"
#include "views/catalogue_text.h"
#include "views/czech_number.h"
#include "views/project_sheet.h"
#include "views/report.h"
#include "views/sha256.h"
#include "views/sheet_pipe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dilatany::views {
namespace {

InputTexts Texts(Shape shape, std::initializer_list<std::pair<std::string_view, std::string>> changes = {})
{
    InputTexts texts = DefaultTexts(shape);
    for (const auto &[key, text] : changes)
        texts[FindFieldByKey(shape, key)->index] = text;
    return texts;
}

ProjectSheetEntry Entry(std::string mark, const InputTexts &texts, Criterion criterion = Criterion::Method)
{
    return {std::move(mark), ComputeCheck(texts, criterion)};
}

ProjectBlock Block()
{
    return {.stavba = "Teplovod Žižkov – větev 3",
            .objekt = "Předávací stanice",
            .investor = "Městská část Praha 3",
            .zakazka = "Z-2026/017",
            .stupen = "DPS",
            .priloha = "4.2",
            .revize = "B",
            .oznaceni = "",
            .zpracovatel = "Teplo Projekt s.r.o.",
            .autorizace = "ČKAIT 0012345",
            .vypracoval = "Ing. Jana Dvořáková",
            .kontroloval = "Ing. Petr Říha",
            .datum = "11. 12. 2026"};
}

// A U-loop that passes, one whose fixed points lie far apart and fails, a
// Z-bend (beam theory alone), a U-loop without strength (the method cannot
// finish) and one of zeros (no pipe).
ProjectSheetData SampleProject()
{
    ProjectSheetData data;
    data.block = Block();
    data.when = "2026-12-11 10:15:00";
    data.fileName = "teplovod.dilatany";
    data.sha256 = Sha256Hex("the project file's bytes");
    data.compensators = {
        Entry("K1", DefaultTexts(Shape::ULoop)),      Entry("K2", Texts(Shape::ULoop, {{"Lf", "300"}})),
        Entry("K3", DefaultTexts(Shape::ZBend)),      Entry("K4", Texts(Shape::ULoop, {{"f", "0"}})),
        Entry("", Texts(Shape::ULoop, {{"D", "0"}})),
    };
    return data;
}

// The rows of PP-R S 3,2 / PN 16, 40 × 5,5 and of its material with one
// maker's arm rule, as a catalogue file gives them.
const catalogue::Catalogue &RiserCatalogue()
{
    static const catalogue::Catalogue known = [] {
        catalogue::Catalogue c;
        std::vector<catalogue::Error> errors;
        c.Add("dilatany-katalog;1\n"
              "zdroj;S01;Výrobce: list trubek;https://example.org/trubky;D, s, α, E\n"
              "material;ppr;PP-R\n"
              "alfa;ppr;0.00015;S01\n"
              "modul;ppr;23;850;S01\n"
              "rameno;ppr;valrom;Valrom;30;2L;S01\n"
              "system;ppr-s32;PP-R;S 3,2 / PN 16;ppr\n"
              "trubka;ppr-s32;40;5.5;S01\n",
              "katalog.csv", catalogue::Origin::Shipped, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].reason);
        return c;
    }();
    return known;
}

// An L-bend riser of PP-R 40 × 5,5 between 10 °C and 70 °C, legs 6 m and
// 1.2 m, its boxes as the choice filled them: the 1.2 m leg is shorter
// than Valrom's rule asks while the stress check passes.
InputTexts RiserTexts()
{
    return Texts(Shape::LBend, {{"D", "40"},
                                {"s", "5.5"},
                                {"alpha", "0.00015"},
                                {"E", "850"},
                                {"f", "27"},
                                {"tw", "70"},
                                {"tm", "10"},
                                {"L1", "6"},
                                {"L2", "1.2"},
                                {"R", "40"}});
}

const SheetTable *SummaryTable(const Sheet &cover)
{
    for (const SheetSection &section : cover.sections)
        for (const SheetItem &item : section.items)
            if (const auto *table = std::get_if<SheetTable>(&item); table && !table->header.empty())
                return table;
    return nullptr;
}

std::vector<std::string> Paragraphs(const Sheet &sheet)
{
    std::vector<std::string> texts;
    for (const SheetSection &section : sheet.sections)
        for (const SheetItem &item : section.items)
            if (const auto *paragraph = std::get_if<SheetParagraph>(&item))
                texts.push_back(paragraph->text);
    return texts;
}

std::string Body(const std::string &html)
{
    const std::size_t begin = html.find("<body>\n") + 7;
    return html.substr(begin, html.rfind("</body>") - begin);
}

TEST(ProjectTally, counts_each_compensator_by_its_governing_answer)
{
    EXPECT_EQ(TallyProject(SampleProject().compensators), (ProjectTally{2, 1, 2}));

    // Under beam theory the same sets count by the beam check's answers: the
    // U-loop without strength still has no verdict, as beam theory needs f too.
    ProjectSheetData beam = SampleProject();
    for (ProjectSheetEntry &entry : beam.compensators)
        entry.record = JudgedAgain(entry.record, Criterion::Beam);
    const ProjectTally tally = TallyProject(beam.compensators);
    EXPECT_EQ(tally.Total(), 5u);
    EXPECT_EQ(tally.passing + tally.failing, 3u);
}

TEST(ProjectTally, says_how_many_pass_and_fail_in_czech)
{
    const struct {
        ProjectTally tally;
        std::string sentence;
    } cases[] = {
        {{0, 0, 0}, "Projekt nemá žádný kompenzátor."},
        {{1, 0, 0}, "Vyhovuje: 1 z 1 kompenzátoru, nevyhovuje: 0."},
        {{0, 1, 0}, "Vyhovuje: 0 z 1 kompenzátoru, nevyhovuje: 1."},
        {{2, 1, 0}, "Vyhovuje: 2 z 3 kompenzátorů, nevyhovuje: 1."},
        {{2, 1, 2}, "Vyhovuje: 2 z 5 kompenzátorů, nevyhovuje: 1, bez výsledku: 2."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(TallySentence(c.tally), c.sentence);
    }
}

TEST(ProjectCover, names_the_building_the_block_and_the_criterion)
{
    const ProjectSheetData data = SampleProject();
    const Sheet cover = ProjectCover(data);
    EXPECT_EQ(cover.title, "Posouzení kompenzátorů – Teplovod Žižkov – větev 3");
    EXPECT_EQ(cover.heading, cover.title);
    ASSERT_EQ(cover.header.size(), 4u);
    EXPECT_EQ(cover.header[0].text, data.block.stavba);
    EXPECT_EQ(cover.footer, SheetFooter(data.when, data.sha256));

    // The block without the mark, which is each compensator's own.
    const auto &block = std::get<SheetTable>(cover.sections.front().items.front());
    std::vector<std::string> captions;
    for (const auto &row : block.rows)
        for (const SheetCell &cell : row)
            if (cell.style == CellStyle::Caption)
                captions.push_back(cell.Text());
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Stavba"), 1);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Označení kompenzátoru"), 0);

    const std::vector<std::string> paragraphs = Paragraphs(cover);
    ASSERT_FALSE(paragraphs.empty());
    EXPECT_EQ(paragraphs.front(), "Kritérium posouzení: metoda programu. Z-kompenzátor metoda programu nepokrývá: "
                                  "posuzuje se podle teorie nosníků.");
    EXPECT_EQ(paragraphs.back(), "Vyhovuje: 2 z 5 kompenzátorů, nevyhovuje: 1, bez výsledku: 2.");

    // The signatures of the block, as on every sheet.
    const auto &signatures = std::get<SheetSignatures>(cover.sections.back().items.back());
    ASSERT_EQ(signatures.columns.size(), 3u);
    EXPECT_EQ(signatures.columns[0].text, "Ing. Jana Dvořáková");
    EXPECT_EQ(signatures.columns[2].text, "11. 12. 2026");
}

TEST(ProjectCover, without_a_building_and_under_beam_theory_says_less)
{
    ProjectSheetData data = SampleProject();
    data.block.stavba.clear();
    data.criterion = Criterion::Beam;
    const Sheet cover = ProjectCover(data);
    EXPECT_EQ(cover.title, "Posouzení kompenzátorů");
    EXPECT_EQ(Paragraphs(cover).front(), "Kritérium posouzení: teorie nosníků.");
}

TEST(ProjectCover, an_empty_project_has_no_table_but_says_so)
{
    ProjectSheetData data = SampleProject();
    data.compensators.clear();
    const Sheet cover = ProjectCover(data);
    EXPECT_EQ(SummaryTable(cover), nullptr);
    EXPECT_EQ(Paragraphs(cover).back(), "Projekt nemá žádný kompenzátor.");
    EXPECT_TRUE(BuildProjectSheet(data).compensators.empty());
}

TEST(ProjectCover, sums_up_every_compensator_in_a_row)
{
    const ProjectSheetData data = SampleProject();
    const Sheet cover = ProjectCover(data);
    const SheetTable *table = SummaryTable(cover);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->header,
              (std::vector<std::string>{"Označení", "Tvar", "D × s [mm]", "σ_a [MPa]", "σ [MPa]", "Rezerva [%]",
                                        "Verdikt (rozhoduje)", "Druhá kontrola", "Zatížení pevných bodů (rozhoduje)"}));
    ASSERT_EQ(table->rows.size(), data.compensators.size());

    auto text = [&](std::size_t row, std::size_t column) { return table->rows[row][column].Text(); };
    auto red = [&](std::size_t row, std::size_t column) { return table->rows[row][column].fails; };
    // The passing U-loop, with the numbers of its result labels.
    const Answer &k1 = data.compensators[0].record.judgement.governing;
    EXPECT_EQ(text(0, 0), "K1");
    EXPECT_EQ(text(0, 1), "U-kompenzátor");
    EXPECT_EQ(text(0, 2), "159 × 4,5");
    EXPECT_EQ(text(0, 3), "20,00");
    EXPECT_EQ(text(0, 4), "5,33");
    EXPECT_EQ(text(0, 5), CzechLabel(k1.Texts().reserve));
    EXPECT_EQ(text(0, 6), "Vyhovuje");
    EXPECT_FALSE(red(0, 6));
    EXPECT_TRUE(text(0, 7).starts_with("teorie nosníků: ")) << text(0, 7);
    // The loads by the governing method, each with its symbol and unit.
    const std::vector<TraceValue> &loads = data.compensators[0].record.loads;
    ASSERT_FALSE(loads.empty());
    const std::string loadsLine = text(0, 8);
    EXPECT_NE(loadsLine.find(" = " + CzechFixed(loads.front().value, 1) + " "), std::string::npos) << loadsLine;
    EXPECT_EQ(static_cast<std::size_t>(std::count(loadsLine.begin(), loadsLine.end(), ';')), loads.size() - 1);

    // The failing one: its verdict red, as on the single sheet.
    EXPECT_EQ(text(1, 6), "!!! Nevyhovuje !!!");
    EXPECT_TRUE(red(1, 6));
    EXPECT_EQ(text(1, 4), "26,63");

    // The Z-bend: beam theory governs and there is no other answer.
    EXPECT_EQ(text(2, 1), "Z-kompenzátor");
    EXPECT_EQ(text(2, 7), "–");
    EXPECT_EQ(data.compensators[2].record.judgement.governing.source, Source::Beam);
    // Its loads are beam theory's, every one of them on the line.
    const std::vector<TraceValue> &beamLoads = data.compensators[2].record.beamLoads;
    const std::string beamLine = text(2, 8);
    ASSERT_GT(beamLoads.size(), 1u);
    EXPECT_EQ(static_cast<std::size_t>(std::count(beamLine.begin(), beamLine.end(), ';')), beamLoads.size() - 1);
    EXPECT_NE(beamLine.find(" = " + CzechFixed(beamLoads.back().value, 1) + " "), std::string::npos) << beamLine;

    // No verdict: no numbers, the reason short and red.
    EXPECT_EQ(text(3, 3), "–");
    EXPECT_EQ(text(3, 6), "nelze dokončit (dělení nulou)");
    EXPECT_TRUE(red(3, 6));
    EXPECT_EQ(text(4, 0), "–") << "a compensator without a mark";
    EXPECT_EQ(text(4, 6), "neplatné vstupní údaje");
    EXPECT_EQ(text(4, 8), "–");
}

TEST(ProjectCover, shows_typed_texts_that_are_no_numbers_as_typed)
{
    ProjectSheetData data = SampleProject();
    data.compensators = {Entry("K\x01", Texts(Shape::LBend, {{"D", "15x9"}, {"s", "1000"}}))};
    const Sheet cover = ProjectCover(data);
    const SheetTable *table = SummaryTable(cover);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows[0][0].Text(), "K\\x01");
    EXPECT_TRUE(table->rows[0][0].parts.back().escape);
    EXPECT_EQ(table->rows[0][2].Text(), "15x9 × 1" + std::string(kDigitGroupSpace) + "000");
}

TEST(ProjectSheet, has_each_compensators_sheet_as_the_single_sheet_makes_it)
{
    const ProjectSheetData data = SampleProject();
    const ProjectSheet sheet = BuildProjectSheet(data);
    ASSERT_EQ(sheet.compensators.size(), data.compensators.size());
    ASSERT_EQ(sheet.Parts().size(), data.compensators.size() + 1);
    EXPECT_EQ(sheet.Parts().front(), &sheet.cover);
    for (std::size_t n = 0; n < data.compensators.size(); ++n) {
        SCOPED_TRACE(n);
        const ReportData report = CompensatorReportData(data, n);
        EXPECT_EQ(report.project.oznaceni, data.compensators[n].mark);
        EXPECT_EQ(report.project.stavba, data.block.stavba);
        EXPECT_EQ(report.fileName, data.fileName);
        EXPECT_EQ(report.sha256, data.sha256);
        EXPECT_EQ(report.when, data.when);
        EXPECT_EQ(report.record.texts, data.compensators[n].record.texts);
        EXPECT_EQ(sheet.Parts()[n + 1]->title, BuildSheet(report).title);
        EXPECT_EQ(sheet.compensators[n].footer, BuildSheet(report).footer);
    }
}

TEST(ProjectSheet, says_why_a_compensator_has_no_hash)
{
    ProjectSheetData data = SampleProject();
    data.sha256.reset();
    EXPECT_EQ(CompensatorReportData(data, 0).noHash,
              "údaje kompenzátoru jsou součástí souboru projektu, ne samostatného souboru vstupních dat");
    data.fileName.reset();
    EXPECT_EQ(CompensatorReportData(data, 0).noHash, "projekt není uložen v souboru");
    data.noHash = "soubor nelze přečíst";
    EXPECT_EQ(CompensatorReportData(data, 0).noHash, "soubor nelze přečíst");
}

TEST(ProjectReportHtml, is_the_cover_then_each_single_sheet_one_part_a_page)
{
    const ProjectSheetData data = SampleProject();
    const std::string html = ProjectReportHtml(data);
    test::ParseXml(html); // every part closed where it opened
    EXPECT_EQ(html, ProjectReportHtml(BuildProjectSheet(data)));
    EXPECT_NE(html.find("<title>Posouzení kompenzátorů – Teplovod Žižkov – větev 3</title>"), std::string::npos);
    EXPECT_NE(html.find("counter(page) \" z \" counter(pages)"), std::string::npos);
    EXPECT_NE(html.find(".part + .part { page-break-before: always; }"), std::string::npos);

    // Each compensator's part is the body of its single sheet, in order.
    std::size_t at = html.find("<div class=\"part\">\n<div class=\"running\">");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(html.find("Vyhovuje: 2 z 5 kompenzátorů"), std::string::npos);
    for (std::size_t n = 0; n < data.compensators.size(); ++n) {
        SCOPED_TRACE(n);
        const std::string single = Body(ReportHtml(CompensatorReportData(data, n)));
        const std::size_t found = html.find("<div class=\"part\">\n" + single + "</div>\n", at);
        ASSERT_NE(found, std::string::npos);
        at = found + single.size();
    }
    const std::size_t parts = [&] {
        std::size_t count = 0;
        for (std::size_t p = html.find("<div class=\"part\">"); p != std::string::npos;
             p = html.find("<div class=\"part\">", p + 1))
            ++count;
        return count;
    }();
    EXPECT_EQ(parts, data.compensators.size() + 1);
}

TEST(ProjectReportHtml, escapes_the_block_and_the_marks)
{
    ProjectSheetData data = SampleProject();
    data.block.stavba = "A <b>&</b> \"B\"";
    data.compensators.front().mark = "<K1>";
    const std::string html = ProjectReportHtml(data);
    test::ParseXml(html);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find("<K1>"), std::string::npos);
    EXPECT_NE(html.find("A &lt;b&gt;&amp;&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(html.find("<td>&lt;K1&gt;</td>"), std::string::npos);
}

TEST(ProjectReportHtml, of_a_project_as_the_checker_has_it_takes_its_block_criterion_and_marks)
{
    Project project;
    project.block = Block();
    project.criterion = Criterion::Stricter;
    project.compensators = {{"K1", "", DefaultTexts(Shape::ULoop), {}, {}},
                            {"K2", "", DefaultTexts(Shape::LBend), {}, {}}};
    const std::vector<CheckRecord> records = CheckProject(project, project.criterion);

    const ProjectSheetData data = ProjectSheetDataOf(project, records, RiserCatalogue());
    EXPECT_EQ(data.block, project.block);
    EXPECT_EQ(data.criterion, Criterion::Stricter);
    ASSERT_EQ(data.compensators.size(), 2u);
    EXPECT_EQ(data.compensators[1].mark, "K2");
    EXPECT_EQ(data.compensators[1].record.texts, project.compensators[1].texts);
    EXPECT_EQ(data.compensators[1].record.judgement.criterion, Criterion::Stricter);

    ProjectSheetData named = data;
    named.fileName = "teplovod.dilatany";
    named.when = "2026-12-11 10:15:00";
    named.sha256 = Sha256Hex("bytes");
    const std::string html = ProjectReportHtml(project, records, RiserCatalogue(), "teplovod.dilatany",
                                               "2026-12-11 10:15:00", Sha256Hex("bytes"));
    EXPECT_EQ(html, ProjectReportHtml(named));
    EXPECT_NE(html.find("Kritérium posouzení: přísnější z obou."), std::string::npos);
    EXPECT_NE(html.find("teplovod.dilatany"), std::string::npos);
}

struct PipeCase {
    const char *name;
    PipeChoice choice;
    std::vector<std::pair<std::string_view, std::string>> typed; // boxes typed over
    std::string pipe;
    std::string material;
    std::string armRule; // its beginning; empty: no rule
};

TEST(SheetPipeOf, names_the_rows_a_compensator_keeps_and_says_what_was_typed_or_is_gone)
{
    const std::string riserPipe = "PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01)";
    const std::string riserMaterial = "PP-R: α = 0,00015 1/K (S01); E = 850 MPa při 23 °C (S01)";
    const PipeChoice riser{"ppr-s32", "40x5.5", "ppr", "", false};
    const PipeCase cases[] = {
        {"chosen and kept", riser, {}, riserPipe, riserMaterial, "Pozor: pravidlo výrobců (Valrom, C = 30): L2 = "},
        {"no choice", {}, {}, "zadáno ručně", "zadáno ručně", ""},
        {"D typed over", riser, {{"D", "42"}}, "zadáno ručně", riserMaterial, "Pozor: pravidlo výrobců (Valrom"},
        {"s typed over", riser, {{"s", "5.6"}}, "zadáno ručně", riserMaterial, "Pozor: pravidlo výrobců (Valrom"},
        {"E typed over: the material reads typed, the rule the check held it to stays",
         riser,
         {{"E", "851"}},
         riserPipe,
         "zadáno ručně",
         "Pozor: pravidlo výrobců (Valrom"},
        {"water at 20 °C: the rule holds and does not warn",
         riser,
         {{"tw", "20"}},
         riserPipe,
         riserMaterial,
         "pravidlo výrobců (Valrom, C = 30): L2 = "},
        {"a system no longer in the catalogue",
         {"ppr-s99", "40x5.5", "ppr", "", false},
         {},
         "ppr-s99, 40x5.5 – není v katalogu",
         riserMaterial,
         "Pozor: pravidlo výrobců (Valrom"},
        {"a size no longer in the catalogue",
         {"ppr-s32", "50x6.9", "", "", false},
         {},
         "ppr-s32, 50x6.9 – není v katalogu",
         "zadáno ručně",
         ""},
        {"a material no longer in the catalogue",
         {"", "", "pvdf", "", false},
         {},
         "zadáno ručně",
         "pvdf – není v katalogu",
         ""},
        {"a maker no longer in the catalogue",
         {"ppr-s32", "40x5.5", "ppr", "aquatherm", false},
         {},
         riserPipe,
         riserMaterial,
         "pravidlo výrobce aquatherm – není v katalogu"},
    };
    for (const PipeCase &c : cases) {
        SCOPED_TRACE(c.name);
        InputTexts texts = RiserTexts();
        for (const auto &[key, text] : c.typed)
            texts[FindFieldByKey(Shape::LBend, key)->index] = text;
        // Checked as a project checks its compensators: held to the rule of
        // the maker its choice names.
        const Compensator compensator{"S1", "", texts, {}, c.choice};
        const SheetPipe pipe =
            SheetPipeOf(c.choice, RiserCatalogue(),
                        ComputeCheck(texts, Criterion::Method, ArmConstantOf(compensator, RiserCatalogue())));
        EXPECT_EQ(pipe.pipe, c.pipe);
        EXPECT_EQ(pipe.material, c.material);
        EXPECT_EQ(pipe.armRule.substr(0, c.armRule.size()), c.armRule);
        EXPECT_EQ(pipe.armRule.empty(), c.armRule.empty()) << pipe.armRule;
        EXPECT_EQ(pipe.armRuleWarns, c.armRule.starts_with("Pozor"));
        EXPECT_TRUE(pipe.strength.empty());
    }
}

TEST(SheetPipeOf, notes_the_informative_strength_only_where_its_box_still_holds_it)
{
    const PipeChoice withStrength{"ppr-s32", "40x5.5", "ppr", "", true};
    InputTexts texts = RiserTexts();
    EXPECT_EQ(SheetPipeOf(withStrength, RiserCatalogue(), ComputeCheck(texts)).strength, kInformativeStrength);
    texts[FindFieldByKey(Shape::LBend, "f")->index] = "20";
    EXPECT_EQ(SheetPipeOf(withStrength, RiserCatalogue(), ComputeCheck(texts)).strength, "");
}

using Row = std::pair<std::string, std::string>;

// Rows of page 1's section "Potrubí a materiál", caption and text.
std::vector<std::pair<std::string, std::string>> PipeSection(const Sheet &sheet)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const SheetSection &section : sheet.sections)
        if (section.title == "Potrubí a materiál" && !section.newPage)
            for (const auto &row : std::get<SheetTable>(section.items.at(0)).rows)
                rows.emplace_back(row.at(0).Text(), row.at(1).Text());
    return rows;
}

TEST(ProjectSheet, each_compensator_names_its_pipe_and_material_on_its_page_1)
{
    Project project;
    project.block = Block();
    project.compensators = {{"S1", "", RiserTexts(), {}, {"ppr-s32", "40x5.5", "ppr", "", false}},
                            {"K2", "", DefaultTexts(Shape::ULoop), {}, {}}};
    const std::vector<CheckRecord> records = CheckProject(project, project.criterion, &RiserCatalogue());
    const ProjectSheetData data = ProjectSheetDataOf(project, records, RiserCatalogue());
    ASSERT_EQ(data.compensators.size(), 2u);
    EXPECT_EQ(CompensatorReportData(data, 0).pipe.value().pipe, "PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01)");

    const ProjectSheet sheet = BuildProjectSheet(data);
    const auto riser = PipeSection(sheet.compensators.at(0));
    ASSERT_EQ(riser.size(), 3u);
    EXPECT_EQ(riser[0], Row("Potrubí", data.compensators[0].pipe->pipe));
    EXPECT_EQ(riser[1].first, "Materiál");
    EXPECT_EQ(riser[2].first, "Pravidlo výrobců");
    const auto typed = PipeSection(sheet.compensators.at(1));
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0], Row("Potrubí", "zadáno ručně"));
    EXPECT_EQ(typed[1], Row("Materiál", "zadáno ručně"));
    // A compensator's page names its pipe; the single sheet of a set does so only where a window chose one.
    EXPECT_NE(ProjectReportHtml(sheet).find("PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01)"), std::string::npos);
}

} // namespace
} // namespace dilatany::views
