// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation of a set of box texts, computed once: what the checker's
// lines, JSON, trace and sheet and the windows' details all render.
#pragma once

#include "core/arm_rule.h"
#include "core/beam/beam_check.h"
#include "core/criterion.h"
#include "core/evaluate.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dilatany {

struct CheckRecord {
    InputTexts texts;         // the box texts as typed
    Evaluation evaluation;    // the result, the fault or the boxes that hold no number
    CheckTrace trace;         // the check's own trace; the shape's empty one where no check ran
    std::string_view faultAt; // the step that faulted, empty otherwise
    /// The inputs as used (SI) and the quantities, only those that describe
    /// the inputs (none at or after a faulting step); empty where no check ran.
    std::vector<TraceValue> inputsUsed;
    std::vector<TraceValue> quantities;
    /// The loads on the fixed points; only where the check gave a result.
    std::vector<TraceValue> loads;
    /// The beam check beside the method, where the method got as far as k.
    std::optional<BeamOutcome> beam;
    /// The loads on the fixed points by beam theory, where it gave a result.
    std::vector<TraceValue> beamLoads;
    /// The makers' arm rule held to the inputs the check used, where the
    /// record was made with a maker's constant (which must outlive it) and
    /// the check read the inputs.
    std::optional<ArmRuleResult> armRule;
    /// The method and the beam check weighed by the criterion the record was
    /// made for, the arm rule counted by it.
    Judgement judgement;
    /// The water is colder than the pipe was at installation: the pipe shortens
    /// in service (its stress is that of the same length change by warming).
    bool shortens = false;
    /// Numbers a pipe can have but a compensator hardly ever does (a length
    /// typed in millimetres where metres are asked): computed, and noted.
    std::vector<UnusualInput> unusual;

    Shape shape() const { return texts.shape; }
    /// The loads on the fixed points by one check.
    const std::vector<TraceValue> &LoadsBy(Source source) const { return source == Source::Method ? loads : beamLoads; }
    bool ran() const { return !std::holds_alternative<RefusedInputs>(evaluation); }
};

/// Converts and checks the texts once and gathers every answer about them,
/// weighed by `criterion`; with a maker's arm constant, the makers' arm rule
/// too, counted by the criterion (CountArmRule).
CheckRecord ComputeCheck(const InputTexts &texts, Criterion criterion = kDefaultCriterion,
                         const catalogue::ArmConstant *arm = nullptr);

/// The record weighed by another criterion, its arm rule kept; only its
/// judgement changes, as ComputeCheck would give it, and nothing is computed again.
CheckRecord JudgedAgain(CheckRecord record, Criterion criterion);

/// The record weighed by another criterion and held to another maker's arm
/// constant (none: no rule), as ComputeCheck would give it; the checks are
/// not computed again.
CheckRecord JudgedAgain(CheckRecord record, Criterion criterion, const catalogue::ArmConstant *arm);

} // namespace dilatany
