// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check_record.h"
#include "core/design/design.h"
#include "core/design/design_record.h"
#include "core/design/grid_answer.h"

#include "core/evaluate.h"
#include "tests/riser_fixture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace dilatany::design {
namespace {

TEST(Decimal, reads_plain_decimals_and_writes_the_shortest_text)
{
    struct Case {
        const char *text;
        const char *shortest;
    };
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"0.070", "0.07"},
        {"1250", "1250"},
        {"12.50", "12.5"},
        {"-0.5", "-0.5"},
        {"0.00012", "0.00012"},
        {"007", "7"},
        {"99999999999999999", "99999999999999999"},
        // Zeros around the significant digits only move the scale.
        {"100000000000000000", "100000000000000000"},
        {"340282350000000000000000000000000000000", "340282350000000000000000000000000000000"},
        {"0.000000000000000000001", "0.000000000000000000001"},
        {"-2000000000000000000000.0", "-2000000000000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::variant<Decimal, DecimalError> d = ReadDecimal(c.text);
        ASSERT_TRUE(std::holds_alternative<Decimal>(d));
        EXPECT_EQ(DecimalText(std::get<Decimal>(d)), c.shortest);
    }
    for (const char *bad : {"", "-", ".5", "5.", "1e3", "1,5", " 1", "+1", "1.2.3", "1.5x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(std::get<DecimalError>(ReadDecimal(bad)), DecimalError::NotADecimal);
    }
    // Eighteen significant digits are a decimal, just too precise: the
    // refusal says so instead of calling them no decimal at all.
    for (const char *precise : {"100000000000000001", "50.0000000000000001", "-0.123456789012345678"}) {
        SCOPED_TRACE(precise);
        EXPECT_EQ(std::get<DecimalError>(ReadDecimal(precise)), DecimalError::TooManyDigits);
    }
}

std::vector<std::string> Texts(const Grid &grid)
{
    std::vector<std::string> texts;
    for (std::size_t n = 0; n < grid.size(); ++n)
        texts.push_back(grid.Text(n));
    return texts;
}

TEST(Grid, values_are_exact_decimals_up_to_to_inclusive)
{
    // Adding 0.1 in binary gives 0.30000000000000004 as the fourth value.
    const Grid tenths = std::get<Grid>(ParseGrid("0:0.3:0.1"));
    EXPECT_EQ(Texts(tenths), (std::vector<std::string>{"0", "0.1", "0.2", "0.3"}));
    const Grid mixed = std::get<Grid>(ParseGrid("-1:1.05:0.25"));
    EXPECT_EQ(Texts(mixed),
              (std::vector<std::string>{"-1", "-0.75", "-0.5", "-0.25", "0", "0.25", "0.5", "0.75", "1"}));
    const Grid one = std::get<Grid>(ParseGrid("12.5:12.5:1"));
    EXPECT_EQ(Texts(one), (std::vector<std::string>{"12.5"}));
    EXPECT_EQ(std::get<Grid>(ParseGrid("0.00001:0.0001:0.00001")).Text(6), "0.00007");
}

TEST(Grid, refuses_bad_and_oversized_grids)
{
    struct Case {
        const char *text;
        GridError error;
    };
    const Case cases[] = {
        {"0:10", GridError::NotADecimal},
        {"0:10:1:2", GridError::NotADecimal},
        {"a:10:1", GridError::NotADecimal},
        {"0:1e3:1", GridError::NotADecimal},
        {"0:10:0", GridError::StepNotPositive},
        {"0:10:-1", GridError::StepNotPositive},
        {"10:0:1", GridError::ToBelowFrom},
        {"0:1000000:1", GridError::TooManyValues},
        {"0:99999999999999999:0.5", GridError::TooManyDigits},
        {"100000000000000000:100000000000000000:1", GridError::TooManyDigits},
        {"0:1:0.000000000000000000001", GridError::TooManyDigits},
        {"0:10.0000000000000000001:1", GridError::TooManyDigits},
        {"0:10.0000000000000000001:x", GridError::NotADecimal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const GridOrError grid = ParseGrid(c.text);
        ASSERT_TRUE(std::holds_alternative<GridError>(grid));
        EXPECT_EQ(std::get<GridError>(grid), c.error);
    }
    EXPECT_EQ(std::get<Grid>(ParseGrid("0:999999:1")).size(), kMaxGridValues);
    // Large values with few significant digits make a grid at a coarse scale.
    const Grid coarse = std::get<Grid>(ParseGrid("0:200000000000000000:500000000000000"));
    EXPECT_EQ(coarse.size(), 401u);
    EXPECT_EQ(coarse.Text(1), "500000000000000");
    EXPECT_EQ(coarse.Text(400), "200000000000000000");
}

TEST(DefaultGrid, spans_twice_the_value_in_a_round_step)
{
    struct Case {
        Shape shape;
        const char *key;
        const char *text;
        const char *from, *to, *step;
    };
    const Case cases[] = {
        {Shape::ULoop, "L2", "1500", "0", "3000", "10"},
        {Shape::ULoop, "alpha", "0.00012", "0", "0.00024", "0.0000005"},
        {Shape::ULoop, "tm", "-10", "-20", "0", "0.05"},
        {Shape::ULoop, "L1", "1234", "0", "2468", "5"},
        {Shape::ULoop, "L2", "0", "0", "3000", "10"}, // 0 takes the default text's value
        {Shape::LBend, "L2", "5", "0", "10", "0.02"},
        // From 5·10^16 on the shortest decimal has more than 17 digits
        // before its trailing zeros were taken as the scale.
        {Shape::ULoop, "E", "1e17", "0", "200000000000000000", "500000000000000"},
        {Shape::ULoop, "E", "5e16", "0", "100000000000000000", "200000000000000"},
        {Shape::ULoop, "E", "3.4028235e38", "0", "680564700000000000000000000000000000000",
         "2000000000000000000000000000000000000"},
        {Shape::ULoop, "alpha", "1e-45", "0", "0.000000000000000000000000000000000000000000002",
         "0.000000000000000000000000000000000000000000000005"},
        {Shape::LBend, "tw", "-3e20", "-600000000000000000000", "0", "2000000000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        const std::optional<Grid> grid = DefaultGrid(*FindFieldByKey(c.shape, c.key), c.text);
        ASSERT_TRUE(grid);
        EXPECT_EQ(DecimalText(grid->from()), c.from);
        EXPECT_EQ(DecimalText(grid->to()), c.to);
        EXPECT_EQ(DecimalText(grid->step()), c.step);
        EXPECT_GE(grid->size(), 301u);
    }
    EXPECT_FALSE(DefaultGrid(*FindFieldByKey(Shape::ULoop, "L2"), "abc"));
}

TEST(DefaultGrid, exists_for_every_value_a_box_can_hold)
{
    // Singles spread over the whole range by their bit patterns: the grid
    // spans 0 to 2·v in 300 to 750 steps of 1, 2 or 5 times a power of ten.
    const InputField &field = *FindFieldByKey(Shape::ULoop, "E");
    for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00F0F0F1u) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        for (const float value : {v, -v}) {
            char text[64];
            const auto written = std::to_chars(text, text + sizeof text, value);
            const std::string typed(text, written.ptr);
            SCOPED_TRACE(typed);
            const std::optional<Grid> grid = DefaultGrid(field, typed);
            ASSERT_TRUE(grid);
            EXPECT_GE(grid->size(), 301u);
            EXPECT_LE(grid->size(), 751u);
            std::int64_t c = grid->step().mantissa;
            while (c % 10 == 0)
                c /= 10;
            EXPECT_TRUE(c == 1 || c == 2 || c == 5) << DecimalText(grid->step());
            const std::string end = DecimalText(value < 0 ? grid->from() : grid->to());
            // The end is twice a decimal that reads back to the box's value.
            EXPECT_EQ(static_cast<float>(std::stod(end) / 2), value) << end;
        }
    }
}

TEST(FindFieldByKey, knows_the_inputs_of_each_shape_by_key)
{
    EXPECT_EQ(FindFieldByKey(Shape::ULoop, "Lf")->index, 8);
    EXPECT_EQ(FindFieldByKey(Shape::LBend, "L1")->index, 11);
    EXPECT_EQ(FindFieldByKey(Shape::ULoop, "alpha")->index, 0);
    EXPECT_EQ(FindFieldByKey(Shape::LBend, "L3"), nullptr);
    EXPECT_EQ(FindFieldByKey(Shape::ULoop, "α"), nullptr);
}

// The sweep converts only the changing text per value; every outcome must be
// the one Evaluate gives for the whole set with that text in the box.
TEST(Sweep, every_outcome_equals_evaluate_on_the_whole_set)
{
    struct Case {
        const char *name;
        Shape shape;
        const char *key;
        const char *grid;
        int otherIndex; // -1: none changed
        const char *otherText;
    };
    const Case cases[] = {
        {"U-loop strength through 0 (a fault)", Shape::ULoop, "f", "-2:30:0.5", -1, ""},
        {"U-loop wall through the diameter", Shape::ULoop, "s", "0:200:2.5", -1, ""},
        {"U-loop R through the bend test", Shape::ULoop, "R", "-10:300:1", -1, ""},
        {"L-bend L2 over 0, with the legs exchanged", Shape::LBend, "L2", "0:30:0.25", -1, ""},
        {"L-bend D with an empty modulus", Shape::LBend, "D", "0:300:10", 1, ""},
        {"values beyond single precision", Shape::ULoop, "E", "0:1000000000000000:10000000000000", -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InputTexts texts = DefaultTexts(c.shape);
        if (c.otherIndex >= 0)
            texts[c.otherIndex] = c.otherText;
        const InputField &field = *FindFieldByKey(c.shape, c.key);
        const Grid grid = std::get<Grid>(ParseGrid(c.grid));
        std::size_t seen = 0;
        Sweep(texts, field, grid, [&](std::size_t n, const std::string &text, const Evaluation &got) {
            EXPECT_EQ(n, seen++);
            InputTexts whole = texts;
            whole[field.index] = text;
            const Evaluation want = Evaluate(whole);
            if (got.index() != want.index()) {
                ADD_FAILURE() << "outcomes of different kinds at " << text;
                return false;
            }
            if (const auto *r = std::get_if<CheckResult>(&want)) {
                EXPECT_EQ(std::get<CheckResult>(got).allowable, r->allowable) << text;
                EXPECT_EQ(std::get<CheckResult>(got).stress, r->stress) << text;
                EXPECT_EQ(std::get<CheckResult>(got).reserve, r->reserve) << text;
            } else if (const auto *f = std::get_if<FpFault>(&want)) {
                EXPECT_EQ(std::get<FpFault>(got), *f) << text;
            } else {
                EXPECT_EQ(std::get<RefusedInputs>(got).fields, std::get<RefusedInputs>(want).fields) << text;
            }
            return true;
        });
        EXPECT_EQ(seen, grid.size());
    }
}

// The judged sweep gives, value by value, what the checker's record of the
// whole set gives: the beam check beside the method and the governing
// answer; and the runs by each criterion are the values whose governing
// answer passes (by beam theory: exactly those whose beam check passes).
TEST(SweepJudged, every_value_is_judged_as_the_record_of_the_whole_set)
{
    struct Case {
        const char *name;
        Shape shape;
        const char *key;
        const char *grid;
    };
    const Case cases[] = {
        {"U-loop leg", Shape::ULoop, "L2", "0:3000:25"},
        {"U-loop strength through 0 (faults)", Shape::ULoop, "f", "-2:30:0.5"},
        {"L-bend leg 2, legs exchanged on the way", Shape::LBend, "L2", "0:30:0.25"},
        {"L-bend radius", Shape::LBend, "R", "0:400:10"},
    };
    for (const Case &c : cases) {
        for (const Criterion criterion : Criteria()) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(CriterionKey(criterion)));
            const InputTexts texts = DefaultTexts(c.shape);
            const InputField &field = *FindFieldByKey(c.shape, c.key);
            const Grid grid = std::get<Grid>(ParseGrid(c.grid));
            std::vector<PassingRun> expected;
            SweepJudged(texts, field, grid, criterion,
                        [&](std::size_t n, const std::string &text, const GridOutcome &got) {
                            InputTexts whole = texts;
                            whole[field.index] = text;
                            const CheckRecord want = ComputeCheck(whole, criterion);
                            EXPECT_EQ(got.beam.has_value(), want.beam.has_value()) << text;
                            const Answer &g = got.judgement.governing, &w = want.judgement.governing;
                            EXPECT_EQ(g.source, w.source) << text;
                            EXPECT_EQ(g.Passes(), w.Passes()) << text;
                            EXPECT_EQ(g.fault, w.fault) << text;
                            if (g.result && w.result) {
                                EXPECT_EQ(g.Texts(), w.Texts()) << text;
                            }
                            if (criterion == Criterion::Beam && want.beam) {
                                const auto *beam = std::get_if<BeamResult>(&*want.beam);
                                EXPECT_EQ(g.Passes(), beam && !beam->fails) << text;
                            }
                            AddToRuns(expected, n, w.Passes());
                            return true;
                        });
            EXPECT_EQ(PassingRuns(texts, field, grid, std::nullopt, criterion), expected);
        }
    }
}

