// SPDX-License-Identifier: GPL-3.0-or-later
// The printers of dilatany-check's standard output: they render records and
// decide nothing. One for people (text_printer.cpp), one for programs
// (json_printer.cpp); the trace is for people only.
#pragma once

#include "core/check_record.h"
#include "core/design_record.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace dilatany::cli {

class Printer {
public:
    virtual ~Printer() = default;
    /// The line of a file that gave no answer: refused, or with no grid to ask on.
    virtual void Error(const std::string &file, const std::string &message) = 0;
    /// The line of a checked file: its result, its fault, or the boxes that hold no number.
    virtual void Check(const std::string &file, const CheckRecord &record) = 0;
    /// The line of --solve for a file.
    virtual void Solve(const std::string &file, const design::SolveRecord &record) = 0;
    /// One line of --sweep.
    virtual void Sweep(const design::SweepRow &row) = 0;
};

/// Tab-separated lines, names and messages escaped (views/escape.h).
std::unique_ptr<Printer> MakeTextPrinter(std::ostream &out);

/// One JSON object per line.
std::unique_ptr<Printer> MakeJsonPrinter(std::ostream &out);

/// --trace: the heading of a file and the refusal of a file that cannot be read.
void PrintTraceRefused(std::ostream &out, const std::string &file, Shape shape, const std::string &message);

/// --trace: the heading of a file and its whole calculation.
void PrintTrace(std::ostream &out, const std::string &file, const CheckRecord &record);

} // namespace dilatany::cli
