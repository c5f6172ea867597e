// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/printer.h"

#include "cli/json.h"
#include "core/beam_text.h"
#include "core/messages.h"
#include "views/quantity_texts.h"

#include <ostream>

namespace dilatany::cli {
namespace {

using views::JsonValue;

// A JSON object of traced values.
std::string JsonObject(const std::vector<TraceValue> &values)
{
    std::string json = "{";
    for (const TraceValue &value : values) {
        if (json.size() > 1)
            json += ',';
        json += '"';
        json += value.key;
        json += "\":" + JsonValue(value);
    }
    return json + '}';
}

// ,"inputs":{…},"quantities":{…}[,"forces":{…}] of a check that ran.
std::string TraceMembers(const CheckRecord &record)
{
    std::string json =
        ",\"inputs\":" + JsonObject(record.inputsUsed) + ",\"quantities\":" + JsonObject(record.quantities);
    if (!record.loads.empty())
        json += ",\"forces\":" + JsonObject(record.loads);
    return json;
}

// ,"beam":{…} of a check that ran, where the beam check has something to say.
std::string BeamMember(const std::optional<BeamOutcome> &beam)
{
    if (!beam)
        return {};
    if (const auto *fault = std::get_if<BeamFault>(&*beam))
        return ",\"beam\":{\"status\":\"fault\",\"fault\":\"" + std::string(FaultName(fault->kind)) +
               "\",\"faultAt\":\"" + std::string(fault->at) + "\"}";
    const BeamResult &result = std::get<BeamResult>(*beam);
    std::string json = ",\"beam\":{\"status\":\"";
    json += result.fails ? "fail" : "pass";
    json += '"';
    for (const views::BeamRow &row : views::BeamRows(result))
        json += ",\"" + std::string(row.key) + "\":" + JsonValue({row.key, row.value, true});
    return json + ",\"verdict\":" + JsonString(result.fails ? kVerdictFail : kVerdictPass) + '}';
}

// A number of an answer: the method's as the single it is, the beam check's
// as its double.
std::string AnswerNumber(const Answer &answer, std::string_view key, double value)
{
    return answer.source == Source::Method ? JsonNumber(static_cast<float>(value)) : JsonValue({key, value, true});
}

// ,"criterion":"…","governing":{…}: the answer that decides, with the loads
// on the fixed points by the check that gave it.
std::string GoverningMembers(const Judgement &judgement, const CheckRecord *record)
{
    const Answer &answer = judgement.governing;
    std::string json = ",\"criterion\":\"" + std::string(CriterionKey(judgement.criterion)) +
                       "\",\"governing\":{\"source\":\"" + (answer.source == Source::Method ? "method" : "beam") + '"';
    if (answer.fault) {
        json += ",\"status\":\"fault\",\"fault\":\"" + std::string(FaultName(*answer.fault)) + "\",\"faultAt\":\"" +
                std::string(answer.faultAt) + '"';
    } else if (answer.result) {
        const Answer::Result &r = *answer.result;
        json += std::string(",\"status\":\"") + (r.fails ? "fail" : "pass") + '"';
        json += ",\"allowable\":" + AnswerNumber(answer, "allowable", r.allowable);
        json += ",\"stress\":" + AnswerNumber(answer, "stress", r.stress);
        json += ",\"reserve\":" + AnswerNumber(answer, "reserve", r.reserve);
        const ResultTexts texts = answer.Texts();
        json += ",\"verdict\":" + JsonString(texts.verdict) + ",\"stressText\":" + JsonString(texts.stress) +
                ",\"reserveText\":" + JsonString(texts.reserve);
        if (record) {
            const std::vector<TraceValue> &loads = record->LoadsBy(answer.source);
            if (!loads.empty())
                json += ",\"forces\":" + JsonObject(loads);
        }
    }
    return json + '}';
}

class JsonPrinter final : public Printer {
public:
    explicit JsonPrinter(std::ostream &out) : m_out(out) {}

    void Error(const std::string &file, const std::string &message) override
    {
        m_out << '{' << JsonFileMember(file) << ",\"status\":\"error\",\"message\":" << JsonString(message) << "}\n";
    }

