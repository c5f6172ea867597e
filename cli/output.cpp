// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace dilatany::cli {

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
