// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's and the arm rule's words.
#include "views/catalogue_text.h"

#include "core/project.h"
#include "tests/riser_fixture.h"
#include "views/project_table.h"
#include "views/sheet.h"
#include "views/trace_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace dilatany::views {
namespace {

TEST(ArmRuleSentence, warns_with_pozor_only_where_the_rule_fails_and_the_governing_answer_passes)
{
    const catalogue::ArmConstant valrom = fixtures::Valrom();
    const std::string fails = ArmRuleSentence(fixtures::RiserRule(valrom, 1200), true);
    EXPECT_EQ(fails, "Pozor: pravidlo výrobců (Valrom, C = 30): L2 = 1\u202f200 mm, nejméně 1\u202f394 mm, "
                     "L1 = 6\u202f000 mm, nejméně 624 mm – nesplňuje.");
    // A compensator that fails its check anyway needs no second alarm.
    EXPECT_EQ(ArmRuleSentence(fixtures::RiserRule(valrom, 1200), false).rfind("pravidlo výrobců", 0), 0u);
    EXPECT_EQ(ArmRuleSentence(fixtures::RiserRule(valrom, 1400), true).rfind("pravidlo výrobců", 0), 0u);
    EXPECT_NE(ArmRuleSentence(fixtures::RiserRule(valrom, 1400), true).find("– splňuje."), std::string::npos);
}

// A catalogue of one material and one maker's rule.
catalogue::Catalogue ValromCatalogue()
{
    catalogue::Catalogue known;
    std::vector<catalogue::Error> errors;
    known.Add("dilatany-katalog;1\n"
              "zdroj;S20;Valrom;https://produse.valrom.ro/;C\n"
              "material;ppr;PP-R\n"
              "rameno;ppr;valrom;Valrom;30;2L;S20\n",
              "k.csv", catalogue::Origin::User, errors);
    EXPECT_TRUE(errors.empty());
    return known;
}

// The riser of 40 × 5,5 PP-R between 10 and 70 °C with legs of 6 m and
// 1.2 m, its material named: the check passes, the makers' rule does not.
Project RiserProject(Criterion criterion)
{
    Compensator riser;
    riser.mark = "S1";
    riser.texts = fixtures::RiserTexts();
    riser.choice.material = "ppr";
    Project project;
    project.criterion = criterion;
    project.compensators = {riser};
    return project;
}

// The paragraphs of the sheet's section of results.
std::vector<std::string> ResultParagraphs(const Sheet &sheet)
{
    std::vector<std::string> texts;
    for (const SheetSection &section : sheet.sections)
        if (section.title.starts_with("Výsledky posouzení"))
            for (const SheetItem &item : section.items)
                if (const auto *paragraph = std::get_if<SheetParagraph>(&item))
                    texts.push_back(paragraph->text);
    return texts;
}

// The verdict cell of the governing column of the sheet's results.
const SheetCell &GoverningVerdict(const Sheet &sheet)
{
    for (const SheetSection &section : sheet.sections)
        if (section.title.starts_with("Výsledky posouzení"))
            for (const SheetItem &item : section.items)
                if (const auto *table = std::get_if<SheetTable>(&item))
                    for (const auto &row : table->rows)
                        if (row.at(0).Text() == "Verdikt")
                            for (const SheetCell &cell : row)
                                if (cell.style == CellStyle::Verdict)
                                    return cell;
    ADD_FAILURE() << "no governing verdict";
    static const SheetCell none;
    return none;
}

// What the project's row, the sheet and the trace say of the riser: under
// "stricter" the set fails by the rule and each names it; under the method
// the verdict stays the check's and the rule only warns.
TEST(ArmRuleSentence, the_rule_counted_by_stricter_fails_the_row_the_sheet_and_the_trace_and_says_why)
{
    const catalogue::Catalogue known = ValromCatalogue();
    const std::string why =
        "Nevyhovuje podle pravidla výrobců (Valrom, C = 30), které kritérium přísnější z obou "
        "započítává: L2 = 1\u202f200 mm, nejméně 1\u202f394 mm, L1 = 6\u202f000 mm, nejméně 624 mm.";
    for (const Criterion criterion : Criteria()) {
        SCOPED_TRACE(std::string(CriterionKey(criterion)));
        const bool counted = criterion == Criterion::Stricter;
        const Project project = RiserProject(criterion);
        const std::vector<CheckRecord> records = CheckProject(project, criterion, &known);
        const CheckRecord &record = records.at(0);
        ASSERT_TRUE(record.armRule);
        EXPECT_TRUE(ArmRuleWarns(record));
        if (counted) {
            EXPECT_EQ(ArmRuleSentence(record), why);
        } else {
            EXPECT_TRUE(ArmRuleSentence(record).starts_with("Pozor: ")) << ArmRuleSentence(record);
        }

        const ProjectRow row = MakeProjectRows(project, records).at(0);
        EXPECT_EQ(row[ProjectColumn::Verdict], counted ? kVerdictFail : kVerdictPass);
        EXPECT_EQ(row[ProjectColumn::Stress], record.judgement.governing.Texts().stress);
        EXPECT_EQ(row.fails, counted);
        EXPECT_EQ(row.problem, counted ? why : "");

        ReportData data;
        data.record = record;
        const Sheet sheet = BuildSheet(data);
        EXPECT_EQ(GoverningVerdict(sheet).Text(), counted ? kVerdictFail : kVerdictPass);
        EXPECT_EQ(GoverningVerdict(sheet).fails, counted);
        const std::vector<std::string> paragraphs = ResultParagraphs(sheet);
        EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), why), counted ? 1 : 0);

        const std::string trace = TraceText(record, TextsFrom::File);
        EXPECT_EQ(trace.find("  " + why + "\n") != std::string::npos, counted) << trace;
    }
    // Without the catalogue the compensator is held to no rule.
    const Project project = RiserProject(Criterion::Stricter);
    EXPECT_FALSE(CheckProject(project, Criterion::Stricter).at(0).armRule);
}

