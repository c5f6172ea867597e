// SPDX-License-Identifier: GPL-3.0-or-later
// The usage text of dilatany-check (--help, and after a usage error) and the
// pieces the manual page shares with it, all from the option table and the
// tables of the core.
#pragma once

#include "cli/option_table.h"
#include "core/input_field.h"

#include <string>
#include <string_view>

namespace dilatany::cli {

/// The lines a check prints, one per file, as --help and the manual page show them.
inline constexpr std::string_view kCheckLinesTitle =
    "Kontrola: pro každý soubor jeden řádek (části oddělené tabulátorem):";
inline constexpr std::string_view kCheckLines[] = {
    "SOUBOR  dovolené napětí  napětí  rezerva  verdikt",
    "SOUBOR  fault  division-by-zero | overflow | invalid-operation",
    "SOUBOR  error  zpráva",
};
inline constexpr std::string_view kLineEnds = "Řádky končí znakem LF (i ve Windows).";

/// The usage text printed by --help and after a usage error.
std::string UsageText();

/// One usage line as --help writes it, without its indent:
/// "dilatany-check u|l --sweep NÁZEV[=OD:DO:KROK] [--json] [--plot GRAF.svg] SOUBOR".
std::string SynopsisText(const SynopsisLine &line);

/// The keys of the shape's inputs in the order the check reads them: "D, s, R, L1, …".
std::string InputKeyList(Shape shape);

} // namespace dilatany::cli
