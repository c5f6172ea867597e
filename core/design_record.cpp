// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design_record.h"

#include "core/messages.h"

namespace dilatany::design {
namespace {

constexpr std::string_view kNoDefaultGrid = "Výchozí mřížku pro %1 nelze určit: „%2“ není číslo.";

} // namespace

std::variant<GridRun, std::string> PrepareGridRun(const InputTexts &texts, const InputField &field,
                                                  const std::optional<Grid> &grid)
{
    std::optional<Grid> chosen = grid;
    if (!chosen) {
        const std::string &text = texts[field.index];
        chosen = DefaultGrid(field, text);
        if (!chosen)
            return FillMessage(kNoDefaultGrid, {QuantityKey(field.quantity), text});
    }
    InputTexts probe = texts;
    probe[field.index] = chosen->Text(0);
    const Evaluation evaluation = Evaluate(probe);
    if (const auto *unreadable = std::get_if<UnreadableInputs>(&evaluation)) {
        UnreadableInputs others;
        for (const InputField *f : unreadable->fields)
            if (f != &field)
                others.fields.push_back(f);
        if (!others.fields.empty())
            return NotNumbersMessage(others);
    }
    return GridRun{texts, &field, std::move(*chosen)};
}

SolveRecord ComputeSolve(const GridRun &run, const std::optional<MinimumReserve> &reserve)
{
    const std::optional<double> percent = reserve ? std::optional<double>(reserve->percent) : std::nullopt;
    SolveRecord record{run.field, run.grid, reserve, PassingRuns(run.texts, *run.field, run.grid, percent),
                       run.texts[run.field->index], false};
    record.currentPasses = Passes(Evaluate(run.texts), percent);
    return record;
}

void ComputeSweep(const GridRun &run, const std::function<bool(const SweepRow &)> &visit)
{
    Sweep(run.texts, *run.field, run.grid, [&](std::size_t, const std::string &text, const Evaluation &evaluation) {
        return visit(SweepRow{text, evaluation, Passes(evaluation, std::nullopt)});
    });
}

} // namespace dilatany::design
