// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

namespace dilatany::cli {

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
            if (!option->placeholder.empty() && a + 1 < args.size())
                given.value = args[++a];
            raw.items.emplace_back(std::move(given));
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            raw.items.emplace_back(UnknownOption{arg});
        } else {
            raw.items.emplace_back(Operand{arg});
        }
    }
    return raw;
}

} // namespace dilatany::cli
