// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/escape.h"

#include "core/utf8.h"

#include <optional>

namespace dilatany::views {
namespace {

void AppendHexByte(std::string &out, unsigned char byte, bool withPrefix)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    if (withPrefix)
        out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

} // namespace

bool Prints(char32_t cp)
{
    if (cp < 0x20 || cp == 0x7F)
        return false;
    if (cp >= 0x80 && cp <= 0x9F)
        return false;
    return cp != 0x2028 && cp != 0x2029;
}

std::string EscapeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t n = 1;
        const std::optional<char32_t> cp = DecodeUtf8(text, n);
        if (!cp)
            n = 1;
        if (cp && *cp == '\\')
            out += "\\\\";
        else if (cp && *cp == '\t')
            out += "\\t";
        else if (cp && *cp == '\n')
            out += "\\n";
        else if (cp && *cp == '\r')
            out += "\\r";
        else if (cp && Prints(*cp))
            out.append(text.substr(0, n));
        else
            for (std::size_t b = 0; b < n; ++b)
                AppendHexByte(out, static_cast<unsigned char>(text[b]), true);
        text.remove_prefix(n);
    }
    return out;
}

} // namespace dilatany::views
