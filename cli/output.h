// SPDX-License-Identifier: GPL-3.0-or-later
// How the checker writes names and other texts from outside, so that one
// record stays one line and every name can be told apart, and what it does
// when standard output cannot be written.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/exit_status.h"
#include "views/escape.h"

namespace dilatany::cli {

using views::EscapeText;

/// What to do once writing standard output failed with `errorNumber` (errno):
/// a closed pipe (EPIPE; the reader, e.g. `head`, has all it wants) ends
/// quietly, any other failure is reported on `err`. Returns kOutputError.
int OutputFailed(int errorNumber, std::ostream &err);

} // namespace dilatany::cli
