// SPDX-License-Identifier: GPL-3.0-or-later
// Files other than input data files: the charts and sheets that the checker
// writes, saved by the same rules as an input data file, and the test that
// keeps an output from landing on an input.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dilatany::files {

/// Lets a save past the process's file size limit (ulimit -f) fail with its
/// reason ("soubor by byl příliš velký") instead of the system ending the
/// program mid-write. Both programs call it first.
void KeepRunningPastFileSizeLimit();

/// Makes `bytes` the content of the file at `path` by the rules of an input
/// data file's save: a read-only file is refused, a file is replaced through
/// a temporary file and a rename where that keeps its owner, group, mode and
/// links, or written in place where it would not; a failure leaves the old
/// file as it was and no fragment beside it. Returns the Czech reason of a
/// failure ("na disku není dost místa", "soubor je jen pro čtení", …), or
/// nothing on success.
std::optional<std::string> SaveOutputFile(const std::filesystem::path &path, std::string_view bytes);

/// Whether two paths name the same file: by the file's identity where both
/// exist (a hard link, a symbolic link or another spelling of the path
/// included), else by the paths a save would write, their absolute forms with
/// every link resolved (a link to a file not yet there included).
bool SameFile(const std::filesystem::path &a, const std::filesystem::path &b);

} // namespace dilatany::files
