// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet as a PDF of A4 pages, written by Qt's own PDF writer:
// the content of views/sheet.h laid out page by page, its texts as text that
// can be selected and searched, the pictures painted by Qt.
#pragma once

#include "core/chart_layout.h"
#include "views/sheet.h"

#include <QByteArray>
#include <QRect>
#include <QSizeF>

#include <functional>
#include <optional>

class QPainter;

namespace dilatany::ui {

/// The pictures of a sheet, which Qt paints where the sheet's figures stand.
struct SheetPictures {
    /// Paints the shape's drawing into a rectangle, proportions kept.
    std::function<void(QPainter &, const QRect &)> drawing;
    QSizeF drawingSize{3, 2}; // its proportions
    /// The stress chart, where the sheet has one.
    std::optional<chart::Layout> chart;
};

/// The PDF file of the sheet: A4 portrait, margins of 15 mm, the sections in
/// order, a table's header again on each page it continues on, every page
/// numbered "Strana n z N" at its foot.
QByteArray SheetPdf(const views::Sheet &sheet, const SheetPictures &pictures);

} // namespace dilatany::ui
