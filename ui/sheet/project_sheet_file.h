// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of a whole project leaving the program: from the project's
// window, and without a window for a script (`dilatany --sheet`).
#pragma once

#include "core/catalogue.h"
#include "core/check_record.h"
#include "core/project.h"
#include "views/project_sheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dilatany::ui {

/// What the sheet of a project is made from now: the project and its records
/// (CheckProject's, in the same order), the catalogue its compensators'
/// pipes and materials are found in, the project file it was read from or
/// saved to, if any, with the SHA-256 of its bytes where they give this very
/// project (else the reason there is none: changes not saved, a file no
/// longer there), and today's date and time.
views::ProjectSheetData ProjectSheetDataNow(const Project &project, const std::vector<CheckRecord> &records,
                                            const catalogue::Catalogue &known,
                                            const std::optional<QString> &projectFile);

/// Saves the sheet of the project as a PDF file by the rules of a save; the
/// Czech reason of a failure, or nothing.
std::optional<QString> WriteProjectSheetPdf(const Project &project, const std::vector<CheckRecord> &records,
                                            const catalogue::Catalogue &known, const QString &fileName,
                                            const std::optional<QString> &projectFile = std::nullopt);

/// Reads the project file `project` and writes its sheet to `output`: the
/// HTML page where the name ends in ".html" or ".htm", else the PDF. The
/// compensators' pipes, materials and makers' rules are found in the
/// catalogue the windows read (LoadProgramCatalogue). Nothing is written
/// where the project cannot be read, and never over the project file itself.
/// The Czech reason of a failure, or nothing.
std::optional<QString> WriteProjectSheet(const QString &project, const QString &output);

/// The exit statuses of `dilatany --sheet OUTPUT PROJECT`.
inline constexpr int kSheetWritten = 0;
inline constexpr int kSheetFailed = 1; // the project cannot be read or the sheet written
inline constexpr int kSheetUsage = 2;  // the arguments are not OUTPUT and PROJECT

/// Runs `dilatany --sheet OUTPUT PROJECT` (`arguments` as
/// QCoreApplication::arguments() gives them, the program first): writes the
/// sheet, says a failure in Czech on standard error, and returns the exit
/// status.
int RunSheetOption(const QStringList &arguments);

} // namespace dilatany::ui
