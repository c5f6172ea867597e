// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of dilatany-check as given: each one classified against the
// option table, nothing refused yet. command.h makes one validated command of
// them.
#pragma once

#include "cli/option_table.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace dilatany::cli {

/// An option of the table, with its value where it takes one: the text after
/// "=" in "--name=value", else the next argument. Nothing where the arguments
/// ended first or the next one begins with "--", which is taken for the next
/// option (`nextIsOption`), not for a value.
struct GivenOption {
    const OptionEntry *option;
    std::optional<std::string> value;
    bool nextIsOption = false;
};

/// The shape or a file name.
struct Operand {
    std::string text;
};

/// An argument that looks like an option the table does not know.
struct UnknownOption {
    std::string text;
};

using Argument = std::variant<GivenOption, Operand, UnknownOption>;

struct RawArguments {
    std::vector<Argument> items; // in the order given; "--" itself is not kept
};

/// Classifies the arguments (without the program name). An option that takes
/// a value takes the next argument unless it begins with "--" ("--name=--x"
/// gives such a value); after "--" every argument is an operand; "-" is an
/// operand (standard input).
RawArguments ParseArguments(std::span<const std::string> args);

} // namespace dilatany::cli
