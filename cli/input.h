// SPDX-License-Identifier: GPL-3.0-or-later
// One input file of dilatany-check, read once: from a path through the files
// layer, or from standard input for "-", within the same size limit.
#pragma once

#include "files/input_file.h"

#include <iosfwd>
#include <string>

namespace dilatany::cli {

struct InputRead {
    std::string bytes;     // what the sheet hashes; empty where the file was refused
    files::ReadResult set; // the box texts, or why the file was refused
};

/// Reads `file` as a set of the shape; "-" reads `in`.
InputRead ReadInput(const std::string &file, Shape shape, std::istream &in);

} // namespace dilatany::cli
