// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design/grid_answer.h"

#include "core/get_number.h"

namespace dilatany::design {

GridAnswer AnswerGrid(const GridRun &run, std::optional<double> minimumReserve, GridWants wants,
                      const RowVisitor &visit)
{
    GridAnswer answer;
    if (wants.runs && !wants.chart && !visit) {
        // Runs alone: PassingRuns skips the beam check where the method decides.
        answer.runs = PassingRuns(run.texts, *run.field, run.grid, minimumReserve, run.criterion, run.arm);
    } else {
        if (wants.chart) {
            answer.chart.emplace(run.grid, run.field);
            answer.chart->criterion = EffectiveCriterion(run.texts.shape, run.criterion);
        }
        const bool whole = SweepJudged(
            run.texts, *run.field, run.grid, run.criterion,
            [&](std::size_t n, const std::string &text, const GridOutcome &outcome) {
                const bool passes = outcome.judgement.Passes();
                if (answer.chart)
                    answer.chart->Add(outcome, passes);
                if (wants.runs)
                    AddToRuns(answer.runs, n, outcome.judgement.Passes(minimumReserve));
                return !visit || visit(SweepRow{text, outcome.evaluation, outcome.beam, outcome.judgement, passes});
            },
            run.arm);
        if (!whole)
            return answer;
    }
    answer.current = ComputeCheck(run.texts, run.criterion, run.arm);
    if (answer.chart) {
        answer.chart->current = ParseNumber(run.texts[run.field->index]);
        answer.chart->currentStress = LargestStress(answer.current->judgement);
    }
    answer.currentPasses = answer.current->judgement.Passes(minimumReserve);
    return answer;
}

GridAnswer AnswerGrid(const InputTexts &texts, const InputField &field, const Grid &grid,
                      std::optional<double> minimumReserve, GridWants wants, Criterion criterion)
{
    return AnswerGrid(GridRun{texts, &field, grid, criterion}, minimumReserve, wants);
}

} // namespace dilatany::design
