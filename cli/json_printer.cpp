// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/printer.h"

#include "cli/json.h"
#include "core/beam/beam_text.h"
#include "core/shape.h"
#include "views/messages.h"
#include "views/quantity_texts.h"

#include <ostream>

namespace dilatany::cli {
namespace {

// An object of traced values.
void TracedObject(JsonWriter &json, const std::vector<TraceValue> &values)
{
    json.Open();
    for (const TraceValue &value : values)
        json.Key(value.key).Literal(views::JsonValue(value));
    json.Close();
}

// "inputs", "quantities" and, where there are loads, "forces" of a check that ran.
void TraceMembers(JsonWriter &json, const CheckRecord &record)
{
    TracedObject(json.Key("inputs"), record.inputsUsed);
    TracedObject(json.Key("quantities"), record.quantities);
    if (!record.loads.empty())
        TracedObject(json.Key("forces"), record.loads);
}

// "beam" of a check that ran, where the beam check has something to say.
void BeamMember(JsonWriter &json, const std::optional<BeamOutcome> &beam)
{
    if (!beam)
        return;
    json.Key("beam").Open();
    if (const auto *fault = std::get_if<BeamFault>(&*beam)) {
        json.Key("status").String("fault").Key("fault").String(FaultName(fault->kind));
        json.Key("faultAt").String(fault->at).Close();
        return;
    }
    const BeamResult &result = std::get<BeamResult>(*beam);
    json.Key("status").String(result.fails ? "fail" : "pass");
    for (const views::BeamRow &row : views::BeamRows(result))
        json.Key(row.key).Literal(views::JsonValue({row.key, row.value, true}));
    json.Key("verdict").String(result.fails ? kVerdictFail : kVerdictPass).Close();
}

// A number of an answer: the method's as the single it is, the beam check's
// as its double.
void AnswerNumber(JsonWriter &json, const Answer &answer, std::string_view key, double value)
{
    json.Key(key);
    if (answer.source == Source::Method)
        json.Number(static_cast<float>(value));
    else
        json.Literal(views::JsonValue({key, value, true}));
}

// "criterion" and "governing": the answer that decides, with the loads on
// the fixed points by the check that gave it where the record is at hand.
void GoverningMembers(JsonWriter &json, const Judgement &judgement, const CheckRecord *record)
{
    const Answer &answer = judgement.governing;
    json.Key("criterion").String(CriterionKey(judgement.criterion));
    json.Key("governing").Open().Key("source").String(answer.source == Source::Method ? "method" : "beam");
    if (answer.fault) {
        json.Key("status").String("fault").Key("fault").String(FaultName(*answer.fault));
        json.Key("faultAt").String(answer.faultAt);
    } else if (answer.result) {
        const Answer::Result &r = *answer.result;
        json.Key("status").String(judgement.Passes() ? "pass" : "fail");
        AnswerNumber(json, answer, "allowable", r.allowable);
        AnswerNumber(json, answer, "stress", r.stress);
        AnswerNumber(json, answer, "reserve", r.reserve);
        // The set's verdict; where the makers' rule fails it, "decidedBy" says
        // so, and the figures stay the governing check's.
        const ResultTexts texts = judgement.Texts();
        json.Key("verdict").String(texts.verdict);
        if (judgement.armRuleFails)
            json.Key("decidedBy").String("armRule");
        json.Key("stressText").String(texts.stress).Key("reserveText").String(texts.reserve);
        if (record) {
            const std::vector<TraceValue> &loads = record->LoadsBy(answer.source);
            if (!loads.empty())
                TracedObject(json.Key("forces"), loads);
        }
    }
    json.Close();
}

// "armRule": the makers' rule the record was held to, null where the
// makers give none for its material (or the check read no inputs).
void ArmRuleMember(JsonWriter &json, const CheckRecord &record)
{
    json.Key("armRule");
    const std::optional<ArmRuleResult> &rule = record.armRule;
    if (!rule) {
        json.Null();
        return;
    }
    const catalogue::ArmConstant *constant = rule->constant;
    json.Open().Key("material").String(constant->material).Key("maker").String(constant->maker);
    json.Key("makerName").String(constant->makerName).Key("C").Number(static_cast<float>(constant->C));
    json.Key("sources").OpenArray();
    for (const std::string &id : constant->sources)
        json.String(id);
    json.CloseArray().Key("legs").OpenArray();
    for (const ArmLeg &leg : rule->legs) {
        json.Open().Key("leg").String(QuantityKey(leg.leg));
        json.Key("length").Number(static_cast<float>(leg.length));
        json.Key("expansion").Number(static_cast<float>(leg.expansion));
        json.Key("minimum").Number(static_cast<float>(leg.minimum));
        json.Key("passes").Bool(leg.passes()).Close();
    }
    json.CloseArray().Key("verdict").String(rule->passes() ? "pass" : "fail").Close();
}

// Each line is one object: a file's ("file") or a sweep value's ("value").
class JsonPrinter final : public LinePrinter {
public:
    JsonPrinter(std::ostream &out, bool armRule) : m_out(out), m_armRule(armRule) {}

