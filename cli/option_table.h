// SPDX-License-Identifier: GPL-3.0-or-later
// Every option of dilatany-check, declared once: its name, the name of its
// value, the modes it belongs to, its refusals and its Czech help. The parser,
// the validation, --help and the manual page all read this table.
#pragma once

#include "views/sheet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dilatany::cli {

/// What a run does with its files.
/// Project checks every compensator of a project file (the operand
/// "project" in place of the shape). Catalogue lists the catalogue of pipes
/// and reads no file.
enum class Mode : std::uint8_t { Check = 1, Trace = 2, Solve = 4, Sweep = 8, Project = 16, Catalogue = 32 };

/// A set of modes.
using Modes = std::uint8_t;
constexpr Modes operator|(Mode a, Mode b)
{
    return static_cast<Modes>(static_cast<Modes>(a) | static_cast<Modes>(b));
}
constexpr Modes operator|(Modes a, Mode b)
{
    return static_cast<Modes>(a | static_cast<Modes>(b));
}
constexpr bool Has(Modes modes, Mode mode)
{
    return (modes & static_cast<Modes>(mode)) != 0;
}
inline constexpr Modes kEveryMode = Mode::Check | Mode::Trace | Mode::Solve | Mode::Sweep | Mode::Project;

enum class OptionKind {
    Flag,         // on when given; given at most once
    Value,        // takes the next argument as its value; given at most once
    Values,       // takes the next argument as its value each time it is given; the values kept in order
    Mode,         // chooses the mode; the next argument is the mode's question, where it has a placeholder
    Help,         // prints the usage text and ends; given alone
    Version,      // prints the program's version and ends; given alone
    EndOfOptions, // "--": every later argument is an operand
};

/// How many input files a run with the option takes.
enum class FileRule {
    Any,
    One,      // exactly one
    OneNamed, // exactly one, and not standard input
};

/// The options as given, each in its own typed field: the option table says
/// which option fills which, so that a misspelt field does not compile.
struct OptionValues {
    bool json = false;
    bool strict = false;
    std::optional<std::string> criterion;
    std::optional<std::string> reserve;
    std::optional<std::string> plot;
    std::optional<std::string> report;
    std::optional<std::string> loads;
    std::optional<std::string> material;
    std::vector<std::string> catalogueFiles;
    /// --stavba … --datum; a line not given stays empty.
    views::ProjectBlock project;
};

struct OptionEntry {
    std::string_view name;             // "--reserve"
    std::string_view placeholder = {}; // the value as the help names it ("P"); empty where there is none
    OptionKind kind = OptionKind::Flag;
    /// The modes the option may be given in; for a mode option, the mode it chooses.
    Modes modes = kEveryMode;
    /// A flag or a value: why it is refused outside its modes. A mode option:
    /// why it is refused once a mode has been chosen.
    std::string_view refusal = {};
    FileRule files = FileRule::Any;
    /// The value names a file the run writes: never "-", never an input file
    /// and never the file of another such option.
    bool writesFile = false;
    /// A file the run writes: the endings its name may have, in any case (the
    /// checker writes one format only, and a name that promises another would
    /// mislead whoever opens it), and what it holds, for the refusal of another
    /// ending ("graf ve formátu SVG").
    std::span<const std::string_view> suffixes = {};
    std::string_view format = {};
    /// What the option does, for --help and the manual page: Czech, in the
    /// markup of cli/help_text.h.
    std::string_view help = {};
    /// Another option without which this one is refused (with `refusal`).
    std::optional<std::string> OptionValues::*needs = nullptr;
    /// Where a flag or a value is put: a flag's field, a value's field, or
    /// the line of the project block it gives.
    bool OptionValues::*flag = nullptr;
    std::optional<std::string> OptionValues::*value = nullptr;
    std::vector<std::string> OptionValues::*values = nullptr;
    std::string views::ProjectBlock::*line = nullptr;
};

/// Every option, in the order the validation weighs them and the manual page lists them.
std::span<const OptionEntry> Options();

/// The option of that name, or nullptr.
const OptionEntry *FindOption(std::string_view name);

/// One element of a usage line: an option (with its value, if it takes one),
/// optional when in brackets; a name that is no option ("ÚDAJE STAVBY")
/// stands for a group of options the text explains.
struct SynopsisItem {
    std::string_view option;
    bool optional;
};

/// One usage line: `dilatany-check u|l|z ITEMS FILES`.
struct SynopsisLine {
    std::string_view operand; // kShapeOperand, kProjectOperand or empty
    std::span<const SynopsisItem> items;
    std::string_view files; // "SOUBOR...", "SOUBOR" or empty
};

/// The shape operand as the usage lines write it.
inline constexpr std::string_view kShapeOperand = "u|l|z";

/// The operand that chooses the check of a project file, in place of the shape.
inline constexpr std::string_view kProjectOperand = "project";

/// The usage lines, one per mode and one for --help.
std::span<const SynopsisLine> Synopsis();

/// One example of the help: the command after "dilatany-check " and the
/// lines it prints. The help's examples are run by the tests.
struct HelpExample {
    std::string_view arguments;
    std::string_view output; // lines, each ending with "\n"
};

std::span<const HelpExample> HelpExamples();

} // namespace dilatany::cli