// The riser's short leg over a grid: under "stricter" each value's legs are
// held to the maker's rule, exactly as the record of that set holds them, so
// the run starts at the rule's least length (1 394 mm); the method and beam
// theory keep the rule beside and pass the shorter legs as well.
TEST(PassingRuns, under_stricter_a_leg_shorter_than_the_makers_rule_does_not_pass)
{
    const catalogue::ArmConstant valrom = fixtures::Valrom();
    const InputTexts riser = fixtures::RiserTexts();
    const InputField &L2 = *FindFieldByKey(Shape::LBend, "L2");
    const Grid grid = std::get<Grid>(ParseGrid("0.5:3:0.01"));
    for (const Criterion criterion : Criteria()) {
        SCOPED_TRACE(std::string(CriterionKey(criterion)));
        std::vector<PassingRun> expected;
        for (std::size_t n = 0; n < grid.size(); ++n) {
            InputTexts whole = riser;
            whole[L2.index] = grid.Text(n);
            AddToRuns(expected, n, ComputeCheck(whole, criterion, &valrom).judgement.Passes());
        }
        const std::vector<PassingRun> runs = PassingRuns(riser, L2, grid, std::nullopt, criterion, &valrom);
        EXPECT_EQ(runs, expected);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(grid.Text(runs[0].first), criterion == Criterion::Stricter ? "1.4" : "0.5");
        const GridAnswer answer = AnswerGrid(GridRun{riser, &L2, grid, criterion, &valrom}, std::nullopt);
        EXPECT_EQ(answer.runs, runs);
        ASSERT_TRUE(answer.current);
        EXPECT_EQ(answer.current->judgement.armRuleFails, criterion == Criterion::Stricter);
    }
}

