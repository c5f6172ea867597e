// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/project_table.h"

#include "core/number_text.h"
#include "core/shape.h"
#include "views/catalogue_text.h"
#include "views/messages.h"

#include <optional>
#include <variant>

namespace dilatany::views {
namespace {

constexpr std::string_view kHeadings[kProjectColumns] = {
    "Označení",  "Tvar",          "D × s [mm]",
    "σ_a [MPa]", "σ [MPa]",       "Rezerva [%]",
    "Posudek",   "Druhá odpověď", "Zatížení pevných bodů: podél, napříč [N], moment [N·m]",
};

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

/// The box text of the shape's input `key` as typed, without its blanks.
std::string BoxText(const InputTexts &texts, std::string_view key)
{
    const InputField *field = FindFieldByKey(texts.shape, key);
    return field ? Trimmed(texts[field->index]) : std::string();
}

/// A load to a tenth, as the sheet rounds forces and moments; a dash where
/// the check gives none.
std::string LoadText(const std::optional<double> &value)
{
    return value ? DecimalText(*value, 1) : std::string("–");
}

/// "bod 1: 1234.5, -56.7, 12.3; bod 2: …", or empty where the governing
/// check gave no loads.
std::string LoadsText(std::span<const LoadRow> loads)
{
    std::string text;
    for (const LoadRow &row : loads) {
        if (!row.source)
            continue;
        if (!text.empty())
            text += "; ";
        text += "bod " + std::to_string(row.fixedPoint) + ": " + LoadText(row.along) + ", " + LoadText(row.across) +
                ", " + LoadText(row.moment);
    }
    return text;
}

/// The verdict of an answer in a word or two: the label's verdict, or why
/// there is none.
std::string VerdictOf(const Answer &answer)
{
    if (answer.result)
        return std::string(answer.result->fails ? kVerdictFail : kVerdictPass);
    if (answer.fault)
        return "Chyba výpočtu";
    return "Chybný údaj";
}

} // namespace

std::span<const std::string_view, kProjectColumns> ProjectColumnHeadings()
{
    return kHeadings;
}

ProjectRow MakeProjectRow(const Compensator &compensator, const CheckRecord &record, std::span<const LoadRow> loads)
{
    ProjectRow row;
    auto at = [&row](ProjectColumn column) -> std::string & { return row.texts.at(static_cast<std::size_t>(column)); };
    at(ProjectColumn::Mark) = compensator.mark;
    at(ProjectColumn::Shape) = std::string(Describe(compensator.shape()).letter);
    at(ProjectColumn::DiameterAndWall) = BoxText(compensator.texts, "D") + " × " + BoxText(compensator.texts, "s");

    const Judgement &judgement = record.judgement;
    const Answer &governing = judgement.governing;
    at(ProjectColumn::Verdict) = VerdictOf(governing);
    if (governing.result) {
        // The set's verdict: a makers' rule counted by the criterion may fail
        // it, and then says why; the figures stay the governing check's.
        const ResultTexts texts = judgement.Texts();
        at(ProjectColumn::Verdict) = texts.verdict;
        at(ProjectColumn::Allowable) = texts.allowable;
        at(ProjectColumn::Stress) = texts.stress;
        at(ProjectColumn::Reserve) = texts.reserve;
        row.fails = !judgement.Passes();
        if (judgement.armRuleFails)
            row.problem = ArmRuleSentence(record);
        at(ProjectColumn::Loads) = LoadsText(loads);
    } else {
        row.fails = true;
        if (const auto *refused = std::get_if<RefusedInputs>(&record.evaluation))
            row.problem = RefusedInputsMessage(*refused);
        else if (governing.fault)
            row.problem = FaultMessage(*governing.fault);
    }
    at(ProjectColumn::OtherVerdict) = judgement.other ? VerdictOf(*judgement.other) : std::string("–");
    return row;
}

std::vector<ProjectRow> MakeProjectRows(const Project &project, std::span<const CheckRecord> records)
{
    const std::vector<LoadRow> loads = LoadRows(project, records);
    std::vector<ProjectRow> rows;
    rows.reserve(records.size());
    for (std::size_t i = 0; i < records.size() && i < project.compensators.size(); ++i) {
        // Two rows of loads per compensator, in the project's order.
        const std::size_t first = 2 * i;
        const std::span<const LoadRow> own =
            first < loads.size()
                ? std::span<const LoadRow>(loads).subspan(first, std::min<std::size_t>(2, loads.size() - first))
                : std::span<const LoadRow>();
        rows.push_back(MakeProjectRow(project.compensators[i], records[i], own));
    }
    return rows;
}

} // namespace dilatany::views
