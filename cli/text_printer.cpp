// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/printer.h"

#include "core/shape.h"

#include "cli/output.h"
#include "views/messages.h"
#include "views/trace_text.h"

#include <ostream>

namespace dilatany::cli {
namespace {

class TextPrinter final : public LinePrinter {
public:
    explicit TextPrinter(std::ostream &out) : m_out(out) {}

    void Error(const std::string &file, const std::string &message) override
    {
        m_out << EscapeText(file) << "\terror\t" << EscapeText(message) << '\n';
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

private:
    void Unreadable(const Subject &subject, const std::string &message) override
    {
        m_out << Name(subject) << "\terror\t" << EscapeText(message) << '\n';
    }

    // The line follows the governing answer: under the method, the method's
    // result or fault.
    void Fault(const Subject &subject, FpFault, const Judgement &judgement) override { Answer(subject, judgement); }
    void Result(const Subject &subject, const CheckResult &, const Judgement &judgement) override
    {
        Answer(subject, judgement);
    }

    // "NAME\t20.00\t5.33\t73\tVyhovuje" or "NAME\tfault\tdivision-by-zero".
    void Answer(const Subject &subject, const Judgement &judgement)
    {
        m_out << Name(subject) << '\t';
        const dilatany::Answer &answer = judgement.governing;
        if (answer.fault) {
            m_out << "fault\t" << FaultName(*answer.fault) << '\n';
            return;
        }
        const ResultTexts t = judgement.Texts();
        m_out << t.allowable << '\t' << t.stress << '\t' << t.reserve << '\t' << t.verdict << '\n';
    }

    // "FILE", or "FILE#MARK" for a compensator of a project file.
    static std::string Name(const Subject &subject)
    {
        return EscapeText(subject.mark ? subject.name + "#" + *subject.mark : subject.name);
    }

    std::ostream &m_out;
};

class TracePrinter final : public Printer {
public:
    TracePrinter(std::ostream &out, Shape shape) : m_out(out), m_shape(shape) {}

    void Error(const std::string &file, const std::string &message) override
    {
        Heading(file);
        m_out << "  Chyba: " << EscapeText(message) << "\n\n";
    }

    void Check(const std::string &file, const CheckRecord &record) override
    {
        Heading(file);
        m_out << views::TraceText(record, views::TextsFrom::File);
    }

private:
    void Heading(const std::string &file)
    {
        m_out << "Soubor " << EscapeText(file) << " (" << Describe(m_shape).name << ")\n";
    }

    std::ostream &m_out;
    Shape m_shape;
};

} // namespace

std::unique_ptr<LinePrinter> MakeTextPrinter(std::ostream &out)
{
    return std::make_unique<TextPrinter>(out);
}

std::unique_ptr<Printer> MakeTracePrinter(std::ostream &out, Shape shape)
{
    return std::make_unique<TracePrinter>(out, shape);
}

} // namespace dilatany::cli
