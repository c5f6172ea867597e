// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grid_answer.h"

#include "core/get_number.h"

namespace dilatany::design {

GridAnswer AnswerGrid(const InputTexts &texts, const InputField &field, const Grid &grid,
                      std::optional<double> minimumReserve, GridWants wants)
{
    GridAnswer answer;
    if (wants.chart)
        answer.chart.emplace(grid, &field);
    Sweep(texts, field, grid, [&](std::size_t n, const std::string &, const Evaluation &evaluation) {
        if (answer.chart)
            answer.chart->Add(evaluation, Passes(evaluation, std::nullopt));
        if (wants.runs)
            AddToRuns(answer.runs, n, Passes(evaluation, minimumReserve));
        return true;
    });
    if (answer.chart)
        answer.chart->current = ParseNumber(texts[field.index]);
    answer.currentPasses = Passes(Evaluate(texts), minimumReserve);
    return answer;
}

} // namespace dilatany::design
