// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/protocol_pdf.h"

#include "ui/chart_paint.h"
#include "ui/program_fonts.h"
#include "ui/protocol_chart.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <vector>

namespace dilatany::ui {
namespace {

using views::CellStyle;
using views::ParagraphStyle;
using views::SheetCell;
using views::SheetFigure;
using views::SheetParagraph;
using views::SheetSignatures;
using views::SheetTable;

// Device units per inch: fine enough for hairlines, and fonts in points stay
// points whatever it is.
constexpr int kResolution = 288;
constexpr double kMarginMm = 15;

constexpr double Pt(double points)
{
    return points * kResolution / 72.0;
}
constexpr double Mm(double mm)
{
    return Pt(mm * 72.0 / 25.4);
}

const QColor kRed = QColor::fromRgb(0xff, 0, 0);
const QColor kRule = QColor::fromRgb(0x88, 0x88, 0x88);
const QColor kHeaderFill = QColor::fromRgb(0xee, 0xee, 0xee);

QFont SansFont(double points, bool bold = false)
{
    return ProgramSansFont(points, bold);
}

QFont MonoFont(double points)
{
    return ProgramMonoFont(points);
}

// The fixed-width families as a CSS list, for the escapes in rich text.
QString MonoFamilies()
{
    QStringList quoted;
    for (const QString &family : MonoFont(10).families())
        quoted << QLatin1Char('\'') + family + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

// A cell's texts as rich text: each escape of a character that does not
// print in grey fixed-width letters, as the HTML sheet frames it.
QString CellHtml(const std::vector<views::ShownPart> &parts)
{
    QString html;
    for (const views::ShownPart &part : parts) {
        const QString text = Q(part.text).toHtmlEscaped();
        html += part.escape ? QStringLiteral("<span style=\"color:#555555; font-family:%1\">").arg(MonoFamilies()) +
                                  text + QStringLiteral("</span>")
                            : text;
    }
    return html;
}

/// Lays the sheet out from top to bottom, page by page. The first run only
/// measures and counts the pages (no painter); the second paints, knowing the
/// count for the page numbers.
class Flow {
public:
    Flow(QPdfWriter &writer, QPainter *painter, const views::Sheet &sheet, const SheetPictures &pictures, int pages)
        : m_writer(writer), m_painter(painter), m_sheet(sheet), m_pictures(pictures), m_pages(pages),
          m_width(writer.width()), m_bottom(writer.height() - Pt(20))
    {}

    int Run()
    {
        Block(Document(Q(m_sheet.heading).toHtmlEscaped(), m_width, SansFont(15, true)), Pt(6));
        for (const views::SheetSection &section : m_sheet.sections) {
            if (!section.title.empty())
                Title(section.title, section.items.empty() ? 0 : FirstHeight(section.items.front()));
            for (const views::SheetItem &item : section.items)
                std::visit([this](const auto &one) { Item(one); }, item);
        }
        Footer();
        return m_page;
    }

private:
    using Doc = std::unique_ptr<QTextDocument>;

    Doc Document(const QString &html, double width, const QFont &font, Qt::Alignment alignment = Qt::AlignLeft,
                 const QColor &colour = Qt::black) const
    {
        auto doc = std::make_unique<QTextDocument>();
        doc->documentLayout()->setPaintDevice(&m_writer);
        doc->setDefaultFont(font);
        doc->setDocumentMargin(0);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc->setDefaultTextOption(option);
        doc->setHtml(QStringLiteral("<div style=\"color:%1\">").arg(colour.name()) + html + QStringLiteral("</div>"));
        doc->setTextWidth(std::max(width, 1.0));
        return doc;
    }

    void DrawDocument(QTextDocument &doc, double x, double y) const
    {
        if (!m_painter)
            return;
        m_painter->save();
        m_painter->translate(x, y);
        doc.drawContents(m_painter);
        m_painter->restore();
    }

    // Starts a new page where `height` does not fit below what stands on
    // this one; a page that is still empty takes anything.
    void Room(double height)
    {
        if (m_y > 0 && m_y + height > m_bottom)
            NewPage();
    }

    void NewPage()
    {
        Footer();
        if (m_painter)
            m_writer.newPage();
        ++m_page;
        m_y = 0;
    }

    void Footer()
    {
        if (!m_painter)
            return;
        const QFont font = SansFont(8);
        const double y = m_writer.height() - Pt(10);
        m_painter->setPen(QPen(kRule, Pt(0.5)));
        m_painter->drawLine(QPointF(0, y - Pt(3)), QPointF(m_width, y - Pt(3)));
        const Doc left = Document(Q(m_sheet.title).toHtmlEscaped(), m_width * 0.7, font);
        DrawDocument(*left, 0, y);
        const Doc right =
            Document(QStringLiteral("Strana %1 z %2").arg(m_page).arg(m_pages), m_width * 0.3, font, Qt::AlignRight);
        DrawDocument(*right, m_width * 0.7, y);
    }

    void Block(const Doc &doc, double after)
    {
        const double height = doc->size().height();
        Room(height);
        DrawDocument(*doc, 0, m_y);
        m_y += height + after;
    }

    // A section's title stays on the page of what follows it.
    void Title(const std::string &title, double next)
    {
        const Doc doc = Document(Q(title).toHtmlEscaped(), m_width, SansFont(12, true));
        const double height = doc->size().height();
        Room(Pt(10) + height + Pt(4) + std::min(next, Pt(120)));
        if (m_y > 0)
            m_y += Pt(10);
        DrawDocument(*doc, 0, m_y);
        m_y += height + Pt(1);
        if (m_painter) {
            m_painter->setPen(QPen(Qt::black, Pt(0.8)));
            m_painter->drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
        }
        m_y += Pt(4);
    }

    double FirstHeight(const views::SheetItem &item) const
    {
        if (std::holds_alternative<SheetTable>(item))
            return Pt(40);
        if (const auto *paragraph = std::get_if<SheetParagraph>(&item))
            return ParagraphDocument(*paragraph)->size().height();
        if (const auto *figure = std::get_if<SheetFigure>(&item))
            return FigureHeight(*figure);
        return SignaturesHeight();
    }

    Doc ParagraphDocument(const SheetParagraph &paragraph) const
    {
        const QString html = Q(paragraph.text).toHtmlEscaped();
        switch (paragraph.style) {
        case ParagraphStyle::Verdict: return Document(html, m_width, SansFont(13, true), Qt::AlignLeft, kRed);
        case ParagraphStyle::Fault: return Document(html, m_width, SansFont(10, true), Qt::AlignLeft, kRed);
        case ParagraphStyle::Plain: break;
        }
        return Document(html, m_width, SansFont(10));
    }

    void Item(const SheetParagraph &paragraph) { Block(ParagraphDocument(paragraph), Pt(5)); }

    double FigureHeight(const SheetFigure &figure) const
    {
        const QSizeF size =
            figure.kind == SheetFigure::Kind::Chart ? QSizeF(chart::kWidth, chart::kHeight) : m_pictures.drawingSize;
        const double natural = size.isEmpty() ? 0 : m_width * size.height() / size.width();
        return std::min(natural, figure.kind == SheetFigure::Kind::Chart ? Mm(110) : Mm(75));
    }

    void Item(const SheetFigure &figure)
    {
        const double height = FigureHeight(figure);
        Room(height);
        const QRectF area(0, m_y, m_width, height);
        if (m_painter) {
            if (figure.kind == SheetFigure::Kind::Chart) {
                if (m_pictures.chart)
                    PaintChart(*m_painter, *m_pictures.chart, area);
            } else if (m_pictures.drawing) {
                m_painter->save();
                m_pictures.drawing(*m_painter, area.toRect());
                m_painter->restore();
            }
        }
        m_y += height + Pt(5);
    }

    double SignaturesHeight() const { return Pt(14) * 2 + Mm(16) + Pt(12); }

    // Who drew up and who checked the calculation, each above a line to sign on.
    void Item(const SheetSignatures &signatures)
    {
        const double height = SignaturesHeight();
        Room(height);
        const double column = m_width / static_cast<double>(std::max<std::size_t>(signatures.lines.size(), 1));
        double x = 0;
        for (const SheetSignatures::Line &line : signatures.lines) {
            const double inner = column - Pt(12);
            const Doc caption = Document(Q(line.caption).toHtmlEscaped(), inner, SansFont(10, true));
            const Doc name = Document(CellHtml(views::ShownParts(line.name)), inner, SansFont(10));
            DrawDocument(*caption, x, m_y);
            DrawDocument(*name, x, m_y + Pt(14));
            const double rule = m_y + Pt(14) * 2 + Mm(16);
            if (m_painter) {
                m_painter->setPen(QPen(Qt::black, Pt(0.6)));
                m_painter->drawLine(QPointF(x, rule), QPointF(x + inner, rule));
            }
            const Doc sign = Document(QStringLiteral("podpis"), inner, SansFont(8), Qt::AlignLeft, kRule);
            DrawDocument(*sign, x, rule + Pt(2));
            x += column;
        }
        m_y += height;
    }

    struct Column {
        double natural = 0;
        double width = 0;
    };

    QFont CellFont(const SheetCell &cell) const
    {
        switch (cell.style) {
        case CellStyle::Value: return MonoFont(10);
        case CellStyle::Hash: return MonoFont(8.5);
        case CellStyle::Text: break;
        }
        return SansFont(10);
    }

    // Every column as wide as its widest text; the room that is left, or the
    // room that is missing, goes to the widest one (a meaning, a box text),
    // whose texts wrap.
    std::vector<double> ColumnWidths(const SheetTable &table, double pad) const
    {
        std::size_t columns = table.header.size();
        for (const auto &row : table.rows)
            columns = std::max(columns, row.size());
        std::vector<double> natural(columns, 0);
        for (std::size_t c = 0; c < table.header.size(); ++c)
            natural[c] = QFontMetricsF(SansFont(10, true), &m_writer).horizontalAdvance(Q(table.header[c]));
        for (const auto &row : table.rows)
            for (std::size_t c = 0; c < row.size(); ++c)
                natural[c] = std::max(natural[c],
                                      QFontMetricsF(CellFont(row[c]), &m_writer).horizontalAdvance(Q(row[c].Text())));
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
            widths[0] = natural[0];
            widths[1] = m_width - natural[0];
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

    struct Row {
        std::vector<Doc> cells;
        double height = 0;
    };

    Row MakeRow(const std::vector<QString> &html, const std::vector<QFont> &fonts,
                const std::vector<Qt::Alignment> &alignments, const std::vector<double> &widths, double pad,
                double vpad) const
    {
        Row row;
        for (std::size_t c = 0; c < html.size(); ++c) {
            row.cells.push_back(Document(html[c], widths[c] - 2 * pad, fonts[c], alignments[c]));
            row.height = std::max(row.height, row.cells.back()->size().height() + 2 * vpad);
        }
        return row;
    }

    // Draws one row at m_y; a row taller than a page goes on over the pages
    // that it needs, each showing its next slice.
    void DrawRow(const Row &row, const std::vector<double> &widths, double pad, double vpad, bool header, bool rules,
                 const Row *repeat)
    {
        Room(row.height);
        double offset = 0;
        for (;;) {
            const double slice = std::min(row.height - offset, m_bottom - m_y);
            if (m_painter) {
                m_painter->save();
                m_painter->setClipRect(QRectF(0, m_y, m_width, slice));
                double x = 0;
                for (std::size_t c = 0; c < row.cells.size(); ++c) {
                    const QRectF cell(x, m_y - offset, widths[c], row.height);
                    if (header)
                        m_painter->fillRect(cell, kHeaderFill);
                    DrawDocument(*row.cells[c], x + pad, m_y - offset + vpad);
                    if (rules) {
                        m_painter->setPen(QPen(kRule, Pt(0.5)));
                        m_painter->setBrush(Qt::NoBrush);
                        m_painter->drawRect(cell);
                    }
                    x += widths[c];
                }
                m_painter->restore();
            }
            m_y += slice;
            offset += slice;
            if (offset >= row.height)
                break;
            NewPage();
            if (repeat)
                DrawRow(*repeat, widths, pad, vpad, true, rules, nullptr);
        }
    }

    void Item(const SheetTable &table)
    {
        const double pad = table.meta ? Pt(2) : Pt(5);
        const double vpad = table.meta ? Pt(1) : Pt(2.5);
        const std::vector<double> widths = ColumnWidths(table, pad);
        std::optional<Row> header;
        if (!table.header.empty()) {
            std::vector<QString> html;
            for (const std::string &title : table.header)
                html.push_back(Q(title).toHtmlEscaped());
            header = MakeRow(html, std::vector<QFont>(html.size(), SansFont(10, true)),
                             std::vector<Qt::Alignment>(html.size(), Qt::AlignLeft), widths, pad, vpad);
        }
        bool first = true;
        for (const std::vector<SheetCell> &cells : table.rows) {
            std::vector<QString> html;
            std::vector<QFont> fonts;
            std::vector<Qt::Alignment> alignments;
            for (const SheetCell &cell : cells) {
                html.push_back(CellHtml(cell.parts));
                fonts.push_back(CellFont(cell));
                alignments.push_back(cell.style == CellStyle::Value ? Qt::AlignRight : Qt::AlignLeft);
            }
            const Row row = MakeRow(html, fonts, alignments, widths, pad, vpad);
            // The header stays with the first row, and comes again at the top
            // of each page the table goes on to.
            const double need = row.height + (header && first ? header->height : 0);
            const int page = m_page;
            Room(std::min(need, m_bottom));
            if (header && (first || m_page != page))
                DrawRow(*header, widths, pad, vpad, true, !table.meta, nullptr);
            DrawRow(row, widths, pad, vpad, false, !table.meta, header ? &*header : nullptr);
            first = false;
        }
        m_y += Pt(5);
    }

    QPdfWriter &m_writer;
    QPainter *m_painter;
    const views::Sheet &m_sheet;
    const SheetPictures &m_pictures;
    int m_pages;
    double m_width;
    double m_bottom; // where the text of a page ends, above its foot
    double m_y = 0;
    int m_page = 1;
};

} // namespace

QByteArray SheetPdf(const views::Sheet &sheet, const SheetPictures &pictures)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setTitle(QString::fromStdString(sheet.title));
    writer.setCreator(QString::fromStdString(views::ProgramNameAndVersion()));

    const int pages = Flow(writer, nullptr, sheet, pictures, 0).Run();
    QPainter painter(&writer);
    Flow(writer, &painter, sheet, pictures, pages).Run();
    painter.end();
    return bytes;
}

} // namespace dilatany::ui
