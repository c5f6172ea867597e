// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_paginator.h"

#include "views/sheet_style.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <algorithm>
#include <optional>

namespace dilatany::ui::sheet {
namespace {

namespace style = views::sheet_style;
using views::SheetFigure;
using views::SheetParagraph;
using views::SheetSignatures;
using views::SheetTable;
using RowPtr = std::shared_ptr<const Row>;

/// Places the sheet's items from top to bottom, starting a page where the
/// next one does not fit.
class Paginator {
public:
    using Kind = PlacedPart::Kind;

    Paginator(QPagedPaintDevice &measure, const SheetLayout &layout)
        : m_measure(measure, Pt(measure.pageLayout().paintRect(QPageLayout::Point).width()), layout.drawingScale),
          m_sheet(layout.sheet), m_breakBefore(layout.breakBefore), m_width(m_measure.Width()),
          m_top(Pt(style::pdf::kHeaderBandPt)),
          m_bottom(Pt(measure.pageLayout().paintRect(QPageLayout::Point).height()) - Pt(style::pdf::kFooterBandPt)),
          m_y(m_top)
    {
        m_result.width = m_width;
        m_result.top = m_top;
        m_result.bottom = m_bottom;
        m_result.pages.emplace_back();
    }

    Pagination Run() &&
    {
        m_kind = Kind::Heading;
        // The heading wraps at its blanks: a word joiner after each hyphen
        // keeps "U-kompenzátor" whole.
        DrawRow(std::make_shared<Row>(
            m_measure.TextRow(Q(m_sheet.heading).toHtmlEscaped().replace(QLatin1Char('-'), QStringLiteral("-\u2060")),
                              SansFont(style::FontSize(style::TextRole::Heading), true), Colour(style::kText))));
        m_y += Pt(style::pdf::kSpaceAfterHeadingPt);
        for (std::size_t n = 0; n < m_sheet.sections.size(); ++n) {
            const views::SheetSection &section = m_sheet.sections[n];
            m_section = n;
            if ((section.newPage || m_breakBefore == n) && m_y > m_top)
                NewPage();
            if (!section.title.empty())
                Title(section.title, section.items.empty() ? 0 : FirstUnit(section.items.front()));
            for (const views::SheetItem &item : section.items)
                std::visit([this](const auto &one) { Item(one); }, item);
        }
        return std::move(m_result);
    }

private:
    int PageNumber() const { return static_cast<int>(m_result.pages.size()); }

    void Add(Block block) { m_result.pages.back().blocks.push_back(std::move(block)); }

    // Notes a part that began on `firstPage` and ended on this page.
    void Place(Kind kind, int firstPage, int lines)
    {
        m_result.parts.push_back({kind, m_section, firstPage, PageNumber(), lines});
    }

    // Starts a new page where `height` does not fit below what stands on
    // this one; a page that is still empty takes anything.
    void Room(double height)
    {
        if (m_y > m_top && m_y + height > m_bottom)
            NewPage();
    }

    void NewPage()
    {
        m_result.pages.emplace_back();
        m_y = m_top;
    }

    // Places a row at m_y: whole on this page or the next where it fits on
    // one; a row taller than a page goes on by whole lines over the pages it
    // needs, `repeat` (a table's header) at the top of each.
    void DrawRow(const RowPtr &row, const RowPtr &repeat = nullptr)
    {
        const int lines = row->Lines();
        const double repeated = repeat ? repeat->height : 0;
        if (row->height <= m_bottom - m_top - repeated) {
            Room(row->height);
            Add(RowSlice{row, m_y, 0, row->height});
            m_y += row->height;
            Place(m_kind, PageNumber(), lines);
            return;
        }
        int firstPage = 0;
        double offset = 0;
        while (offset < row->height - 0.5) {
            double cut = Cut(*row, offset, std::min(row->height, offset + (m_bottom - m_y)));
            if (cut <= offset) {
                if (m_y > m_top + repeated + 0.5) {
                    NewPage();
                    if (repeat)
                        DrawRow(repeat);
                    continue;
                }
                cut = std::min(row->height, offset + (m_bottom - m_y)); // a single line taller than a page
            }
            Add(RowSlice{row, m_y, offset, cut});
            if (firstPage == 0)
                firstPage = PageNumber();
            m_y += cut - offset;
            offset = cut;
            if (offset < row->height - 0.5) {
                NewPage();
                if (repeat)
                    DrawRow(repeat);
            }
        }
        Place(m_kind, firstPage, lines);
    }

