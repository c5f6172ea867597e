// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/printer.h"

#include "cli/output.h"
#include "core/messages.h"
#include "views/trace_text.h"

#include <ostream>

namespace dilatany::cli {
namespace {

class TextPrinter final : public Printer {
public:
    explicit TextPrinter(std::ostream &out) : m_out(out) {}

    void Error(const std::string &file, const std::string &message) override
    {
        m_out << EscapeText(file) << "\terror\t" << EscapeText(message) << '\n';
    }

    // The line follows the governing answer: under the method, the method's
    // result or fault.
    void Check(const std::string &file, const CheckRecord &record) override
    {
        if (const auto *unreadable = std::get_if<UnreadableInputs>(&record.evaluation))
            return Error(file, NotNumbersMessage(*unreadable));
        m_out << EscapeText(file) << '\t' << AnswerColumns(record.judgement.governing) << '\n';
    }

    void Solve(const std::string &file, const design::SolveRecord &record) override
    {
        m_out << EscapeText(file) << '\t' << QuantityKey(record.field->quantity) << '\t';
        if (record.runs.empty())
            m_out << '-';
        for (std::size_t r = 0; r < record.runs.size(); ++r)
            m_out << (r ? "," : "") << record.grid.Text(record.runs[r].first) << ".."
                  << record.grid.Text(record.runs[r].last);
        m_out << '\n';
    }

    void Sweep(const design::SweepRow &row) override
    {
        if (const auto *unreadable = std::get_if<UnreadableInputs>(&row.evaluation))
            m_out << row.value << "\terror\t" << EscapeText(NotNumbersMessage(*unreadable)) << '\n';
        else
            m_out << row.value << '\t' << AnswerColumns(row.judgement.governing) << '\n';
    }

private:
    // "20.00\t5.33\t73\tVyhovuje" or "fault\tdivision-by-zero".
    static std::string AnswerColumns(const Answer &answer)
    {
        if (answer.fault)
            return "fault\t" + std::string(FaultName(*answer.fault));
        const ResultTexts t = answer.Texts();
        return t.allowable + '\t' + t.stress + '\t' + t.reserve + '\t' + t.verdict;
    }

    std::ostream &m_out;
};

void TraceHeading(std::ostream &out, const std::string &file, Shape shape)
{
    out << "Soubor " << EscapeText(file) << " (" << (shape == Shape::ULoop ? "U-dilatan" : "L-dilatan") << ")\n";
}

} // namespace

std::unique_ptr<Printer> MakeTextPrinter(std::ostream &out)
{
    return std::make_unique<TextPrinter>(out);
}

void PrintTraceRefused(std::ostream &out, const std::string &file, Shape shape, const std::string &message)
{
    TraceHeading(out, file, shape);
    out << "  Chyba: " << EscapeText(message) << "\n\n";
}

void PrintTrace(std::ostream &out, const std::string &file, const CheckRecord &record)
{
    TraceHeading(out, file, record.shape());
    out << views::TraceText(record, views::TextsFrom::File);
}

} // namespace dilatany::cli
