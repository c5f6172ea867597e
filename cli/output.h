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

/// The "file" member of a JSON record, without braces: "file":"NAME", and
/// where the name is not UTF-8 also "fileBytes":"HEX", the name's bytes as
/// lowercase hexadecimal (JSON strings can only carry Unicode, so "file" then
/// shows U+FFFD in place of each stray byte).
std::string JsonFileMember(std::string_view name);

/// What to do once writing standard output failed with `errorNumber` (errno):
/// a closed pipe (EPIPE; the reader, e.g. `head`, has all it wants) ends
/// quietly, any other failure is reported on `err`. Returns kOutputError.
int OutputFailed(int errorNumber, std::ostream &err);

} // namespace dilatany::cli
