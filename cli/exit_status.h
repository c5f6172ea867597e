// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of dilatany-check, each with what it means; --help and
// the manual page describe them from here.
#pragma once

#include <string_view>

namespace dilatany::cli {

/// Every file passed (--solve, --sweep: in every file some grid value passes).
inline constexpr int kAllPassed = 0;
/// Some file failed, its check could not be completed, or no grid value passes.
inline constexpr int kSomeFailed = 1;
/// A usage error, a refused file, or an input that is not a number.
inline constexpr int kError = 2;
/// Standard output could not be written.
inline constexpr int kOutputError = 3;

struct ExitStatus {
    int status;
    /// Czech, as a clause: --help and the manual page list them, each but
    /// the last ending with a semicolon.
    std::string_view meaning;
};

inline constexpr ExitStatus kExitStatuses[] = {
    {kAllPassed, "všechny soubory vyhovují (--solve, --sweep: v každém souboru vyhovuje některá hodnota)"},
    {kSomeFailed, "některý nevyhovuje, výpočet nelze dokončit nebo žádná hodnota nevyhovuje"},
    {kError, "chybné použití, odmítnutý soubor nebo údaj, který není číslo"},
    {kOutputError, "výsledky nelze zapsat na standardní výstup"},
};

} // namespace dilatany::cli
