// SPDX-License-Identifier: GPL-3.0-or-later
// The whole calculation of one set as a person reads it: the inputs as typed
// and as used, every quantity with its symbol, value, unit and meaning, the
// loads on the fixed points, the results and the beam check beside them; or
// the step that faulted; or the boxes that hold no number.
#pragma once

#include "core/check_record.h"

#include <string>

namespace dilatany::views {

/// Where the texts were typed: the heading of the first table names it.
enum class TextsFrom { File, Window };

/// The text `dilatany-check --trace` prints below its "Soubor" line, and the
/// details window shows. Ends with an empty line.
std::string TraceText(const CheckRecord &record, TextsFrom from);

} // namespace dilatany::views
