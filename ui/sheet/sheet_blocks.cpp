// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_blocks.h"

#include "ui/program_fonts.h"
#include "views/chart_layout.h"
#include "views/sheet_style.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <functional>

namespace dilatany::ui::sheet {
namespace {

namespace style = views::sheet_style;
using style::TextRole;
using views::CellStyle;
using views::ParagraphStyle;
using views::SheetCell;
using views::SheetFigure;
using views::SheetSignatures;
using views::SheetTable;

QFont InUnits(QFont font, double points)
{
    font.setPixelSize(static_cast<int>(points * kLogicalDpi / 72.0 + 0.5));
    return font;
}

// The fixed-width families as a CSS list, for the escapes in rich text.
QString MonoFamilies()
{
    QStringList quoted;
    for (const QString &family : MonoFont(10).families())
        quoted << QLatin1Char('\'') + family + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

// The top and bottom of every line of a document, in its own coordinates.
std::vector<std::pair<double, double>> DocumentLines(QTextDocument &doc)
{
    std::vector<std::pair<double, double>> lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const double top = doc.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.emplace_back(top + line.y(), top + line.y() + line.height());
        }
    }
    return lines;
}

// A value cell that holds a number as the sheet writes it: a short text
// without a blank, which a narrow column must not break.
bool IsNumber(const SheetCell &cell)
{
    const std::string text = cell.Text();
    return !text.empty() && text.size() <= 24 && text.find(' ') == std::string::npos &&
           std::all_of(cell.parts.begin(), cell.parts.end(), [](const views::ShownPart &p) { return !p.escape; });
}

QFont BodyFont(bool bold = false)
{
    return SansFont(style::FontSize(TextRole::Body), bold);
}

} // namespace

QFont SansFont(double points, bool bold)
{
    return InUnits(ProgramSansFont(points, bold), points);
}

QFont MonoFont(double points)
{
    return InUnits(ProgramMonoFont(points), points);
}

QColor Colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                           static_cast<int>(rgb & 0xff));
}

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

QString PlainShown(const std::string &text)
{
    QString plain;
    for (const views::ShownPart &part : views::ShownParts(text))
        plain += Q(part.text);
    return plain;
}

QString CellHtml(const std::vector<views::ShownPart> &parts)
{
    QString html;
    for (const views::ShownPart &part : parts) {
        const QString text = Q(part.text).toHtmlEscaped();
        html += part.escape ? QStringLiteral("<span style=\"color:%1; font-family:%2\">")
                                      .arg(Colour(style::kMuted).name(), MonoFamilies()) +
                                  text + QStringLiteral("</span>")
                            : text;
    }
    return html;
}

int Row::Lines() const
{
    int lines = 0;
    for (const Cell &cell : cells)
        lines = std::max(lines, static_cast<int>(cell.lines.size()));
    return lines;
}

double Cut(const Row &row, double from, double limit)
{
    std::vector<double> candidates{limit};
    for (const Cell &cell : row.cells)
        for (const auto &[top, bottom] : cell.lines) {
            candidates.push_back(top);
            candidates.push_back(bottom);
        }
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    for (const double y : candidates) {
        if (y > limit || y <= from)
            continue;
        const bool clear = std::all_of(row.cells.begin(), row.cells.end(), [y](const Cell &cell) {
            return std::none_of(cell.lines.begin(), cell.lines.end(),
                                [y](const auto &line) { return line.first + 0.5 < y && y < line.second - 0.5; });
        });
        if (clear)
            return y;
    }
    return from;
}

Doc BlockMeasure::Document(const QString &html, double width, const QFont &font, Qt::Alignment alignment,
                           const QColor &colour) const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(&m_device);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    doc->setHtml(QStringLiteral("<div style=\"color:%1\">").arg(colour.name()) + html + QStringLiteral("</div>"));
    doc->setTextWidth(std::max(width, 1.0));
    return doc;
}

Row BlockMeasure::MakeRow(std::vector<Doc> docs, const std::vector<double> &widths, double pad, double vpad,
                          bool header, bool rules) const
{
    Row row;
    row.pad = pad;
    row.vpad = vpad;
    row.header = header;
    row.rules = rules;
    double x = 0;
    for (std::size_t c = 0; c < docs.size(); ++c) {
        Cell cell{std::move(docs[c]), x, widths[c], {}};
        for (const auto &[top, bottom] : DocumentLines(*cell.doc))
            cell.lines.emplace_back(top + vpad, bottom + vpad);
        row.height = std::max(row.height, cell.doc->size().height() + 2 * vpad);
        x += widths[c];
        row.cells.push_back(std::move(cell));
    }
    return row;
}

