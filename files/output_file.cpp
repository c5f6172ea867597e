// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_file.h"

#include "files/disk_file.h"
#include "files/save_reason.h"

#include <system_error>

namespace dilatany::files {

std::optional<std::string> SaveOutputFile(const std::filesystem::path &path, std::string_view bytes)
{
    if (const std::optional<platform::SystemError> error = SaveFile(path, bytes))
        return SaveFailureReason(*error);
    return std::nullopt;
}

bool SameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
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
