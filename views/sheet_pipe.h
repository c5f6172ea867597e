// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1's lines on where a compensator's pipe and material came from, for
// the sheet of a window and for each compensator of a project's sheet.
#pragma once

#include "core/catalogue.h"
#include "core/check_record.h"
#include "core/pipe_choice.h"
#include "views/sheet.h"

#include <string_view>

namespace dilatany::views {

/// What stands for a key of a choice that the catalogue does not have (a row
/// taken out of it, or a file made with another office's catalogue).
inline constexpr std::string_view kNotInCatalogue = "není v katalogu";

/// Page 1's lines on the pipe and material from the rows a choice kept
/// (KeptRows): each as chosen or "zadáno ručně", the note of an informative
/// strength, and the makers' arm rule the record was held to
/// (ArmRuleSentence), red where ArmRuleWarns.
SheetPipe SheetPipeOf(const ChosenRows &rows, const CheckRecord &record);

/// The same for a choice kept by its keys beside the record's texts, as a
/// project keeps each compensator: a part whose boxes were typed over, and
/// every part of a compensator without a choice, reads "zadáno ručně"; a key
/// that `known` does not have is named with "není v katalogu" in its line,
/// never left out: "ppr-s32, 40x5.5 – není v katalogu".
SheetPipe SheetPipeOf(const PipeChoice &choice, const catalogue::Catalogue &known, const CheckRecord &record);

} // namespace dilatany::views
