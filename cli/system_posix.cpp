// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/system.h"

#include <sys/stat.h>
#include <unistd.h>

namespace dilatany::cli {

// POSIX streams never translate bytes.
void UseBinaryStandardStreams()
{}

std::vector<std::string> CommandLineArguments(int argc, char **argv)
{
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

// A file name is bytes; no encoding is assumed, so a name that is not UTF-8
// still opens.
std::filesystem::path PathFromArgument(const std::string &argument)
{
    return std::filesystem::path(argument);
}

bool IsStandardOutput(const std::filesystem::path &path)
{
    struct stat out {};
    struct stat named {};
    if (::fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode))
        return false;
    if (::stat(path.c_str(), &named) != 0)
        return false;
    return out.st_dev == named.st_dev && out.st_ino == named.st_ino;
}

} // namespace dilatany::cli