Row BlockMeasure::TextRow(const QString &html, const QFont &font, const QColor &colour) const
{
    std::vector<Doc> docs;
    docs.push_back(Document(html, m_width, font, Qt::AlignLeft, colour));
    return MakeRow(std::move(docs), {m_width}, 0, 0, false, false);
}

Doc BlockMeasure::ParagraphDocument(const views::SheetParagraph &paragraph) const
{
    const QString html = Q(paragraph.text).toHtmlEscaped();
    const QColor failure = Colour(style::kFailure);
    switch (paragraph.style) {
    case ParagraphStyle::Verdict:
        return Document(html, m_width, SansFont(style::FontSize(TextRole::Verdict), true), Qt::AlignLeft, failure);
    case ParagraphStyle::Fault: return Document(html, m_width, BodyFont(true), Qt::AlignLeft, failure);
    case ParagraphStyle::Plain: break;
    }
    return Document(html, m_width, BodyFont(), Qt::AlignLeft, Colour(style::kText));
}

Row BlockMeasure::ParagraphRow(const views::SheetParagraph &paragraph) const
{
    std::vector<Doc> docs;
    docs.push_back(ParagraphDocument(paragraph));
    return MakeRow(std::move(docs), {m_width}, 0, 0, false, false);
}

Doc BlockMeasure::TitleDocument(const std::string &title) const
{
    return Document(Q(title).toHtmlEscaped(), m_width, SansFont(style::FontSize(TextRole::SectionTitle), true));
}

QFont BlockMeasure::CellFont(const SheetCell &cell) const
{
    switch (cell.style) {
    case CellStyle::Value: return MonoFont(style::FontSize(TextRole::Body));
    case CellStyle::Hash: return MonoFont(style::pdf::kHashFontPt);
    case CellStyle::Caption: return BodyFont(true);
    case CellStyle::Verdict: return SansFont(style::FontSize(TextRole::VerdictCell), true);
    case CellStyle::Text: break;
    }
    return BodyFont();
}

double BlockMeasure::TablePad(const SheetTable &table)
{
    return table.meta ? Pt(style::pdf::kMetaPaddingPt) : Pt(style::pdf::kCellPaddingPt);
}

// The columns' given shares of the width; else every column as wide as its
// widest text, the room that is left, or the room that is missing, going to
// the widest one (a meaning, a box text), whose texts wrap.
std::vector<double> BlockMeasure::ColumnWidths(const SheetTable &table) const
{
    const double pad = TablePad(table);
    if (!table.shares.empty()) {
        std::vector<double> widths;
        for (const double share : table.shares)
            widths.push_back(share * m_width);
        // A number never breaks ("0," above "000012"): a column of values
        // widens to its widest number, the wide columns of text (the
        // captions, which wrap) giving up the room.
        std::vector<bool> values(widths.size(), false);
        double missing = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            double need = 0;
            for (const auto &row : table.rows)
                if (c < row.size() && row[c].style == CellStyle::Value) {
                    values[c] = true;
                    if (IsNumber(row[c]))
                        need = std::max(need,
                                        QFontMetricsF(CellFont(row[c]), &m_device).horizontalAdvance(Q(row[c].Text())) +
                                            2 * pad + Pt(1));
                }
            if (need > widths[c]) {
                missing += need - widths[c];
                widths[c] = need;
            }
        }
        double widest = 0;
        for (std::size_t c = 0; c < widths.size(); ++c)
            if (!values[c])
                widest = std::max(widest, widths[c]);
        auto gives = [&](std::size_t c) { return !values[c] && widths[c] >= widest / 2; };
        double text = 0;
        for (std::size_t c = 0; c < widths.size(); ++c)
            if (gives(c))
                text += widths[c];
        if (missing > 0 && text > 2 * missing) {
            const double from = text;
            for (std::size_t c = 0; c < widths.size(); ++c)
                if (gives(c))
                    widths[c] -= missing * widths[c] / from;
        }
        return widths;
    }
    std::size_t columns = table.header.size();
    for (const auto &row : table.rows)
        columns = std::max(columns, row.size());
    std::vector<double> natural(columns, 0);
    for (std::size_t c = 0; c < table.header.size(); ++c)
        natural[c] = QFontMetricsF(BodyFont(true), &m_device).horizontalAdvance(Q(table.header[c]));
    for (const auto &row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            natural[c] =
                std::max(natural[c], QFontMetricsF(CellFont(row[c]), &m_device).horizontalAdvance(Q(row[c].Text())));
    for (double &width : natural)
        width += 2 * pad + Pt(1);
    std::vector<double> widths = natural;
    const std::size_t widest =
        static_cast<std::size_t>(std::max_element(natural.begin(), natural.end()) - natural.begin());
    double others = 0;
    for (std::size_t c = 0; c < columns; ++c)
        if (c != widest)
            others += natural[c];
    if (table.meta && columns == 2) {
        widths[0] = std::min(natural[0], m_width / 3);
        widths[1] = m_width - widths[0];
        return widths;
    }
    widths[widest] = std::max(m_width - others, std::min(natural[widest], m_width / 3));
    double total = 0;
    for (const double width : widths)
        total += width;
    if (total > m_width)
        for (double &width : widths)
            width *= m_width / total;
    return widths;
}

