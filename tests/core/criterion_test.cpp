// SPDX-License-Identifier: GPL-3.0-or-later
// Which answer governs under each criterion, from made-up answers: the ties,
// the faults and a beam check that never ran.
#include "core/criterion.h"

#include "core/arm_rule.h"
#include "core/check_record.h"
#include "core/check_result.h"
#include "tests/core/made_up_answers.h"
#include "tests/riser_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace dilatany {
namespace {

using namespace made_up;

TEST(Judge, the_governing_answer_of_each_criterion)
{
    const BeamOutcome beamFault = BeamFault{FpFault::Overflow, "sigma"};
    struct Case {
        const char *name;
        Criterion criterion;
        Evaluation method;
        std::optional<BeamOutcome> beam;
        Source governs;
        bool passes;
        bool otherWarns;
    };
    const Case cases[] = {
        {"method: the method, whatever beam theory says", Criterion::Method, Method(5), Beam(30), Source::Method, true,
         true},
        {"beam: beam theory", Criterion::Beam, Method(30), Beam(5), Source::Beam, true, true},
        {"stricter: the smaller reserve", Criterion::Stricter, Method(5), Beam(10), Source::Beam, true, false},
        {"stricter: the method where it is stricter", Criterion::Stricter, Method(12), Beam(10), Source::Method, true,
         false},
        {"stricter: equal reserves give the method", Criterion::Stricter, Method(10), Beam(10), Source::Method, true,
         false},
        {"stricter: a beam fault decides", Criterion::Stricter, Method(5), beamFault, Source::Beam, false, false},
        {"stricter: a method fault decides", Criterion::Stricter, FpFault::DivisionByZero, Beam(5), Source::Method,
         false, false},
        {"beam, but the method stopped before it: the method's fault", Criterion::Beam, FpFault::Overflow, std::nullopt,
         Source::Method, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Judgement j = Judge(c.criterion, c.method, "x", c.beam);
        EXPECT_EQ(j.governing.source, c.governs);
        EXPECT_EQ(j.governing.Passes(), c.passes);
        EXPECT_EQ(j.OtherWarns(), c.otherWarns);
        EXPECT_EQ(j.other.has_value(), c.beam.has_value());
    }
    // No check ran: nothing governs but the unreadable boxes.
    const Judgement none = Judge(Criterion::Beam, RefusedInputs{}, {}, std::nullopt);
    EXPECT_TRUE(none.governing.unreadable);
    EXPECT_FALSE(none.other);
}

TEST(Judge, a_reserve_asked_for_is_compared_before_rounding)
{
    const Judgement j = Judge(Criterion::Beam, Method(5), {}, Beam(10.0901)); // reserve 49.5495 %
    EXPECT_EQ(j.governing.Texts().reserve, "50");
    EXPECT_FALSE(j.governing.Passes(50.0));
    EXPECT_TRUE(j.governing.Passes(49.5));
}

// Every criterion, a check that passes or fails, a rule that passes, fails or
// does not apply: only "stricter" counts the rule, only against a set that
// passes, and the figures stay the governing check's.
TEST(CountArmRule, a_failing_rule_fails_a_passing_set_under_stricter_alone)
{
    const catalogue::ArmConstant valrom = fixtures::Valrom();
    const ArmRuleResult passing = fixtures::RiserRule(valrom, 2000), failing = fixtures::RiserRule(valrom, 1200);
    ASSERT_TRUE(passing.passes());
    ASSERT_FALSE(failing.passes());
    const std::array<std::pair<const char *, const ArmRuleResult *>, 3> rules{
        {{"rule passes", &passing}, {"rule fails", &failing}, {"no rule", nullptr}}};
    for (const Criterion criterion : Criteria())
        for (const bool checkPasses : {true, false})
            for (const auto &[ruleName, rule] : rules) {
                SCOPED_TRACE(std::string(CriterionKey(criterion)) +
                             (checkPasses ? ", check passes, " : ", check fails, ") + ruleName);
                const float stress = checkPasses ? 5 : 30;
                const Judgement bare = JudgeSet(Shape::LBend, criterion, Method(stress), {}, Beam(stress));
                const Judgement j = JudgeSet(Shape::LBend, criterion, Method(stress), {}, Beam(stress), rule);
                const bool decides = criterion == Criterion::Stricter && checkPasses && rule == &failing;
                EXPECT_EQ(j.armRuleFails, decides);
                EXPECT_EQ(j.Passes(), checkPasses && !decides);
                EXPECT_EQ(j.Texts().verdict, j.Passes() ? kVerdictPass : kVerdictFail);
                // The answers themselves are untouched.
                EXPECT_EQ(j.governing.source, bare.governing.source);
                EXPECT_EQ(j.governing.Texts(), bare.governing.Texts());
                EXPECT_EQ(j.governing.Passes(), checkPasses);
                EXPECT_EQ(j.OtherWarns(), bare.OtherWarns());
                ResultTexts figures = j.Texts();
                figures.verdict = bare.Texts().verdict;
                EXPECT_EQ(figures, bare.Texts());
            }
}

TEST(CountArmRule, a_check_that_cannot_finish_stays_the_answer_and_beam_alone_counts_the_rule)
{
    const catalogue::ArmConstant valrom = fixtures::Valrom();
    const ArmRuleResult failing = fixtures::RiserRule(valrom, 1200);
    const Judgement faulted = JudgeSet(Shape::LBend, Criterion::Stricter, FpFault::Overflow, "k", Beam(5), &failing);
    EXPECT_FALSE(faulted.armRuleFails);
    EXPECT_TRUE(faulted.governing.fault);
    // The Z-bend is judged by beam theory alone; "stricter" asked still counts the rule.
    const Judgement zbend = JudgeSet(Shape::ZBend, Criterion::Stricter, Method(5), {}, Beam(5), &failing);
    EXPECT_TRUE(zbend.beamAlone);
    EXPECT_TRUE(zbend.armRuleFails);
    EXPECT_FALSE(zbend.Passes());
    EXPECT_FALSE(JudgeSet(Shape::ZBend, Criterion::Method, Method(5), {}, Beam(5), &failing).armRuleFails);
}

// The riser's record: the rule is worked out once with the record, counted by
// the criterion it is judged by, and judging again keeps or replaces it.
TEST(ComputeCheck, carries_the_makers_rule_and_counts_it_by_the_criterion)
{
    const catalogue::ArmConstant valrom = fixtures::Valrom();
    InputTexts riser = fixtures::RiserTexts("0.5");
    const CheckRecord stricter = ComputeCheck(riser, Criterion::Stricter, &valrom);
    ASSERT_TRUE(stricter.armRule);
    EXPECT_FALSE(stricter.armRule->passes());
    ASSERT_TRUE(stricter.judgement.governing.Passes());
    EXPECT_TRUE(stricter.judgement.armRuleFails);
    EXPECT_EQ(stricter.judgement.Texts().verdict, kVerdictFail);

    const CheckRecord method = JudgedAgain(stricter, Criterion::Method);
    ASSERT_TRUE(method.armRule);
    EXPECT_FALSE(method.judgement.armRuleFails);
    EXPECT_EQ(method.judgement.Texts().verdict, kVerdictPass);
    EXPECT_TRUE(JudgedAgain(method, Criterion::Stricter).judgement.armRuleFails);

    const CheckRecord withoutRule = JudgedAgain(stricter, Criterion::Stricter, nullptr);
    EXPECT_FALSE(withoutRule.armRule);
    EXPECT_TRUE(withoutRule.judgement.Passes());
    EXPECT_FALSE(ComputeCheck(riser, Criterion::Stricter).armRule);

    // Boxes that hold no number: no check, no rule.
    riser[FindFieldByKey(Shape::LBend, "D")->index] = "abc";
    EXPECT_FALSE(ComputeCheck(riser, Criterion::Stricter, &valrom).armRule);
}

TEST(Criterion, keys_go_both_ways)
{
    for (const Criterion c : Criteria())
        EXPECT_EQ(CriterionFromKey(CriterionKey(c)), c);
    EXPECT_FALSE(CriterionFromKey("Beam"));
    EXPECT_FALSE(CriterionFromKey(""));
}

void ExpectSameAnswer(const Answer &a, const Answer &b)
{
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.result.has_value(), b.result.has_value());
    if (a.result && b.result) {
        EXPECT_EQ(a.result->allowable, b.result->allowable);
        EXPECT_EQ(a.result->stress, b.result->stress);
        EXPECT_EQ(a.result->reserve, b.result->reserve);
        EXPECT_EQ(a.result->fails, b.result->fails);
    }
    EXPECT_EQ(a.fault, b.fault);
    EXPECT_EQ(a.faultAt, b.faultAt);
    EXPECT_EQ(a.unreadable, b.unreadable);
}

// A window judges its record again when the criterion changes; it must read
// as the record computed under that criterion from the start.
TEST(JudgedAgain, gives_the_judgement_a_record_computed_under_the_criterion_has)
{
    InputTexts failing = DefaultTexts(Shape::LBend);
    failing[3] = "190";
    InputTexts faulting = DefaultTexts(Shape::ULoop);
    faulting[13] = "0";
    InputTexts unreadable = DefaultTexts(Shape::ULoop);
    unreadable[1] = "tvrdé";
    const struct {
        const char *name;
        InputTexts texts;
    } sets[] = {{"U-loop", DefaultTexts(Shape::ULoop)},
                {"L-bend", DefaultTexts(Shape::LBend)},
                {"failing", failing},
                {"faulting", faulting},
                {"unreadable", unreadable}};
    for (const auto &set : sets)
        for (const Criterion from : Criteria())
            for (const Criterion to : Criteria()) {
                SCOPED_TRACE(std::string(set.name) + " " + std::string(CriterionKey(from)) + " -> " +
                             std::string(CriterionKey(to)));
                const Judgement again = JudgedAgain(ComputeCheck(set.texts, from), to).judgement;
                const Judgement fresh = ComputeCheck(set.texts, to).judgement;
                EXPECT_EQ(again.criterion, to);
                ExpectSameAnswer(again.governing, fresh.governing);
                ASSERT_EQ(again.other.has_value(), fresh.other.has_value());
                if (again.other)
                    ExpectSameAnswer(*again.other, *fresh.other);
                EXPECT_EQ(again.beamAlone, fresh.beamAlone);
            }
}

} // namespace
} // namespace dilatany