    void Error(const std::string &file, const std::string &message) override
    {
        JsonWriter json(m_out);
        json.Open().FileMembers(file);
        ErrorMembers(json, message);
    }

    void Solve(const std::string &file, const design::SolveRecord &record) override
    {
        const design::Grid &grid = record.grid;
        JsonWriter json(m_out);
        json.Open().FileMembers(file).Key("solve").String(QuantityKey(record.field->quantity));
        json.Key("unit").String(record.field->unit);
        json.Key("from").String(DecimalText(grid.from())).Key("to").String(DecimalText(grid.to()));
        json.Key("step").String(DecimalText(grid.step()));
        json.Key("reserve");
        if (record.reserve)
            json.Literal(DecimalText(record.reserve->decimal));
        else
            json.Null();
        json.Key("passing").OpenArray();
        for (const design::PassingRun &run : record.runs)
            json.OpenArray().String(grid.Text(run.first)).String(grid.Text(run.last)).CloseArray();
        json.CloseArray().Key("current").String(record.current).Key("currentPasses").Bool(record.currentPasses);
        json.Key("criterion").String(CriterionKey(record.criterion)).Close();
        m_out << '\n';
    }

private:
    void Unreadable(const Subject &subject, const std::string &message) override
    {
        JsonWriter json = Begin(subject);
        ErrorMembers(json, message);
    }

    void Fault(const Subject &subject, FpFault fault, const Judgement &judgement) override
    {
        JsonWriter json = Begin(subject);
        json.Key("status").String("fault").Key("fault").String(FaultName(fault));
        if (const CheckRecord *record = subject.record) {
            json.Key("message").String(FaultMessage(fault)).Key("faultAt").String(record->faultAt);
            TraceMembers(json, *record);
            BeamMember(json, record->beam);
        }
        End(json, subject, judgement);
    }

    void Result(const Subject &subject, const CheckResult &result, const Judgement &judgement) override
    {
        JsonWriter json = Begin(subject);
        const ResultTexts texts = FormatResult(result);
        json.Key("status").String(result.fails() ? "fail" : "pass");
        json.Key("allowable").Number(result.allowable).Key("stress").Number(result.stress);
        json.Key("reserve").Number(result.reserve);
        if (subject.record) {
            json.Key("allowableText").String(texts.allowable).Key("stressText").String(texts.stress);
            json.Key("reserveText").String(texts.reserve);
        }
        json.Key("verdict").String(texts.verdict);
        if (const CheckRecord *record = subject.record) {
            TraceMembers(json, *record);
            BeamMember(json, record->beam);
        }
        End(json, subject, judgement);
    }

    // The line's object opened with what it answers for.
    JsonWriter Begin(const Subject &subject)
    {
        JsonWriter json(m_out);
        json.Open();
        if (subject.record)
            json.FileMembers(subject.name);
        if (subject.mark)
            json.Key("mark").String(*subject.mark).Key("shape").String(Describe(subject.record->shape()).key);
        if (!subject.record)
            json.Key("value").String(subject.name);
        return json;
    }

    void ErrorMembers(JsonWriter &json, const std::string &message)
    {
        json.Key("status").String("error").Key("message").String(message).Close();
        m_out << '\n';
    }

    void End(JsonWriter &json, const Subject &subject, const Judgement &judgement)
    {
        GoverningMembers(json, judgement, subject.record);
        if ((m_armRule || subject.namesMaterial) && subject.record)
            ArmRuleMember(json, *subject.record);
        json.Close();
        m_out << '\n';
    }

    std::ostream &m_out;
    bool m_armRule;
};

} // namespace

std::unique_ptr<LinePrinter> MakeJsonPrinter(std::ostream &out, bool armRule)
{
    return std::make_unique<JsonPrinter>(out, armRule);
}

} // namespace dilatany::cli
