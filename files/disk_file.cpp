// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of reading and saving a file, the same on every platform: the
// links followed, the refusals, the atomic replacement and the write in
// place, the temporary names, the read within a size limit. The system calls
// are the platform's (files/platform.h).
#include "files/disk_file.h"

#include <chrono>
#include <random>
#include <utility>

namespace dilatany::files {
namespace {

namespace fs = std::filesystem;
using platform::Expected;
using platform::File;
using platform::Reason;
using platform::SystemError;

// The longest chain of symbolic links a save follows, as Linux does.
constexpr int kMaxLinkHops = 40;
// Names tried for a temporary file before the save gives up.
constexpr int kTemporaryAttempts = 100;
// The longest part of the target's name in a temporary name, so that the
// temporary stays within the 255 units a name may have.
constexpr std::size_t kNameInTemporary = 200;

// Follows symbolic links to the path a save really replaces. A link to a
// missing file gives that file's path, which the save then creates.
Expected<fs::path> ResolveLinks(fs::path path)
{
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        Expected<std::optional<fs::path>> step = platform::LinkTarget(path);
        if (const SystemError *error = std::get_if<SystemError>(&step))
            return *error;
        const std::optional<fs::path> &target = std::get<std::optional<fs::path>>(step);
        if (!target)
            return path;
        path = target->is_absolute() ? *target : path.parent_path() / *target;
    }
    return platform::TooManyLinks();
}

// Six letters and digits that make a temporary name unlikely to be taken
// already; CreateNew makes sure.
std::string NameToken()
{
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string token(6, '\0');
    for (char &c : token)
        c = kCharacters[random() % kCharacters.size()];
    return token;
}

// The name of a temporary file beside `target`: ".name.XXXXXX", a dot file
// on POSIX, in the same folder so that the rename stays on one file system.
// A very long name is shortened so that the temporary stays within the name
// limit.
fs::path TemporaryName(const fs::path &target)
{
    fs::path::string_type name = target.filename().native();
    if (name.size() > kNameInTemporary)
        name.resize(kNameInTemporary);
    fs::path file(".");
    file += name;
    file += ".";
    file += NameToken();
    return target.parent_path() / file;
}

struct Temporary {
    fs::path path;
    File file;
};

// A new file beside `target` under a name no other file has.
Expected<Temporary> CreateTemporary(const fs::path &target)
{
    SystemError taken;
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        fs::path path = TemporaryName(target);
        Expected<File> created = platform::CreateNew(path);
        if (File *file = std::get_if<File>(&created))
            return Temporary{std::move(path), std::move(*file)};
        taken = std::move(std::get<SystemError>(created));
        if (taken.reason != Reason::NameTaken)
            break;
    }
    return taken;
}

// The temporary file closed and gone, when the save does not need it.
void Discard(Temporary &temporary)
{
    (void)temporary.file.Close();
    platform::Remove(temporary.path);
}

enum class Into { NewFile, ExistingFile };

// Writes `bytes` to the temporary file, makes them durable and renames the
// file to `target`. A failure removes the temporary file, and `target` is as
// it was.
std::optional<SystemError> Commit(Temporary &temporary, const fs::path &target, Into into, std::string_view bytes)
{
    std::optional<SystemError> error = platform::WriteAll(temporary.file, bytes);
    if (!error)
        error = platform::Sync(temporary.file);
    if (!error)
        error = temporary.file.Close();
    if (!error)
        error = into == Into::ExistingFile ? platform::Replace(target, temporary.path)
                                           : platform::MoveIntoPlace(temporary.path, target);
    if (error)
        Discard(temporary);
    return error;
}

// A file that does not exist yet: written under a temporary name and renamed,
// so that no half-written file ever carries the name.
std::optional<SystemError> CreateFile(const fs::path &target, std::string_view bytes)
{
    Expected<Temporary> created = CreateTemporary(target);
    if (const SystemError *error = std::get_if<SystemError>(&created))
        return *error;
    Temporary &temporary = std::get<Temporary>(created);
    if (std::optional<SystemError> error = platform::SetNewFileAttributes(temporary.file)) {
        Discard(temporary);
        return error;
    }
    return Commit(temporary, target, Into::NewFile, bytes);
}

// Writes the file through its own descriptor, for the cases where a
// replacement would change what the file is. The space for a longer file is
// reserved first, so a full disk or a size limit stops the save before any
// old byte is overwritten; a failure after that is reported all the same.
std::optional<SystemError> WriteInPlace(File &file, std::uint64_t oldSize, std::string_view bytes)
{
    std::optional<SystemError> error;
    if (bytes.size() > oldSize)
        error = platform::Reserve(file, bytes.size());
    if (!error)
        error = platform::WriteAll(file, bytes);
    if (!error)
        error = platform::Truncate(file, bytes.size());
    if (!error)
        error = platform::Sync(file);
    if (!error)
        error = file.Close();
    return error;
}

