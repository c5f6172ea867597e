// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_file.h"

#include "files/disk_file.h"
#include "files/save_reason.h"

#include <system_error>
#include <utility>
#include <variant>

namespace dilatany::files {

void KeepRunningPastFileSizeLimit()
{
    platform::IgnoreFileSizeSignal();
}

std::optional<std::string> SaveOutputFile(const std::filesystem::path &path, std::string_view bytes)
{
    if (const std::optional<platform::SystemError> error = SaveFile(path, bytes))
        return SaveFailureReason(*error);
    return std::nullopt;
}

namespace {

// The path a save of `path` writes; `path` itself where its links cannot be followed.
std::filesystem::path WrittenPath(const std::filesystem::path &path)
{
    platform::Expected<std::filesystem::path> final = FinalPath(path);
    if (auto *resolved = std::get_if<std::filesystem::path>(&final))
        return std::move(*resolved);
    return path;
}

} // namespace

bool SameFile(const std::filesystem::path &givenA, const std::filesystem::path &givenB)
{
    // A dangling link names the file it would create: two outputs, one
    // through such a link, would otherwise land in one file.
    const std::filesystem::path a = WrittenPath(givenA);
    const std::filesystem::path b = WrittenPath(givenB);
    std::error_code ec;
    const bool aExists = std::filesystem::exists(a, ec);
    const bool bExists = !ec && std::filesystem::exists(b, ec);
    if (!ec && aExists && bExists) {
        const bool same = std::filesystem::equivalent(a, b, ec);
        if (!ec)
            return same;
    }
    // A file that is not there yet can still be named twice: compare the
    // absolute names with every link of their existing part resolved.
    std::error_code ea, eb;
    const std::filesystem::path ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ea), ea);
    const std::filesystem::path cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, eb), eb);
    if (ea || eb)
        return a.lexically_normal() == b.lexically_normal();
    return ca == cb;
}

} // namespace dilatany::files
