// SPDX-License-Identifier: GPL-3.0-or-later
// dilatany-check: checks input data files as the calculation windows do and
// prints one line per file. The arguments become one command (command.h), the
// command's records are computed once and the printers render them
// (printer.h).
#pragma once

#include "cli/exit_status.h"

#include <iosfwd>
#include <span>
#include <string>

namespace dilatany::cli {

/// Runs the checker on its arguments (without the program name). "-" as a
/// file reads standard input from `in`. Stops with kOutputError as soon as
/// `out` fails.
int RunChecker(std::span<const std::string> args, std::istream &in, std::ostream &out, std::ostream &err);

/// What --version prints: the program, the project's version, the licence.
std::string VersionText();

} // namespace dilatany::cli
