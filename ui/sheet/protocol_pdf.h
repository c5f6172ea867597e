// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet on A4 pages, painted by Qt: saved as a PDF by Qt's
// own PDF writer or printed on a printer, the same pages either way. The
// content of views/sheet.h is laid out page by page, its texts as text that
// can be selected and searched, the pictures painted as vectors: its items
// measured (sheet_blocks.h), put on pages (sheet_paginator.h, which also
// holds LayOutSheet) and painted (sheet_painters.h), in the sheet's style
// (views/sheet_style.h).
#pragma once

#include "views/chart_layout.h"
#include "views/project_sheet.h"
#include "views/sheet.h"

#include <QByteArray>
#include <QPageLayout>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class QPagedPaintDevice;

namespace dilatany::ui {

/// The pictures of a sheet that the sheet's model does not hold itself.
struct SheetPictures {
    /// The stress chart, where the sheet has one.
    std::optional<chart::Layout> chart;
};

/// Sets a paged device to the sheet's page: A4 portrait with its margins.
void SetSheetPage(QPagedPaintDevice &device);

/// A part of the laid-out sheet and the pages it stands on: the heading, a
/// section's title, a table row (its header's too), a paragraph, a picture,
/// or a row or the strip of the signatures.
struct PlacedPart {
    enum class Kind { Heading, Title, Row, Paragraph, Figure, Signatures };
    Kind kind = Kind::Row;
    std::optional<std::size_t> section; // in SheetLayout::sheet; none for the heading
    int firstPage = 1;
    int lastPage = 1;
    int lines = 0; // the most lines of text of one of its cells; 0 for a picture or strip
};

/// How the sheet goes onto its pages. Page 1 is what a designer signs: the
/// heading, the project block, the results, the loads and the signatures
/// stand on it whenever they fit on one page, for which the drawing is drawn
/// smaller and then the movable sections go to the head of the appendix, the
/// last of them first. Where even that leaves the signatures off page 1, the
/// section before them goes with them, so that they never stand alone on a
/// page.
struct SheetLayout {
    views::Sheet sheet;                     // as laid out: with what page 1 gave up in the appendix
    double drawingScale = 1;                // of the page's width, 1 for the full width
    std::optional<std::size_t> breakBefore; // a section put on a new page
    int pages = 0;
    std::vector<PlacedPart> parts;
};

/// Lays the sheet out on pages of `page` (the sheet's A4 where not given).
SheetLayout LayOutSheet(const views::Sheet &sheet, const SheetPictures &pictures,
                        const std::optional<QPageLayout> &page = std::nullopt);

/// Paints the sheet onto a paged device set up by SetSheetPage (a PDF
/// writer, a printer) as LayOutSheet lays it out: a running header and a
/// footer with "Strana n z N" on every page; a heading never ends a page, a
/// table row or a text line is never split across pages (a row taller than a page goes on by whole
/// lines), a table's header comes again on each page it continues on, and
/// nothing is painted below the footer's rule. False where the device
/// cannot be painted on.
bool PaintSheet(QPagedPaintDevice &device, const views::Sheet &sheet, const SheetPictures &pictures);

/// The PDF file of the sheet.
QByteArray SheetPdf(const views::Sheet &sheet, const SheetPictures &pictures);

/// One sheet of a document of several, with its pictures.
struct SheetPart {
    const views::Sheet *sheet = nullptr;
    SheetPictures pictures;
};

/// Paints sheets one after another onto one paged device set up by
/// SetSheetPage, each from a new page and laid out as LayOutSheet lays it
/// out, every page with its sheet's running header and "Strana n z N"
/// counting through the whole document. All are laid out before the first
/// is painted, so that N is known. False where the device cannot be painted
/// on.
bool PaintSheets(QPagedPaintDevice &device, std::span<const SheetPart> parts);

/// A project's sheet (its cover, then each compensator's sheet) on a paged
/// device set up by SetSheetPage, e.g. a printer; and as a PDF file.
bool PaintProjectSheet(QPagedPaintDevice &device, const views::ProjectSheet &sheet);
QByteArray ProjectSheetPdf(const views::ProjectSheet &sheet);

} // namespace dilatany::ui