TEST(PassingRuns, the_default_u_loop_leg_passes_from_270_mm)
{
    const InputTexts texts = DefaultTexts(Shape::ULoop);
    const InputField &L2 = *FindFieldByKey(Shape::ULoop, "L2");
    const Grid grid = std::get<Grid>(ParseGrid("0:3000:10"));
    const std::vector<PassingRun> runs = PassingRuns(texts, L2, grid, std::nullopt);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(grid.Text(runs[0].first), "270");
    EXPECT_EQ(grid.Text(runs[0].last), "3000");

    // The edge, checked with the window's own evaluation.
    InputTexts at = texts;
    at[L2.index] = "260";
    EXPECT_FALSE(Passes(Evaluate(at), std::nullopt));
    at[L2.index] = "270";
    EXPECT_TRUE(Passes(Evaluate(at), std::nullopt));
}

TEST(PassingRuns, a_reserve_narrows_the_runs_and_no_monotonicity_is_assumed)
{
    // The L-bend radius: below D/2 = 79.5 mm the bend counts as a sharp
    // corner, which is stiffer in stress terms than a tight bend, so the
    // passing values fall into two runs.
    const InputTexts texts = DefaultTexts(Shape::LBend);
    const InputField &R = *FindFieldByKey(Shape::LBend, "R");
    const Grid grid = std::get<Grid>(ParseGrid("0:400:1"));
    const std::vector<PassingRun> runs = PassingRuns(texts, R, grid, 40.0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(grid.Text(runs[0].first) + ".." + grid.Text(runs[0].last), "0..79");
    EXPECT_EQ(grid.Text(runs[1].first) + ".." + grid.Text(runs[1].last), "94..400");
    EXPECT_EQ(PassingRuns(texts, R, grid, std::nullopt), (std::vector<PassingRun>{{0, 400}}));
    EXPECT_TRUE(PassingRuns(texts, R, grid, 101.0).empty());
}

TEST(Passes, needs_a_result_the_pass_verdict_and_the_reserve)
{
    EXPECT_TRUE(Passes(CheckResult{20, 20, 0}, std::nullopt)); // equal stress passes
    EXPECT_FALSE(Passes(CheckResult{20, 20.5f, -2.5f}, std::nullopt));
    EXPECT_TRUE(Passes(CheckResult{20, 10, 50}, 50.0)); // at least P
    EXPECT_FALSE(Passes(CheckResult{20, 10.1f, 49.5f}, 50.0));
    EXPECT_FALSE(Passes(FpFault::DivisionByZero, std::nullopt));
    EXPECT_FALSE(Passes(RefusedInputs{}, std::nullopt));
}

TEST(ReadReserve, takes_plain_decimals_a_double_holds)
{
    struct Case {
        std::string text;
        const char *decimal;               // the shortest text of the reserve read, or
        std::optional<ReserveError> error; // why it is refused
    };
    const Case cases[] = {
        {"12.50", "12.5", std::nullopt},
        {"-5", "-5", std::nullopt},
        {"0", "0", std::nullopt},
        {"abc", nullptr, ReserveError::NotADecimal},
        {"1e2", nullptr, ReserveError::NotADecimal},
        {"", nullptr, ReserveError::NotADecimal},
        {"x\ty", nullptr, ReserveError::NotADecimal},
        {"1.00000000000000000001", nullptr, ReserveError::TooManyDigits},
        // 17 digits, but no double holds it.
        {"1" + std::string(400, '0'), nullptr, ReserveError::NotADecimal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::variant<MinimumReserve, ReserveError> read = ReadReserve(c.text);
        if (c.decimal) {
            ASSERT_TRUE(std::holds_alternative<MinimumReserve>(read));
            const MinimumReserve &reserve = std::get<MinimumReserve>(read);
            EXPECT_EQ(DecimalText(reserve.decimal), c.decimal);
            EXPECT_EQ(reserve.percent, std::stod(c.text));
        } else {
            ASSERT_TRUE(std::holds_alternative<ReserveError>(read));
            EXPECT_EQ(std::get<ReserveError>(read), *c.error);
        }
    }
}

// The run of a grid, its rows and what it gathers, against the pieces it is made of.
TEST(AnswerGrid, gathers_runs_chart_and_rows_from_one_sweep)
{
    struct Case {
        const char *name;
        Shape shape;
        const char *key;
        const char *grid;
        std::optional<double> reserve;
    };
    const Case cases[] = {
        {"U-loop leg", Shape::ULoop, "L2", "0:3000:50", std::nullopt},
        {"U-loop strength through 0 (faults)", Shape::ULoop, "f", "-2:30:0.5", 10.0},
        {"L-bend radius in two runs", Shape::LBend, "R", "0:400:5", 40.0},
    };
    for (const Case &c : cases) {
        for (const Criterion criterion : Criteria()) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(CriterionKey(criterion)));
            const InputTexts texts = DefaultTexts(c.shape);
            const InputField &field = *FindFieldByKey(c.shape, c.key);
            const GridRun run{texts, &field, std::get<Grid>(ParseGrid(c.grid)), criterion};
            const std::vector<PassingRun> expected = PassingRuns(texts, field, run.grid, c.reserve, criterion);

            // Rows come in grid order, one per value.
            std::vector<std::string> values;
            std::vector<PassingRun> rowRuns;
            const GridAnswer all = AnswerGrid(run, c.reserve, {}, [&](const SweepRow &row) {
                AddToRuns(rowRuns, values.size(), row.passes);
                values.push_back(row.value);
                return true;
            });
            ASSERT_EQ(values.size(), run.grid.size());
            EXPECT_EQ(values.back(), run.grid.Text(run.grid.size() - 1));
            EXPECT_EQ(rowRuns, PassingRuns(texts, field, run.grid, std::nullopt, criterion))
                << "rows pass without a reserve";
            EXPECT_EQ(all.runs, expected);
            ASSERT_TRUE(all.chart);
            EXPECT_EQ(all.chart->size(), run.grid.size());
            EXPECT_EQ(all.chart->criterion, criterion);
            EXPECT_EQ(all.chart->current, std::optional<float>(std::stof(texts[field.index])));

            // Runs alone take the shorter way, to the same runs.
            const GridAnswer runsOnly = AnswerGrid(run, c.reserve, {.runs = true, .chart = false});
            EXPECT_EQ(runsOnly.runs, expected);
            EXPECT_FALSE(runsOnly.chart);

            // The set as typed, once.
            const CheckRecord current = ComputeCheck(texts, criterion);
            ASSERT_TRUE(all.current);
            EXPECT_EQ(all.current->judgement.governing.Texts(), current.judgement.governing.Texts());
            EXPECT_EQ(all.currentPasses, current.judgement.governing.Passes(c.reserve));
            EXPECT_EQ(runsOnly.currentPasses, all.currentPasses);
        }
    }
}