// Replaces the existing file `target`, open as `old`, atomically: a
// temporary file beside it with its owner, group and permissions, renamed
// over it. Where the temporary cannot be made in the folder or cannot be
// given what the old file has, the file is written in place.
std::optional<SystemError> ReplaceFile(const fs::path &target, File &old, std::uint64_t oldSize, std::string_view bytes)
{
    Expected<Temporary> created = CreateTemporary(target);
    if (const SystemError *error = std::get_if<SystemError>(&created)) {
        // A folder that takes no new file can still hold a writable file.
        if (error->reason == Reason::PermissionDenied)
            return WriteInPlace(old, oldSize, bytes);
        return *error;
    }
    Temporary &temporary = std::get<Temporary>(created);
    SystemError error;
    switch (platform::CopyAttributes(temporary.file, old, error)) {
    case platform::Copy::Done: break;
    case platform::Copy::NotPossible: Discard(temporary); return WriteInPlace(old, oldSize, bytes);
    case platform::Copy::Failed: Discard(temporary); return error;
    }
    // A system may refuse to replace a file that is open.
    (void)old.Close();
    return Commit(temporary, target, Into::ExistingFile, bytes);
}

SystemError Refusal(Reason reason)
{
    return {reason, {}};
}

} // namespace

ReadOutcome ReadRegularFile(const fs::path &path, std::size_t limit)
{
    const Expected<platform::Look> look = platform::LookAt(path);
    const platform::Look *seen = std::get_if<platform::Look>(&look);
    if (!seen || !seen->exists)
        return {ReadStatus::CannotOpen, {}};
    if (!seen->regular)
        return {ReadStatus::NotRegularFile, {}};

    Expected<File> opened = platform::OpenToRead(path);
    File *file = std::get_if<File>(&opened);
    if (!file)
        return {ReadStatus::CannotOpen, {}};
    // The path may have been replaced in between; the open file decides.
    const Expected<platform::Facts> facts = platform::FactsOf(*file);
    const platform::Facts *known = std::get_if<platform::Facts>(&facts);
    if (!known)
        return {ReadStatus::CannotOpen, {}};
    if (!known->regular)
        return {ReadStatus::NotRegularFile, {}};
    if (known->size > limit)
        return {ReadStatus::TooLarge, {}};

    // One byte more than allowed tells a file that grew since the look.
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const Expected<std::size_t> read = platform::ReadSome(*file, bytes.data() + got, bytes.size() - got);
        const std::size_t *count = std::get_if<std::size_t>(&read);
        if (!count)
            return {ReadStatus::CannotOpen, {}};
        if (*count == 0)
            break;
        got += *count;
    }
    if (got > limit)
        return {ReadStatus::TooLarge, {}};
    bytes.resize(got);
    return {ReadStatus::Read, std::move(bytes)};
}

Expected<fs::path> FinalPath(const fs::path &path)
{
    return ResolveLinks(path);
}

std::optional<SystemError> SaveFile(const fs::path &path, std::string_view bytes)
{
    const Expected<fs::path> resolved = ResolveLinks(path);
    if (const SystemError *error = std::get_if<SystemError>(&resolved))
        return *error;
    const fs::path &target = std::get<fs::path>(resolved);

    // Only a regular file is replaced: renaming over a device or a folder
    // would destroy something that is no data file.
    const Expected<platform::Look> look = platform::LookAt(target);
    if (const SystemError *error = std::get_if<SystemError>(&look))
        return *error;
    const platform::Look &seen = std::get<platform::Look>(look);
    if (!seen.exists)
        return CreateFile(target, bytes);
    if (!seen.regular)
        return Refusal(Reason::NotAFile);
    if (seen.readOnly)
        return Refusal(Reason::ReadOnlyFile);

    // Opening the file for writing asks the system whether this user may
    // write it, and changes nothing yet.
    Expected<File> opened = platform::OpenToWrite(target);
    if (SystemError *error = std::get_if<SystemError>(&opened)) {
        if (error->reason == Reason::PermissionDenied)
            error->reason = Reason::ReadOnlyFile;
        return std::move(*error);
    }
    File &old = std::get<File>(opened);
    const Expected<platform::Facts> facts = platform::FactsOf(old);
    if (const SystemError *error = std::get_if<SystemError>(&facts))
        return *error;
    const platform::Facts &known = std::get<platform::Facts>(facts);
    if (!known.regular)
        return Refusal(Reason::NotAFile);

    // A rename would leave the other names of the file with the old content,
    // and would drop an access list or other attributes of the file.
    if (known.links > 1 || platform::HasOwnAttributes(old))
        return WriteInPlace(old, known.size, bytes);
    return ReplaceFile(target, old, known.size, bytes);
}

} // namespace dilatany::files
