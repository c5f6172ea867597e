// SPDX-License-Identifier: GPL-3.0-or-later
// The usage text of dilatany-check (--help, and after a usage error): the
// description of cli/help_text.h, the option table and the exit statuses
// as plain text of at most 80 columns.
#pragma once

#include "cli/option_table.h"
#include "core/input_field.h"

#include <string>
#include <string_view>
#include <vector>

namespace dilatany::cli {

/// The usage text printed by --help and after a usage error.
std::string UsageText();

/// One usage line as --help writes it, unwrapped and without its indent:
/// "dilatany-check u|l|z --sweep NÁZEV[=OD:DO:KROK] [--json] [--plot GRAF.svg] SOUBOR".
std::string SynopsisText(const SynopsisLine &line);

/// The keys of the shape's inputs in the order the check reads them: "D, s, R, L1, …".
std::string InputKeyList(Shape shape);

/// The widest an example's command line is written, "$ " included: it fits
/// 80 columns both in --help and in the manual page's indented examples.
inline constexpr std::size_t kExampleWidth = 72;

/// The example's command as shell lines of at most kExampleWidth characters,
/// "$ dilatany-check …", the ones that go on ending with " \" and the ones
/// that continue it indented by four spaces.
std::vector<std::string> ExampleCommandLines(const HelpExample &example);

} // namespace dilatany::cli