    // What must stand on a page below a heading: the first whole row of a
    // table with its header, a paragraph's first lines, a whole picture.
    double FirstUnit(const views::SheetItem &item) const
    {
        if (const auto *table = std::get_if<SheetTable>(&item)) {
            const std::vector<double> widths = m_measure.ColumnWidths(*table);
            double height = 0;
            if (!table->header.empty())
                height += m_measure.HeaderRow(*table, widths).height;
            if (!table->rows.empty()) {
                const Row first = m_measure.TableRow(*table, table->rows.front(), widths);
                height += first.height <= m_bottom - m_top - height ? first.height : Pt(30);
            }
            return height;
        }
        if (const auto *paragraph = std::get_if<SheetParagraph>(&item))
            return std::min(m_measure.ParagraphDocument(*paragraph)->size().height(), Pt(28));
        if (const auto *figure = std::get_if<SheetFigure>(&item))
            return m_measure.FigureHeight(*figure);
        return std::min(m_measure.SignaturesHeight(std::get<SheetSignatures>(item)), m_bottom - m_top - Pt(30));
    }

    // A section's title stays on the page of what follows it.
    void Title(const std::string &title, double next)
    {
        std::vector<Doc> docs;
        docs.push_back(m_measure.TitleDocument(title));
        const auto row = std::make_shared<Row>(m_measure.MakeRow(std::move(docs), {m_width}, 0, 0, false, false));
        const double height = row->height;
        // The space above, the title, its rule and the space below it: all
        // that Room must hold with the next item's first unit.
        const double above = Pt(style::pdf::kSpaceAboveTitlePt);
        const double gap = Pt(style::pdf::kTitleRuleGapPt);
        const double below = Pt(style::pdf::kSpaceBelowTitleRulePt);
        Room(above + height + gap + below + next);
        if (m_y > m_top)
            m_y += above;
        Add(RowSlice{row, m_y, 0, height});
        Place(Kind::Title, PageNumber(), row->Lines());
        m_y += height + gap;
        Add(TitleRule{m_y});
        m_y += below;
    }

    void Item(const SheetParagraph &paragraph)
    {
        m_kind = Kind::Paragraph;
        DrawRow(std::make_shared<Row>(m_measure.ParagraphRow(paragraph)));
        m_y += Pt(style::pdf::kSpaceAfterItemPt);
    }

    void Item(const SheetFigure &figure)
    {
        const double height = m_measure.FigureHeight(figure);
        Room(height);
        const double width = m_measure.FigureWidth(figure);
        Place(Kind::Figure, PageNumber(), 0);
        Add(FigureBlock{&figure, QRectF((m_width - width) / 2, m_y, width, height)});
        m_y += height + Pt(style::pdf::kSpaceAfterFigurePt);
    }

    // The captions and the names (rows that go on by whole lines where a name
    // is longer than a page), then below them, kept whole, the strip to sign
    // in: no text ever stands on a line or in the box.
    void Item(const SheetSignatures &signatures)
    {
        auto [captionRow, textRow] = m_measure.SignatureRows(signatures);
        const auto captions = std::make_shared<Row>(std::move(captionRow));
        const auto texts = std::make_shared<Row>(std::move(textRow));
        const double strip = BlockMeasure::StripHeight();
        m_kind = Kind::Signatures;
        // Kept whole where they fit on a page; names longer than a page begin
        // below their title, with the captions and the first lines of names.
        const double whole = captions->height + texts->height + strip;
        Room(whole <= m_bottom - m_top ? whole : captions->height + Pt(30));
        DrawRow(captions);
        DrawRow(texts, captions);
        Room(strip);
        Place(Kind::Signatures, PageNumber(), 0);
        Add(SignatureStrip{&signatures, m_measure.SignatureWidths(signatures), m_y});
        m_y += strip + Pt(style::pdf::kSpaceAfterItemPt);
    }

    void Item(const SheetTable &table)
    {
        m_kind = Kind::Row;
        const std::vector<double> widths = m_measure.ColumnWidths(table);
        RowPtr header;
        if (!table.header.empty())
            header = std::make_shared<Row>(m_measure.HeaderRow(table, widths));
        bool first = true;
        for (const std::vector<views::SheetCell> &cells : table.rows) {
            const auto row = std::make_shared<Row>(m_measure.TableRow(table, cells, widths));
            // The header stays with the first row, and comes again at the top
            // of each page the table goes on to.
            const int page = PageNumber();
            if (header && first)
                Room(header->height + std::min(row->height, m_bottom - m_top - header->height));
            else
                Room(std::min(row->height, m_bottom - m_top));
            if (header && (first || PageNumber() != page))
                DrawRow(header);
            DrawRow(row, header);
            first = false;
        }
        m_y += Pt(style::pdf::kSpaceAfterItemPt);
    }

    BlockMeasure m_measure;
    const views::Sheet &m_sheet;
    std::optional<std::size_t> m_breakBefore;
    double m_width;
    double m_top;    // where the text of a page begins, below its header
    double m_bottom; // where it ends, above its footer
    double m_y;
    Kind m_kind = Kind::Heading;          // of the rows placed now
    std::optional<std::size_t> m_section; // the section laid out now
    Pagination m_result;
};

} // namespace

QPageLayout SheetPageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(style::kMarginSideMm, style::kMarginTopMm, style::kMarginSideMm, style::kMarginBottomMm),
        QPageLayout::Millimeter);
}

