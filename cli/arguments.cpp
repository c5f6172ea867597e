// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

namespace dilatany::cli {
namespace {

bool TakesValue(const OptionEntry &option)
{
    return !option.placeholder.empty();
}

// "--name=value" of an option that takes a value, or nothing.
std::optional<GivenOption> JoinedValue(const std::string &arg)
{
    const std::size_t equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string::npos)
        return std::nullopt;
    const OptionEntry *option = FindOption(std::string_view(arg).substr(0, equals));
    if (!option || !TakesValue(*option))
        return std::nullopt;
    return GivenOption{option, arg.substr(equals + 1)};
}

} // namespace

RawArguments ParseArguments(std::span<const std::string> args)
{
    RawArguments raw;
    bool optionsEnded = false;
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string &arg = args[a];
        const OptionEntry *option = optionsEnded ? nullptr : FindOption(arg);
        if (option && option->kind == OptionKind::EndOfOptions) {
            optionsEnded = true;
        } else if (option) {
            GivenOption given{option, std::nullopt};
            if (TakesValue(*option) && a + 1 < args.size()) {
                // A forgotten value must not swallow the next option:
                // "--datum --stavba X" is no date "--stavba".
                if (args[a + 1].starts_with("--"))
                    given.nextIsOption = true;
                else
                    given.value = args[++a];
            }
            raw.items.emplace_back(std::move(given));
        } else if (std::optional<GivenOption> joined = optionsEnded ? std::nullopt : JoinedValue(arg)) {
            raw.items.emplace_back(std::move(*joined));
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            raw.items.emplace_back(UnknownOption{arg});
        } else {
            raw.items.emplace_back(Operand{arg});
        }
    }
    return raw;
}

} // namespace dilatany::cli
