// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grid_answer.h"

#include "core/check_record.h"
#include "core/get_number.h"

namespace dilatany::design {

GridAnswer AnswerGrid(const InputTexts &texts, const InputField &field, const Grid &grid,
                      std::optional<double> minimumReserve, GridWants wants, Criterion criterion)
{
    GridAnswer answer;
    criterion = EffectiveCriterion(texts.shape, criterion);
    if (wants.chart) {
        answer.chart.emplace(grid, &field);
        answer.chart->criterion = criterion;
    }
    SweepJudged(texts, field, grid, criterion, [&](std::size_t n, const std::string &, const GridOutcome &outcome) {
        if (answer.chart)
            answer.chart->Add(outcome, outcome.judgement.governing.Passes());
        if (wants.runs)
            AddToRuns(answer.runs, n, outcome.judgement.governing.Passes(minimumReserve));
        return true;
    });
    const Judgement current = ComputeCheck(texts, criterion).judgement;
    if (answer.chart) {
        answer.chart->current = ParseNumber(texts[field.index]);
        answer.chart->currentStress = LargestStress(current);
    }
    answer.currentPasses = current.governing.Passes(minimumReserve);
    return answer;
}

} // namespace dilatany::design
