// SPDX-License-Identifier: GPL-3.0-or-later
// The little JSON the checker writes: strings, file names and single-precision numbers.
#pragma once

#include <string>
#include <string_view>

namespace dilatany::cli {

/// A JSON string literal. Bytes that are not UTF-8 (a file name may hold
/// any) become U+FFFD, so the output is always valid JSON.
std::string JsonString(std::string_view text);

/// The "file" member of a JSON record, without braces: "file":"NAME", and
/// where the name is not UTF-8 also "fileBytes":"HEX", the name's bytes as
/// lowercase hexadecimal (JSON strings can only carry Unicode, so "file" then
/// shows U+FFFD in place of each stray byte).
std::string JsonFileMember(std::string_view name);

/// The shortest decimal that reads back as this float.
std::string JsonNumber(float value);

} // namespace dilatany::cli