    void Check(const std::string &file, const CheckRecord &record) override
    {
        if (const auto *unreadable = std::get_if<UnreadableInputs>(&record.evaluation))
            return Error(file, NotNumbersMessage(*unreadable));
        if (const auto *fault = std::get_if<FpFault>(&record.evaluation)) {
            m_out << '{' << JsonFileMember(file) << ",\"status\":\"fault\",\"fault\":\"" << FaultName(*fault)
                  << "\",\"message\":" << JsonString(FaultMessage(*fault)) << ",\"faultAt\":\"" << record.faultAt << '"'
                  << TraceMembers(record) << BeamMember(record.beam) << GoverningMembers(record.judgement, &record)
                  << "}\n";
            return;
        }
        const CheckResult &result = std::get<CheckResult>(record.evaluation);
        const ResultTexts texts = FormatResult(result);
        m_out << '{' << JsonFileMember(file) << ",\"status\":\"" << (result.fails() ? "fail" : "pass")
              << "\",\"allowable\":" << JsonNumber(result.allowable) << ",\"stress\":" << JsonNumber(result.stress)
              << ",\"reserve\":" << JsonNumber(result.reserve) << ",\"allowableText\":" << JsonString(texts.allowable)
              << ",\"stressText\":" << JsonString(texts.stress) << ",\"reserveText\":" << JsonString(texts.reserve)
              << ",\"verdict\":" << JsonString(texts.verdict) << TraceMembers(record) << BeamMember(record.beam)
              << GoverningMembers(record.judgement, &record) << "}\n";
    }

    void Solve(const std::string &file, const design::SolveRecord &record) override
    {
        const design::Grid &grid = record.grid;
        m_out << '{' << JsonFileMember(file) << ",\"solve\":\"" << QuantityKey(record.field->quantity)
              << "\",\"unit\":" << JsonString(record.field->unit) << ",\"from\":\"" << DecimalText(grid.from())
              << "\",\"to\":\"" << DecimalText(grid.to()) << "\",\"step\":\"" << DecimalText(grid.step())
              << "\",\"reserve\":" << (record.reserve ? DecimalText(record.reserve->decimal) : std::string("null"))
              << ",\"passing\":[";
        for (std::size_t r = 0; r < record.runs.size(); ++r)
            m_out << (r ? "," : "") << "[\"" << grid.Text(record.runs[r].first) << "\",\""
                  << grid.Text(record.runs[r].last) << "\"]";
        m_out << "],\"current\":" << JsonString(record.current)
              << ",\"currentPasses\":" << (record.currentPasses ? "true" : "false") << ",\"criterion\":\""
              << CriterionKey(record.criterion) << "\"}\n";
    }

    void Sweep(const design::SweepRow &row) override
    {
        if (const auto *result = std::get_if<CheckResult>(&row.evaluation)) {
            m_out << "{\"value\":\"" << row.value << "\",\"status\":\"" << (result->fails() ? "fail" : "pass")
                  << "\",\"allowable\":" << JsonNumber(result->allowable)
                  << ",\"stress\":" << JsonNumber(result->stress) << ",\"reserve\":" << JsonNumber(result->reserve)
                  << ",\"verdict\":" << JsonString(FormatResult(*result).verdict)
                  << GoverningMembers(row.judgement, nullptr) << "}\n";
        } else if (const auto *fault = std::get_if<FpFault>(&row.evaluation)) {
            m_out << "{\"value\":\"" << row.value << "\",\"status\":\"fault\",\"fault\":\"" << FaultName(*fault) << '"'
                  << GoverningMembers(row.judgement, nullptr) << "}\n";
        } else {
            m_out << "{\"value\":\"" << row.value << "\",\"status\":\"error\",\"message\":"
                  << JsonString(NotNumbersMessage(std::get<UnreadableInputs>(row.evaluation))) << "}\n";
        }
    }

private:
    std::ostream &m_out;
};

} // namespace

std::unique_ptr<Printer> MakeJsonPrinter(std::ostream &out)
{
    return std::make_unique<JsonPrinter>(out);
}

} // namespace dilatany::cli