TEST(CatalogueText, names_origins_and_refused_rows_in_czech)
{
    EXPECT_EQ(OriginText(catalogue::Origin::Shipped), "katalog programu");
    EXPECT_EQ(OriginText(catalogue::Origin::User), "vlastní katalog uživatele");
    EXPECT_EQ(ErrorText({{"k.csv", 7}, "chybí pole „s“"}), "k.csv, řádek 7: chybí pole „s“");
    EXPECT_EQ(ErrorText({{"k.csv", 0}, "soubor nelze otevřít"}), "k.csv: soubor nelze otevřít");
    EXPECT_EQ(CzechDigits("66.7"), "66,7");
}

} // namespace
} // namespace dilatany::views

namespace dilatany::views {
namespace {

TEST(SheetLines, name_the_pipe_and_material_with_their_sources_or_say_they_were_typed)
{
    catalogue::System system{"ppr-s32", "PP-R", "S 3,2 / PN 16", "ppr", catalogue::Origin::Shipped, {}};
    catalogue::PipeSize size;
    size.system = "ppr-s32";
    size.diameterText = "40";
    size.wallText = "5.5";
    size.sources = {"S01", "S02"};
    EXPECT_EQ(SheetPipeLine(&size, &system), "PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01, S02)");
    EXPECT_EQ(SheetPipeLine(nullptr, nullptr), "zadáno ručně");

    catalogue::Material pex;
    pex.name = "PE-X";
    pex.alpha = 0.00018;
    pex.alphaSources = {"S21"};
    pex.moduli = {{20, 900, {"S27"}, {}, catalogue::Origin::Shipped},
                  {80, 400, {"S27", "S99"}, {}, catalogue::Origin::Shipped}};
    EXPECT_EQ(SheetMaterialLine(&pex, catalogue::ModulusAt(pex, 50)),
              "PE-X: α = 0,00018 1/K (S21); E = 650 MPa při 50 °C (S27, S99)");
    catalogue::Material pb;
    pb.name = "PB";
    pb.alpha = 0.00013;
    pb.alphaSources = {"S21", "S22"};
    EXPECT_EQ(SheetMaterialLine(&pb, catalogue::ModulusAt(pb, 50)), "PB: α = 0,00013 1/K (S21, S22); E zadáno ručně");
    EXPECT_EQ(SheetMaterialLine(nullptr, std::nullopt), "zadáno ručně");
}

} // namespace
} // namespace dilatany::views
