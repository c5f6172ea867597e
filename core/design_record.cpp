// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design_record.h"

#include "core/check_record.h"
#include "core/messages.h"

namespace dilatany::design {
namespace {

constexpr std::string_view kNoDefaultGrid = "Výchozí mřížku pro %1 nelze určit: „%2“ není číslo.";

} // namespace

std::string NoDefaultGridText(std::string_view name, std::string_view text)
{
    return FillMessage(kNoDefaultGrid, {name, text});
}

std::optional<std::string> OtherInputsUnreadable(const InputTexts &texts, const InputField &field, const Grid &grid)
{
    InputTexts probe = texts;
    probe[field.index] = grid.Text(0);
    const Evaluation evaluation = Evaluate(probe);
    const auto *unreadable = std::get_if<UnreadableInputs>(&evaluation);
    if (!unreadable)
        return std::nullopt;
    UnreadableInputs others;
    for (const InputField *f : unreadable->fields)
        if (f != &field)
            others.fields.push_back(f);
    if (others.fields.empty())
        return std::nullopt;
    return NotNumbersMessage(others);
}

std::variant<GridRun, std::string> PrepareGridRun(const InputTexts &texts, const InputField &field,
                                                  const std::optional<Grid> &grid, Criterion criterion)
{
    std::optional<Grid> chosen = grid;
    if (!chosen) {
        const std::string &text = texts[field.index];
        chosen = DefaultGrid(field, text);
        if (!chosen)
            return NoDefaultGridText(QuantityKey(field.quantity), text);
    }
    if (std::optional<std::string> message = OtherInputsUnreadable(texts, field, *chosen))
        return std::move(*message);
    return GridRun{texts, &field, std::move(*chosen), criterion};
}

SolveRecord ComputeSolve(const GridRun &run, const std::optional<MinimumReserve> &reserve)
{
    const std::optional<double> percent = reserve ? std::optional<double>(reserve->percent) : std::nullopt;
    SolveRecord record{run.field,
                       run.grid,
                       reserve,
                       PassingRuns(run.texts, *run.field, run.grid, percent, run.criterion),
                       run.texts[run.field->index],
                       false,
                       run.criterion};
    record.currentPasses = ComputeCheck(run.texts, run.criterion).judgement.governing.Passes(percent);
    return record;
}

void ComputeSweep(const GridRun &run, const std::function<bool(const SweepRow &)> &visit)
{
    SweepJudged(run.texts, *run.field, run.grid, run.criterion,
                [&](std::size_t, const std::string &text, const GridOutcome &outcome) {
                    return visit(SweepRow{text, outcome.evaluation, outcome.beam, outcome.judgement,
                                          outcome.judgement.governing.Passes()});
                });
}

} // namespace dilatany::design
