// SPDX-License-Identifier: GPL-3.0-or-later
// The printers of dilatany-check's standard output: they render records and
// decide nothing. The trace for people (text_printer.cpp), and the lines of
// every mode for people (text_printer.cpp) and for programs
// (json_printer.cpp), which share one dispatch of an answer (printer.cpp).
#pragma once

#include "core/arm_rule.h"
#include "core/check_record.h"
#include "core/design/design_record.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace dilatany::cli {

/// What is printed of each file that is checked.
class Printer {
public:
    virtual ~Printer() = default;
    /// A file that gave no answer: refused, or with no grid to ask on.
    virtual void Error(const std::string &file, const std::string &message) = 0;
    /// A checked file: its result, its fault, or the boxes that hold no number.
    virtual void Check(const std::string &file, const CheckRecord &record) = 0;
};

/// One line per answer, for the checks and the design commands alike. An
/// answer is dispatched here once, to the line of boxes that hold no number,
/// of a fault or of a result, whether it is a file's or a sweep's value's.
class LinePrinter : public Printer {
public:
    void Check(const std::string &file, const CheckRecord &record) final;
    /// A checked compensator of a project file: its line names the file and
    /// the compensator's mark; `namesMaterial`: the compensator names a
    /// material of the catalogue, so that its makers' rule (or that there is
    /// none) belongs to its line, as to a file checked with --material.
    void CheckCompensator(const std::string &file, const std::string &mark, const CheckRecord &record,
                          bool namesMaterial = false);
    /// One line of --sweep.
    void Sweep(const design::SweepRow &row);
    /// The line of --solve for a file.
    virtual void Solve(const std::string &file, const design::SolveRecord &record) = 0;

protected:
    /// What a line answers for: a checked file, with its whole record, or a
    /// value of a sweep, with no record.
    struct Subject {
        const std::string &name;
        const CheckRecord *record;
        const std::string *mark = nullptr; // a compensator of the project file `name`
        bool namesMaterial = false;        // its makers' rule belongs to the line
    };
    /// Boxes other than the swept one, or any box of a file, hold no number.
    virtual void Unreadable(const Subject &subject, const std::string &message) = 0;
    /// The method could not finish.
    virtual void Fault(const Subject &subject, FpFault fault, const Judgement &judgement) = 0;
    virtual void Result(const Subject &subject, const CheckResult &result, const Judgement &judgement) = 0;

private:
    void Line(const Subject &subject, const Evaluation &evaluation, const Judgement &judgement);
};

/// Tab-separated lines, names and messages escaped (views/escape.h).
std::unique_ptr<LinePrinter> MakeTextPrinter(std::ostream &out);

/// One JSON object per line. With `armRule` (a material was named) a
/// checked file's object gains "armRule", its record's makers' rule or null
/// where the material has none; so does a compensator that names a material.
std::unique_ptr<LinePrinter> MakeJsonPrinter(std::ostream &out, bool armRule = false);

/// --trace: each file's heading, and its whole calculation or why it could not be read.
std::unique_ptr<Printer> MakeTracePrinter(std::ostream &out, Shape shape);

} // namespace dilatany::cli
