// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/project_sheet.h"

#include "core/shape.h"
#include "views/criterion_text.h"
#include "views/czech_number.h"
#include "views/messages.h"
#include "views/quantity_texts.h"
#include "views/sheet_pipe.h"

#include <algorithm>

namespace dilatany::views {
namespace {

SheetCell Plain(std::string text, CellStyle style = CellStyle::Text, bool fails = false)
{
    return {{{std::move(text), false}}, style, fails};
}

// A box text in Czech notation where it is a plain number, else as typed
// with its escapes.
std::vector<ShownPart> Typed(std::string_view typed)
{
    if (const std::optional<std::string> number = CzechTyped(typed))
        return {{*number, false}};
    return ShownParts(typed);
}

void Append(std::vector<ShownPart> &parts, std::vector<ShownPart> more)
{
    for (ShownPart &part : more) {
        if (!part.escape && !parts.empty() && !parts.back().escape)
            parts.back().text += part.text;
        else
            parts.push_back(std::move(part));
    }
}

// "159 × 4,5": the diameter and the wall as typed.
SheetCell PipeCell(const CheckRecord &record)
{
    const Shape shape = record.shape();
    const InputField *diameter = FindFieldByKey(shape, "D");
    const InputField *wall = FindFieldByKey(shape, "s");
    if (!diameter || !wall)
        return Plain("–");
    SheetCell cell{Typed(record.texts[diameter->index]), CellStyle::Text};
    Append(cell.parts, {{" × ", false}});
    Append(cell.parts, Typed(record.texts[wall->index]));
    return cell;
}

// What stands for a verdict where an answer has none.
std::string NoVerdict(const Answer &answer)
{
    if (answer.fault)
        return "nelze dokončit (" + std::string(FaultWords(*answer.fault)) + ")";
    return "neplatné vstupní údaje";
}

// The governing loads on the fixed points on one line:
// "F_x = 1 234,5 N; M = 56,7 N·m".
std::string LoadsLine(const CheckRecord &record)
{
    const Source source = record.judgement.governing.source;
    std::string line;
    for (const TraceValue &value : record.LoadsBy(source)) {
        const QuantityText text = TextOf(record.shape(), source, value.key, ChangeOf(record));
        line += (line.empty() ? "" : "; ") + std::string(text.symbol) + " = " + CzechFixed(value.value, 1) + " " +
                std::string(text.unit);
    }
    return line.empty() ? "–" : line;
}

std::vector<SheetCell> SummaryRow(const ProjectSheetEntry &entry)
{
    const CheckRecord &record = entry.record;
    const Answer &governing = record.judgement.governing;
    std::vector<SheetCell> row;
    row.push_back(entry.mark.empty() ? Plain("–") : SheetCell{ShownParts(entry.mark), CellStyle::Text});
    row.push_back(Plain(std::string(SheetShapeName(record.shape()))));
    row.push_back(PipeCell(record));
    if (governing.result) {
        const ResultTexts texts = record.judgement.Texts();
        row.push_back(Plain(CzechLabel(texts.allowable), CellStyle::Value));
        row.push_back(Plain(CzechLabel(texts.stress), CellStyle::Value));
        row.push_back(Plain(CzechLabel(texts.reserve), CellStyle::Value));
        row.push_back(Plain(texts.verdict, CellStyle::Text, !record.judgement.Passes()));
    } else {
        for (int n = 0; n < 3; ++n)
            row.push_back(Plain("–", CellStyle::Value));
        row.push_back(Plain(NoVerdict(governing), CellStyle::Text, true));
    }
    const std::optional<Answer> &other = record.judgement.other;
    if (!other || other->unreadable)
        row.push_back(Plain("–"));
    else if (other->result)
        row.push_back(Plain(std::string(SourceName(other->source)) + ": " + other->Texts().verdict, CellStyle::Text,
                            other->result->fails));
    else
        row.push_back(Plain(std::string(SourceName(other->source)) + ": " + NoVerdict(*other)));
    row.push_back(Plain(LoadsLine(record)));
    return row;
}

// The shapes of the project that the program's method does not cover, by
// name, each once: "Z-kompenzátor".
std::vector<std::string_view> BeamOnlyShapes(std::span<const ProjectSheetEntry> compensators)
{
    std::vector<std::string_view> names;
    for (const ProjectSheetEntry &entry : compensators) {
        const Shape shape = entry.record.shape();
        if (!Describe(shape).hasMethod && std::find(names.begin(), names.end(), SheetShapeName(shape)) == names.end())
            names.push_back(SheetShapeName(shape));
    }
    return names;
}

} // namespace

std::vector<const Sheet *> ProjectSheet::Parts() const
{
    std::vector<const Sheet *> parts{&cover};
    for (const Sheet &sheet : compensators)
        parts.push_back(&sheet);
    return parts;
}

ProjectTally TallyProject(std::span<const ProjectSheetEntry> compensators)
{
    ProjectTally tally;
    for (const ProjectSheetEntry &entry : compensators) {
        const Judgement &judgement = entry.record.judgement;
        if (!judgement.governing.result)
            ++tally.unresolved;
        else if (!judgement.Passes())
            ++tally.failing;
        else
            ++tally.passing;
    }
    return tally;
}

std::string TallySentence(const ProjectTally &tally)
{
    if (tally.Total() == 0)
        return "Projekt nemá žádný kompenzátor.";
    std::string sentence = "Vyhovuje: " + std::to_string(tally.passing) + " z " + std::to_string(tally.Total()) +
                           (tally.Total() == 1 ? " kompenzátoru" : " kompenzátorů") +
                           ", nevyhovuje: " + std::to_string(tally.failing);
    if (tally.unresolved > 0)
        sentence += ", bez výsledku: " + std::to_string(tally.unresolved);
    return sentence + ".";
}

ReportData CompensatorReportData(const ProjectSheetData &data, std::size_t n)
{
    const ProjectSheetEntry &entry = data.compensators.at(n);
    ReportData report;
    report.fileName = data.fileName;
    report.sha256 = data.sha256;
    if (!data.sha256)
        report.noHash = !data.noHash.empty() ? data.noHash
                        : data.fileName
                            ? "údaje kompenzátoru jsou součástí souboru projektu, ne samostatného souboru vstupních dat"
                            : "projekt není uložen v souboru";
    report.when = data.when;
    report.record = entry.record;
    report.project = data.block;
    report.project.oznaceni = entry.mark;
    report.pipe = entry.pipe;
    return report;
}

Sheet ProjectCover(const ProjectSheetData &data)
{
    Sheet cover;
    cover.title = "Posouzení kompenzátorů";
    if (!data.block.stavba.empty())
        cover.title += " – " + TitleLine(data.block.stavba, 60);
    cover.heading = cover.title;
    cover.header = RunningHeader(data.block);
    cover.footer = SheetFooter(data.when, data.sha256);

    cover.sections.push_back({"", {ProjectBlockTable(data.block, false)}});

    SheetSection summary{"Přehled kompenzátorů", {}};
    std::string criterion = "Kritérium posouzení: " + std::string(CriterionName(data.criterion)) + ".";
    if (data.criterion != Criterion::Beam) {
        const std::vector<std::string_view> beamOnly = BeamOnlyShapes(data.compensators);
        for (std::size_t n = 0; n < beamOnly.size(); ++n)
            criterion += std::string(n == 0 ? " " : ", ") + std::string(beamOnly[n]);
        if (!beamOnly.empty())
            criterion += " metoda programu nepokrývá: posuzuje se podle teorie nosníků.";
    }
    summary.items.push_back(SheetParagraph{std::move(criterion)});
    if (!data.compensators.empty()) {
        SheetTable table{false,
                         {"Označení", "Tvar", "D × s [mm]", "σ_a [MPa]", "σ [MPa]", "Rezerva [%]",
                          "Verdikt (rozhoduje)", "Druhá kontrola", "Zatížení pevných bodů (rozhoduje)"},
                         {},
                         // Room for "Označení", "kompenzátor" and "Nevyhovuje" whole
                         // at 9 pt; the loads take what is left.
                         {0.095, 0.135, 0.095, 0.07, 0.07, 0.085, 0.12, 0.125, 0.205}};
        for (const ProjectSheetEntry &entry : data.compensators)
            table.rows.push_back(SummaryRow(entry));
        summary.items.push_back(std::move(table));
    }
    const ProjectTally tally = TallyProject(data.compensators);
    summary.items.push_back(SheetParagraph{
        TallySentence(tally), tally.failing + tally.unresolved > 0 ? ParagraphStyle::Fault : ParagraphStyle::Plain});
    cover.sections.push_back(std::move(summary));
    cover.sections.push_back({"Podpisy", {SignatureBlock(data.block)}});
    return cover;
}

ProjectSheet BuildProjectSheet(const ProjectSheetData &data)
{
    ProjectSheet sheet{ProjectCover(data), {}};
    sheet.compensators.reserve(data.compensators.size());
    for (std::size_t n = 0; n < data.compensators.size(); ++n)
        sheet.compensators.push_back(BuildSheet(CompensatorReportData(data, n)));
    return sheet;
}

ProjectSheetData ProjectSheetDataOf(const Project &project, std::span<const CheckRecord> records,
                                    const catalogue::Catalogue &known)
{
    ProjectSheetData data;
    data.block = project.block;
    data.criterion = project.criterion;
    const std::size_t count = std::min(project.compensators.size(), records.size());
    data.compensators.reserve(count);
    for (std::size_t n = 0; n < count; ++n)
        data.compensators.push_back(
            {project.compensators[n].mark, records[n], SheetPipeOf(project.compensators[n].choice, known, records[n])});
    return data;
}

} // namespace dilatany::views
