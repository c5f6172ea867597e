// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet on A4 pages, painted by Qt: saved as a PDF by Qt's
// own PDF writer or printed on a printer, the same pages either way. The
// content of views/sheet.h is laid out page by page, its texts as text that
// can be selected and searched, the pictures painted as vectors.
#pragma once

#include "core/design/chart_layout.h"
#include "views/sheet.h"

#include <QByteArray>

#include <optional>

class QPagedPaintDevice;

namespace dilatany::ui {

/// The pictures of a sheet that the sheet's model does not hold itself.
struct SheetPictures {
    /// The stress chart, where the sheet has one.
    std::optional<chart::Layout> chart;
};

/// Sets a paged device to the sheet's page: A4 portrait with its margins.
void SetSheetPage(QPagedPaintDevice &device);

/// Paints the sheet onto a paged device set up by SetSheetPage (a PDF
/// writer, a printer): a running header and a footer with "Strana n z N" on
/// every page; a heading never ends a page, a table row or a text line is
/// never split across pages (a row taller than a page goes on by whole
/// lines), a table's header comes again on each page it continues on, and
/// nothing is painted below the footer's rule. False where the device
/// cannot be painted on.
bool PaintSheet(QPagedPaintDevice &device, const views::Sheet &sheet, const SheetPictures &pictures);

/// The PDF file of the sheet.
QByteArray SheetPdf(const views::Sheet &sheet, const SheetPictures &pictures);

} // namespace dilatany::ui