MeasureDevice::MeasureDevice(const QPageLayout &page)
{
    m_nowhere.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_nowhere);
    m_writer->setResolution(static_cast<int>(kLogicalDpi));
    m_writer->setPageLayout(page);
}

Pagination Paginate(QPagedPaintDevice &measure, const SheetLayout &layout)
{
    return Paginator(measure, layout).Run();
}

} // namespace dilatany::ui::sheet

namespace dilatany::ui {
namespace {

using views::SheetFigure;
using views::SheetSignatures;

// The scales the drawing may take before a section leaves page 1.
constexpr double kDrawingScales[] = {1, 0.85, 0.7};

// Where the appendix begins: the first section on a page of its own.
std::size_t AppendixStart(const views::Sheet &sheet)
{
    const auto &sections = sheet.sections;
    return static_cast<std::size_t>(
        std::find_if(sections.begin(), sections.end(), [](const views::SheetSection &s) { return s.newPage; }) -
        sections.begin());
}

// Whether page 1 still holds the dimensioned drawing.
bool DrawingOnPageOne(const views::Sheet &sheet)
{
    const auto end = sheet.sections.begin() + static_cast<std::ptrdiff_t>(AppendixStart(sheet));
    return std::any_of(sheet.sections.begin(), end, [](const views::SheetSection &section) {
        return std::any_of(section.items.begin(), section.items.end(), [](const views::SheetItem &item) {
            const auto *figure = std::get_if<SheetFigure>(&item);
            return figure && figure->kind == SheetFigure::Kind::Drawing;
        });
    });
}

std::optional<std::size_t> SignaturesSection(const views::Sheet &sheet)
{
    for (std::size_t n = 0; n < sheet.sections.size(); ++n)
        for (const views::SheetItem &item : sheet.sections[n].items)
            if (std::holds_alternative<SheetSignatures>(item))
                return n;
    return std::nullopt;
}

// Whether every part of page 1's sections stands on page 1.
bool PageOneHoldsItsParts(const SheetLayout &layout)
{
    const std::size_t appendix = AppendixStart(layout.sheet);
    return std::all_of(layout.parts.begin(), layout.parts.end(), [appendix](const PlacedPart &part) {
        return (part.section && *part.section >= appendix) || part.lastPage == 1;
    });
}

// Whether the signatures begin a page that holds nothing else of page 1's
// sections.
bool SignaturesAlone(const SheetLayout &layout)
{
    const std::optional<std::size_t> signatures = SignaturesSection(layout.sheet);
    if (!signatures)
        return false;
    const auto first = std::find_if(layout.parts.begin(), layout.parts.end(),
                                    [&](const PlacedPart &part) { return part.section == signatures; });
    if (first == layout.parts.end() || first->firstPage == 1)
        return false;
    return std::none_of(layout.parts.begin(), first,
                        [&](const PlacedPart &part) { return part.lastPage == first->firstPage; });
}

} // namespace

SheetLayout LayOutSheet(const views::Sheet &sheet, const SheetPictures &, const std::optional<QPageLayout> &page)
{
    sheet::MeasureDevice measure(page.value_or(sheet::SheetPageLayout()));
    auto run = [&](SheetLayout layout) {
        sheet::Pagination pagination = sheet::Paginate(measure.Device(), layout);
        layout.pages = static_cast<int>(pagination.pages.size());
        layout.parts = std::move(pagination.parts);
        return layout;
    };

    // The movable sections of page 1, the last one the first to go.
    std::vector<std::size_t> movable;
    for (std::size_t n = 0; n < AppendixStart(sheet); ++n)
        if (sheet.sections[n].movable)
            movable.push_back(n);
    SheetLayout laid;
    for (std::size_t keep = movable.size() + 1; keep-- > 0;) {
        const std::vector<std::size_t> moved(movable.begin() + static_cast<std::ptrdiff_t>(keep), movable.end());
        const views::Sheet candidate = views::MoveToAppendix(sheet, moved);
        const bool drawing = DrawingOnPageOne(candidate);
        for (const double scale : kDrawingScales) {
            laid = run({candidate, drawing ? scale : 1, std::nullopt, 0, {}});
            if (PageOneHoldsItsParts(laid))
                return laid;
            if (!drawing)
                break;
        }
    }
    // Page 1 cannot hold them: the section before the signatures goes with
    // them. A sheet without an appendix (a project's cover, whose table runs
    // on over pages) keeps its page 1 full instead.
    if (AppendixStart(laid.sheet) < laid.sheet.sections.size() && SignaturesAlone(laid)) {
        const std::size_t signatures = *SignaturesSection(laid.sheet);
        if (signatures > 0)
            laid = run({laid.sheet, laid.drawingScale, signatures - 1, 0, {}});
    }
    return laid;
}

} // namespace dilatany::ui
