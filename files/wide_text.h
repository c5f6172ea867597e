// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-16 texts of the Windows API (file names, arguments, the system's
// messages) as the UTF-8 the program holds; Windows only.
#pragma once

#include <string>
#include <string_view>

namespace dilatany::files {

/// The UTF-16 text as UTF-8; a lone surrogate becomes U+FFFD, as Windows
/// converts it.
std::string Utf8FromWide(std::wstring_view wide);

} // namespace dilatany::files
