// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include "cli/json.h"
#include "core/utf8.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace dilatany::cli {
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

std::string JsonFileMember(std::string_view name)
{
    std::string out = "\"file\":" + JsonString(name);
    if (!dilatany::IsUtf8(name)) {
        out += ",\"fileBytes\":\"";
        for (const char c : name)
            AppendHexByte(out, static_cast<unsigned char>(c), false);
        out += '"';
    }
    return out;
}

int OutputFailed(int errorNumber, std::ostream &err)
{
    if (errorNumber == EPIPE)
        return kOutputError;
    std::string reason;
    switch (errorNumber) {
    case ENOSPC: reason = "na zařízení není volné místo"; break;
    case EIO: reason = "chyba vstupu/výstupu"; break;
    case EBADF: reason = "standardní výstup je zavřený"; break;
    case EFBIG: reason = "soubor je příliš velký"; break;
    case 0: reason = "neznámá chyba"; break;
    default: reason = std::strerror(errorNumber); break;
    }
    err << "dilatany-check: výsledky nelze zapsat na standardní výstup: " << reason << '\n';
    err.flush();
    return kOutputError;
}

} // namespace dilatany::cli
