// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the two answers about a set counts: the program's method, the
// check by beam theory, or the stricter of them. Every view that says whether
// a compensator passes (the result labels, the checker's line and status,
// the passing ranges, the chart, the loads, the sheet) reads the governing
// answer made here, so that they cannot disagree.
#pragma once

#include "core/beam/beam_check.h"
#include "core/check_result.h"
#include "core/evaluate.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dilatany {

struct ArmRuleResult;

enum class Criterion : std::uint8_t {
    Method,   // the program's method decides: the default, whose results signed sets keep
    Beam,     // the check by beam theory decides
    Stricter, // a failing one decides, else the one with the smaller reserve; on equal reserves the method
};

inline constexpr Criterion kDefaultCriterion = Criterion::Method;

/// The three criteria in the order the menu and the help list them.
std::span<const Criterion> Criteria();

/// The criterion's key on the command line and in JSON: "method", "beam", "stricter".
std::string_view CriterionKey(Criterion criterion);
std::optional<Criterion> CriterionFromKey(std::string_view key);

/// Who gave an answer.
enum class Source : std::uint8_t { Method, Beam };

/// One answer about a set: the method's or the beam check's. Exactly one of
/// a result, a fault and unreadable boxes.
struct Answer {
    Source source = Source::Method;

    struct Result {
        double allowable = 0; // σ_a, MPa (the method's single)
        double stress = 0;    // σ, MPa: the method's single or the beam check's double
        double reserve = 0;   // %, before rounding for the labels
        bool fails = false;
    };
    std::optional<Result> result;
    std::optional<FpFault> fault;
    std::string_view faultAt; // the step of the fault (a method step or a beam step)
    bool unreadable = false;  // boxes that hold no number: no check ran

    /// A result with the verdict "Vyhovuje" and, when asked, a reserve of at
    /// least that many percent, compared before rounding.
    bool Passes(std::optional<double> minimumReserve = std::nullopt) const;

    /// The four label texts of the result, written as the labels write
    /// numbers (only for an answer with a result). Made when asked for: a
    /// sweep of a million values needs the numbers, not their texts.
    ResultTexts Texts() const;
};

/// The method's answer of an evaluation (its fault at `faultAt`).
Answer MethodAnswer(const Evaluation &evaluation, std::string_view faultAt = {});

/// The beam check's answer.
Answer BeamAnswer(const BeamOutcome &beam);

/// The two answers about a set weighed by a criterion.
struct Judgement {
    Criterion criterion = kDefaultCriterion;
    Answer governing;
    /// The answer not governing, where the other check gave one (no beam check
    /// where the method stopped before its k, or no check ran at all).
    std::optional<Answer> other;
    /// A shape the method does not cover: beam theory is the only answer.
    bool beamAlone = false;
    /// The makers' arm rule failed a set whose governing answer passes, under
    /// "přísnější z obou": the set fails by the rule, while its figures
    /// (stress, reserve, loads) stay the governing answer's.
    bool armRuleFails = false;

    /// Whether the set passes: the governing answer does (with at least
    /// `minimumReserve` %, compared before rounding) and no counted arm rule
    /// fails it. Every verdict a view shows or a status counts is this one.
    bool Passes(std::optional<double> minimumReserve = std::nullopt) const;

    /// The governing answer's four label texts with the set's verdict (only
    /// for a governing answer with a result).
    ResultTexts Texts() const;

    /// Whether the answer not shown fails while the governing one passes: the
    /// case a designer must be warned of.
    bool OtherWarns() const;
};

/// Counts the makers' arm rule, where one applies to the set (`rule` not
/// null), into its judgement: under "přísnější z obou" asked, a failing rule
/// fails a set whose governing answer passes; under the method or beam
/// theory the rule stays beside the checks and changes nothing. A set that
/// already fails, or has no result, stays as it is.
Judgement CountArmRule(Judgement judgement, Criterion asked, const ArmRuleResult *rule);

/// The criterion a set of the shape is judged by: the one asked for, but
/// beam theory for a shape the method does not cover (the Z-bend).
Criterion EffectiveCriterion(Shape shape, Criterion asked);

/// Judge for a set of the shape, under its EffectiveCriterion; a shape
/// without the method has no other answer. The makers' arm rule of the set,
/// where one applies, is counted by the criterion asked (CountArmRule).
Judgement JudgeSet(Shape shape, Criterion criterion, const Evaluation &method, std::string_view methodFaultAt,
                   const std::optional<BeamOutcome> &beam, const ArmRuleResult *armRule = nullptr);

/// Weighs the method's evaluation and the beam check beside it. Under
/// "stricter" a fault of either answer governs: a check that cannot finish
/// never lets the other pass alone.
Judgement Judge(Criterion criterion, const Evaluation &method, std::string_view methodFaultAt,
                const std::optional<BeamOutcome> &beam);

/// The larger stress of the two answers, where either gave one.
std::optional<double> LargestStress(const Judgement &judgement);

/// The loads on the fixed points by beam theory, keyed as the beam check's
/// JSON keys, as the shape's module reports them.
std::vector<TraceValue> BeamLoads(const BeamResult &beam);

} // namespace dilatany
