// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grid_answer.h"

#include "core/get_number.h"
#include "core/messages.h"

namespace dilatany::design {

GridAnswer AnswerGrid(const InputTexts &texts, const InputField &field, const Grid &grid,
                      std::optional<double> minimumReserve, GridWants wants)
{
    GridAnswer answer;
    if (wants.chart)
        answer.chart.emplace(grid, &field);
    bool inRun = false;
    Sweep(texts, field, grid, [&](std::size_t n, const std::string &, const Evaluation &evaluation) {
        if (answer.chart)
            answer.chart->Add(evaluation, Passes(evaluation, std::nullopt));
        if (!wants.runs)
            return true;
        if (!Passes(evaluation, minimumReserve)) {
            inRun = false;
            return true;
        }
        if (inRun)
            answer.runs.back().last = n;
        else
            answer.runs.push_back({n, n});
        inRun = true;
        return true;
    });
    if (answer.chart)
        answer.chart->current = ParseNumber(texts[field.index]);
    answer.currentPasses = Passes(Evaluate(texts), minimumReserve);
    return answer;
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

} // namespace dilatany::design
