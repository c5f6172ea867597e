// SPDX-License-Identifier: GPL-3.0-or-later
// What of the calculation sheet goes on which PDF page: its items measured
// and placed from top to bottom, page by page, as blocks that a painter
// draws where they stand (ui/sheet/sheet_painters.h).
#pragma once

#include "ui/sheet/protocol_pdf.h"
#include "ui/sheet/sheet_blocks.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRectF>

#include <memory>
#include <variant>
#include <vector>

class QPagedPaintDevice;

namespace dilatany::ui::sheet {

/// The part `from` .. `to` of a row's height, its top at `y`. A row that
/// goes on over pages stands on each of them as one slice.
struct RowSlice {
    std::shared_ptr<const Row> row;
    double y = 0;
    double from = 0;
    double to = 0;
};

/// The rule below a section's title.
struct TitleRule {
    double y = 0;
};

/// The drawing or the chart, filling `area`.
struct FigureBlock {
    const views::SheetFigure *figure = nullptr;
    QRectF area;
};

/// The strip below the signatures' names: a line to sign on under each
/// name, the box for the stamp under the date.
struct SignatureStrip {
    const views::SheetSignatures *signatures = nullptr;
    std::vector<double> widths;
    double y = 0;
};

using Block = std::variant<RowSlice, TitleRule, FigureBlock, SignatureStrip>;

/// The blocks of one page in the order they are painted, in layout units
/// (sheet_blocks.h) from the top left corner of the page's text.
struct Page {
    std::vector<Block> blocks;
};

/// A sheet laid out on pages. Its blocks point into the laid-out sheet,
/// which must outlive them.
struct Pagination {
    std::vector<Page> pages;
    std::vector<PlacedPart> parts;
    double width = 0;  // of the text
    double top = 0;    // where the text of a page begins, below its running header
    double bottom = 0; // where it ends, above its footer
};

/// The sheet's page: A4 portrait with the margins of the sheet's style.
QPageLayout SheetPageLayout();

/// A device that measures texts and pages and writes nothing: a PDF writer
/// into memory at the layout's resolution, on pages of `page`.
class MeasureDevice {
public:
    explicit MeasureDevice(const QPageLayout &page);
    QPdfWriter &Device() { return *m_writer; }

private:
    QBuffer m_nowhere;
    std::unique_ptr<QPdfWriter> m_writer;
};

/// Lays `layout.sheet` out on the pages of `measure`'s page layout, with
/// the drawing's scale and the page break that `layout` gives: a heading
/// never ends a page, a row or a line of text is never split across pages
/// (a row taller than a page goes on by whole lines), a table's header comes
/// again on each page it continues on.
Pagination Paginate(QPagedPaintDevice &measure, const SheetLayout &layout);

} // namespace dilatany::ui::sheet
