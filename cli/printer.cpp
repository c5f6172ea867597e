// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/printer.h"

#include "views/messages.h"

namespace dilatany::cli {

void LinePrinter::Check(const std::string &file, const CheckRecord &record)
{
    Line({file, &record}, record.evaluation, record.judgement);
}

void LinePrinter::CheckCompensator(const std::string &file, const std::string &mark, const CheckRecord &record,
                                   bool namesMaterial)
{
    Line({file, &record, &mark, namesMaterial}, record.evaluation, record.judgement);
}

void LinePrinter::Sweep(const design::SweepRow &row)
{
    Line({row.value, nullptr}, row.evaluation, row.judgement);
}

void LinePrinter::Line(const Subject &subject, const Evaluation &evaluation, const Judgement &judgement)
{
    if (const auto *unreadable = std::get_if<RefusedInputs>(&evaluation))
        Unreadable(subject, RefusedInputsMessage(*unreadable));
    else if (const auto *fault = std::get_if<FpFault>(&evaluation))
        Fault(subject, *fault, judgement);
    else
        Result(subject, std::get<CheckResult>(evaluation), judgement);
}

} // namespace dilatany::cli
