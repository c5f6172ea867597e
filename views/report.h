// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet as one self-contained HTML page in Czech, for A4.
#pragma once

#include "views/project_sheet.h"
#include "views/sheet.h"

#include <optional>
#include <span>
#include <string>

namespace dilatany::views {

/// The page of the sheet's content. Every text from outside is HTML-escaped;
/// the drawing is the window's own SVG, inline.
std::string ReportHtml(const ReportData &data);

/// The page of a project's sheet: the cover, then each compensator's sheet,
/// each part from a new page, the page numbers counting through all of them.
std::string ProjectReportHtml(const ProjectSheet &sheet);
std::string ProjectReportHtml(const ProjectSheetData &data);

/// The page of a project's sheet from what the checker has: the project, its
/// records (CheckProject's), the catalogue its choices' keys are found in,
/// the project file as the user named it, the date and time of the
/// calculation and, where known, the SHA-256 of the file's bytes.
std::string ProjectReportHtml(const Project &project, std::span<const CheckRecord> records,
                              const catalogue::Catalogue &known, const std::string &fileName, const std::string &when,
                              const std::optional<std::string> &sha256 = std::nullopt);

} // namespace dilatany::views
