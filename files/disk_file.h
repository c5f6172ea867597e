// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving a whole file by the rules of the files layer, written
// once for every platform on the primitives of files/platform.h. Private to
// files/.
#pragma once

#include "files/platform.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dilatany::files {

enum class ReadStatus { Read, CannotOpen, NotRegularFile, TooLarge };

/// The outcome of ReadRegularFile; `bytes` is set only for Read.
struct ReadOutcome {
    ReadStatus status = ReadStatus::CannotOpen;
    std::string bytes;
};

/// Reads the whole regular file at `path` if it holds at most `limit` bytes.
/// Looks before it opens: a pipe, a device or a folder is never opened for
/// reading (opening a fifo would wait for a writer, a device can have effects
/// of its own), and the opened file is checked again.
ReadOutcome ReadRegularFile(const std::filesystem::path &path, std::size_t limit);

/// The path a save of `path` writes: its symbolic links followed, a link to
/// a file that does not exist yet giving that file's path.
platform::Expected<std::filesystem::path> FinalPath(const std::filesystem::path &path);

/// Makes `bytes` the content of the file at `path`, following symbolic links
/// to the file they name. A file this user may not write is refused
/// (ReadOnlyFile) and left alone; only a regular file is ever replaced. Where
/// it can, the save writes a temporary file beside the target, flushes it and
/// renames it over the target, so a failure keeps the old file whole. Where
/// that would change the owner, the group, the permissions, the attributes or
/// the hard links of the file it replaces, or the folder takes no new file,
/// it writes the file in place instead, flushes it and reports any failure.
std::optional<platform::SystemError> SaveFile(const std::filesystem::path &path, std::string_view bytes);

} // namespace dilatany::files