Row BlockMeasure::HeaderRow(const SheetTable &table, const std::vector<double> &widths) const
{
    const double pad = TablePad(table);
    std::vector<Doc> docs;
    for (std::size_t c = 0; c < table.header.size(); ++c)
        docs.push_back(Document(Q(table.header[c]).toHtmlEscaped(), widths[c] - 2 * pad, BodyFont(true)));
    return MakeRow(std::move(docs), widths, pad,
                   table.meta ? Pt(style::pdf::kMetaPaddingVerticalPt) : Pt(style::pdf::kCellPaddingVerticalPt), true,
                   !table.meta);
}

Row BlockMeasure::TableRow(const SheetTable &table, const std::vector<SheetCell> &cells,
                           const std::vector<double> &widths) const
{
    const double pad = TablePad(table);
    std::vector<Doc> docs;
    for (std::size_t c = 0; c < cells.size(); ++c)
        docs.push_back(Document(CellHtml(cells[c].parts), widths[c] - 2 * pad, CellFont(cells[c]),
                                cells[c].style == CellStyle::Value ? Qt::AlignRight : Qt::AlignLeft,
                                Colour(cells[c].fails ? style::kFailure : style::kText)));
    return MakeRow(std::move(docs), widths, pad,
                   table.meta ? Pt(style::pdf::kMetaPaddingVerticalPt) : Pt(style::pdf::kCellPaddingVerticalPt), false,
                   !table.meta);
}

// The drawing is as wide as the page, or as the scale page 1 needs.
double BlockMeasure::FigureWidth(const SheetFigure &figure) const
{
    return figure.kind == SheetFigure::Kind::Drawing ? m_width * m_drawingScale : m_width;
}

double BlockMeasure::FigureHeight(const SheetFigure &figure) const
{
    if (figure.kind == SheetFigure::Kind::Chart)
        return std::min(m_width * chart::kHeight / chart::kWidth, Mm(style::kChartMaxHeightMm));
    const views::Sketch &sketch = figure.sketch;
    return sketch.width > 0 ? FigureWidth(figure) * sketch.height / sketch.width : 0;
}

double BlockMeasure::StripHeight()
{
    return Mm(style::pdf::kSignatureStripMm);
}

std::vector<double> BlockMeasure::SignatureWidths(const SheetSignatures &signatures) const
{
    return std::vector<double>(signatures.columns.size(),
                               m_width / static_cast<double>(std::max<std::size_t>(signatures.columns.size(), 1)));
}

std::pair<Row, Row> BlockMeasure::SignatureRows(const SheetSignatures &signatures) const
{
    const std::vector<double> widths = SignatureWidths(signatures);
    const double pad = Pt(style::pdf::kSignaturePaddingPt);
    const double vpad = Pt(style::pdf::kSignaturePaddingVerticalPt);
    std::vector<Doc> captions;
    std::vector<Doc> texts;
    for (std::size_t c = 0; c < signatures.columns.size(); ++c) {
        captions.push_back(
            Document(Q(signatures.columns[c].caption).toHtmlEscaped(), widths[c] - 2 * pad, BodyFont(true)));
        texts.push_back(
            Document(CellHtml(views::ShownParts(signatures.columns[c].text)), widths[c] - 2 * pad, BodyFont()));
    }
    return {MakeRow(std::move(captions), widths, pad, vpad, true, true),
            MakeRow(std::move(texts), widths, pad, vpad, false, true)};
}

double BlockMeasure::SignaturesHeight(const SheetSignatures &signatures) const
{
    const auto [captions, texts] = SignatureRows(signatures);
    return captions.height + texts.height + StripHeight();
}

} // namespace dilatany::ui::sheet