TEST(AnswerGrid, a_visit_that_returns_false_stops_the_run_without_a_current_answer)
{
    const InputTexts texts = DefaultTexts(Shape::ULoop);
    const InputField &L2 = *FindFieldByKey(Shape::ULoop, "L2");
    const GridRun run{texts, &L2, std::get<Grid>(ParseGrid("0:1000:10")), Criterion::Stricter};
    std::size_t rows = 0;
    const GridAnswer answer = AnswerGrid(run, std::nullopt, {}, [&](const SweepRow &) { return ++rows < 3; });
    EXPECT_EQ(rows, 3u);
    ASSERT_TRUE(answer.chart);
    EXPECT_EQ(answer.chart->size(), 3u);
    EXPECT_FALSE(answer.current);
    EXPECT_FALSE(answer.chart->current);
}

TEST(ComputeSolve, answers_on_the_grid_with_the_reserve)
{
    const InputTexts texts = DefaultTexts(Shape::LBend);
    const InputField &R = *FindFieldByKey(Shape::LBend, "R");
    const GridRun run{texts, &R, std::get<Grid>(ParseGrid("0:400:1")), Criterion::Method};
    const MinimumReserve reserve = std::get<MinimumReserve>(ReadReserve("40"));
    const SolveRecord record = ComputeSolve(run, reserve);
    EXPECT_EQ(record.runs, (std::vector<PassingRun>{{0, 79}, {94, 400}}));
    EXPECT_EQ(record.current, texts[R.index]);
    EXPECT_EQ(record.currentPasses, ComputeCheck(texts).judgement.governing.Passes(40.0));
    EXPECT_FALSE(ComputeSolve(run, std::get<MinimumReserve>(ReadReserve("101"))).currentPasses);
}

} // namespace
} // namespace dilatany::design
