// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet's items measured for its PDF pages: the units the
// pages are laid out in, the fonts and colours of the sheet's style, and
// each text as a laid-out document in a row of cells, whose lines say where
// a row may be cut between pages.
#pragma once

#include "views/sheet.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextDocument>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPaintDevice;

namespace dilatany::ui::sheet {

// The sheet is laid out in units of 1/288 inch, fine enough for hairlines,
// whatever the device: a PDF writer of that resolution measures every text,
// and the painter is scaled to the device (a printer of 600 or 1200 dpi), so
// that the printed pages are the saved ones, line for line.
inline constexpr double kLogicalDpi = 288;

constexpr double Pt(double points)
{
    return points * kLogicalDpi / 72.0;
}

constexpr double Mm(double mm)
{
    return Pt(mm * 72.0 / 25.4);
}

/// Fonts sized in layout units, so that the scaled painter draws them at
/// their size in points on any device.
QFont SansFont(double points, bool bold = false);
QFont MonoFont(double points);

/// A colour of the sheet's style.
QColor Colour(std::uint32_t rgb);

QString Q(const std::string &text);

/// A text from outside on one line, escapes as written.
QString PlainShown(const std::string &text);

/// A cell's texts as rich text: each escape of a character that does not
/// print in grey fixed-width letters, as the HTML sheet frames it.
QString CellHtml(const std::vector<views::ShownPart> &parts);

using Doc = std::unique_ptr<QTextDocument>;

/// One cell of a row: its document and where it stands.
struct Cell {
    Doc doc;
    double x = 0;
    double width = 0;
    std::vector<std::pair<double, double>> lines; // each line's top and bottom, in row coordinates
};

/// A row of cells side by side, as tall as its tallest cell: a table row,
/// a paragraph, the heading (one cell each).
struct Row {
    std::vector<Cell> cells;
    double height = 0;
    double pad = 0;
    double vpad = 0;
    bool header = false; // grey ground
    bool rules = false;  // a frame round each cell

    /// The most lines of text of one of its cells.
    int Lines() const;
};

/// The lowest place at most `limit` where the row can be cut without a line
/// of any cell on both sides; `from` where there is none below it.
double Cut(const Row &row, double from, double limit);

/// Measures the sheet's items on a page `width` wide against `device`, the
/// dimensioned drawing at `drawingScale` of that width.
class BlockMeasure {
public:
    BlockMeasure(QPaintDevice &device, double width, double drawingScale)
        : m_device(device), m_width(width), m_drawingScale(drawingScale)
    {}

    double Width() const { return m_width; }

    /// A document of rich text laid out `width` wide.
    Doc Document(const QString &html, double width, const QFont &font, Qt::Alignment alignment = Qt::AlignLeft,
                 const QColor &colour = Qt::black) const;

    Row MakeRow(std::vector<Doc> docs, const std::vector<double> &widths, double pad, double vpad, bool header,
                bool rules) const;

    /// A text across the whole width, e.g. the heading.
    Row TextRow(const QString &html, const QFont &font, const QColor &colour) const;

    Row ParagraphRow(const views::SheetParagraph &paragraph) const;
    Doc ParagraphDocument(const views::SheetParagraph &paragraph) const;
    Doc TitleDocument(const std::string &title) const;

    std::vector<double> ColumnWidths(const views::SheetTable &table) const;
    Row HeaderRow(const views::SheetTable &table, const std::vector<double> &widths) const;
    Row TableRow(const views::SheetTable &table, const std::vector<views::SheetCell> &cells,
                 const std::vector<double> &widths) const;

    double FigureWidth(const views::SheetFigure &figure) const;
    double FigureHeight(const views::SheetFigure &figure) const;

    std::vector<double> SignatureWidths(const views::SheetSignatures &signatures) const;
    /// The captions' row and the names' row above the strip.
    std::pair<Row, Row> SignatureRows(const views::SheetSignatures &signatures) const;
    double SignaturesHeight(const views::SheetSignatures &signatures) const;
    static double StripHeight();

private:
    QFont CellFont(const views::SheetCell &cell) const;
    static double TablePad(const views::SheetTable &table);

    QPaintDevice &m_device;
    double m_width;
    double m_drawingScale;
};

} // namespace dilatany::ui::sheet
