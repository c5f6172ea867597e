// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet of a whole project as content: a cover that sums up
// every compensator, then each compensator's own sheet as BuildSheet makes it.
// The HTML page and the PDF render this one content, page numbers running
// through all of it.
#pragma once

#include "core/catalogue.h"
#include "core/check_record.h"
#include "core/criterion.h"
#include "core/project.h"
#include "views/sheet.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dilatany::views {

/// One compensator of the project as its sheet needs it.
struct ProjectSheetEntry {
    std::string mark;   // "K3", what its sheet puts in the block's Označení
    CheckRecord record; // its texts calculated under the project's criterion
    /// Its pipe and material as page 1 names them (SheetPipeOf); nothing:
    /// the sheet has no such section.
    std::optional<SheetPipe> pipe = {};
};

/// What the project's sheet is made from.
struct ProjectSheetData {
    ProjectBlock block; // the project's; each compensator's sheet takes it with its own mark
    Criterion criterion = kDefaultCriterion;
    std::vector<ProjectSheetEntry> compensators;
    /// The project file as the user named it; nothing for a project not
    /// saved in a file.
    std::optional<std::string> fileName;
    /// SHA-256 of the project file's bytes, where they are known; `noHash`
    /// then says why not (empty: the sets are the project's, not of a file
    /// of their own).
    std::optional<std::string> sha256;
    std::string noHash;
    std::string when; // date and time of the calculation
};

/// The cover, then each compensator's sheet in the project's order. Each part
/// begins on a page of its own.
struct ProjectSheet {
    Sheet cover;
    std::vector<Sheet> compensators;
    /// Every part in the order of the pages.
    std::vector<const Sheet *> Parts() const;
};

/// How many compensators pass, fail and have no verdict (their boxes hold no
/// number a pipe can have, or the governing check cannot finish), by the
/// governing answer of each.
struct ProjectTally {
    std::size_t passing = 0;
    std::size_t failing = 0;
    std::size_t unresolved = 0;
    std::size_t Total() const { return passing + failing + unresolved; }
    friend bool operator==(const ProjectTally &, const ProjectTally &) = default;
};
ProjectTally TallyProject(std::span<const ProjectSheetEntry> compensators);

/// "Vyhovuje: 2 z 3 kompenzátorů, nevyhovuje: 1." with ", bez výsledku: n"
/// where some have no verdict.
std::string TallySentence(const ProjectTally &tally);

/// What the sheet of the `n`th compensator is made from: the project's block
/// with the compensator's mark, its record, and the project file's name and
/// hash (its texts stand in that file).
ReportData CompensatorReportData(const ProjectSheetData &data, std::size_t n);

/// The cover: the title with the Stavba, the block, the criterion, a table
/// of every compensator (mark, shape, D × s, the governing σ_a, σ and
/// reserve, the governing verdict, the other check's verdict and the
/// governing loads on the fixed points; a verdict that fails red), how many
/// pass and fail, and the signature block.
Sheet ProjectCover(const ProjectSheetData &data);

/// The cover and every compensator's sheet.
ProjectSheet BuildProjectSheet(const ProjectSheetData &data);

/// The block, the criterion and the compensators of a project with their
/// records (CheckProject's, in the same order), each compensator's pipe and
/// material found by its choice's keys in `known`; where the sheet comes
/// from and when are the caller's to fill in.
ProjectSheetData ProjectSheetDataOf(const Project &project, std::span<const CheckRecord> records,
                                    const catalogue::Catalogue &known);

} // namespace dilatany::views
