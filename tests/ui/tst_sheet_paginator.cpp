// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's paginator on its own: the blocks it puts on each page, read
// without painting them. Sheets of every shape, with fields long enough to
// push their rows, tables and signatures over pages, and a project's cover
// whose table runs on over pages.
#include "core/check_record.h"
#include "core/input_field.h"
#include "ui/sheet/protocol_pdf.h"
#include "ui/sheet/sheet_paginator.h"
#include "views/project_sheet.h"
#include "views/sheet.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace dilatany;
using namespace dilatany::ui::sheet;
using ui::SheetLayout;

Q_DECLARE_METATYPE(std::shared_ptr<const views::Sheet>)

namespace {

// `words` words of 8 characters ("w00001x ") in every field of the block,
// or in `field` alone where one is named.
views::Sheet ShapeSheet(Shape shape, int words, std::string ProjectBlock::*field = nullptr)
{
    views::ReportData data;
    data.sha256 = std::string(64, 'a');
    data.when = "2026-12-11 10:00:00";
    data.record = ComputeCheck(DefaultTexts(shape));
    std::string text;
    for (int n = 1; n <= words; ++n)
        text += QStringLiteral("w%1x ").arg(n, 5, 10, QLatin1Char('0')).toStdString();
    for (const views::ProjectField &one : views::ProjectFields())
        if (!field || one.member == field)
            data.project.*one.member = text.empty() ? "Bytový dům Květná 12, Brno" : text;
    return views::BuildSheet(data);
}

// A project's cover with a row for each of `compensators`.
views::Sheet CoverSheet(std::size_t compensators)
{
    views::ProjectSheetData data;
    data.block.stavba = "Teplovod Žižkov – větev 3";
    data.when = "2026-12-11 10:15:00";
    data.fileName = "teplovod.dilatany";
    for (std::size_t n = 0; n < compensators; ++n)
        data.compensators.push_back(
            {"K" + std::to_string(n + 1), ComputeCheck(DefaultTexts(n % 2 == 0 ? Shape::ULoop : Shape::LBend))});
    return views::BuildProjectSheet(data).cover;
}

// The sheet laid out as the PDF lays it out, and its pages' blocks.
struct Paged {
    SheetLayout layout;
    Pagination pagination;
};

Paged PaginateAsThePdf(const views::Sheet &sheet)
{
    Paged paged{ui::LayOutSheet(sheet, {}), {}};
    MeasureDevice measure(SheetPageLayout());
    paged.pagination = Paginate(measure.Device(), paged.layout);
    return paged;
}

double Bottom(const Block &block)
{
    if (const auto *slice = std::get_if<RowSlice>(&block))
        return slice->y + slice->to - slice->from;
    if (const auto *rule = std::get_if<TitleRule>(&block))
        return rule->y;
    if (const auto *figure = std::get_if<FigureBlock>(&block))
        return figure->area.bottom();
    return std::get<SignatureStrip>(block).y + BlockMeasure::StripHeight();
}

double Top(const Block &block)
{
    if (const auto *slice = std::get_if<RowSlice>(&block))
        return slice->y;
    if (const auto *rule = std::get_if<TitleRule>(&block))
        return rule->y;
    if (const auto *figure = std::get_if<FigureBlock>(&block))
        return figure->area.top();
    return std::get<SignatureStrip>(block).y;
}

} // namespace

class TestSheetPaginator : public QObject {
    Q_OBJECT

    // The sheets every test below lays out.
    static void sheets_data()
    {
        QTest::addColumn<std::shared_ptr<const views::Sheet>>("sheet");
        QTest::addColumn<int>("pages"); // at least
        auto add = [](const char *name, views::Sheet sheet, int pages) {
            QTest::newRow(name) << std::make_shared<const views::Sheet>(std::move(sheet)) << pages;
        };
        add("U-loop, a short block", ShapeSheet(Shape::ULoop, 0), 2);
        add("L-bend, a short block", ShapeSheet(Shape::LBend, 0), 2);
        add("Z-bend, a short block", ShapeSheet(Shape::ZBend, 0), 2);
        add("U-loop, two lines in every field", ShapeSheet(Shape::ULoop, 12), 2);
        add("L-bend, three lines in every field", ShapeSheet(Shape::LBend, 30), 2);
        add("U-loop, a Stavba of 200 words", ShapeSheet(Shape::ULoop, 200, &ProjectBlock::stavba), 2);
        add("L-bend, 20 000 characters of Kontroloval", ShapeSheet(Shape::LBend, 2500, &ProjectBlock::kontroloval), 3);
        add("U-loop, 20 000 characters of Objekt", ShapeSheet(Shape::ULoop, 2500, &ProjectBlock::objekt), 3);
        add("a project's cover of 120 compensators", CoverSheet(120), 3);
    }

private slots:
    // Nothing is placed above a page's text or below it, where the running
    // header and the footer stand.
    void every_block_stands_between_the_header_and_the_footer_data() { sheets_data(); }
    void every_block_stands_between_the_header_and_the_footer()
    {
        QFETCH(std::shared_ptr<const views::Sheet>, sheet);
        QFETCH(int, pages);
        const Paged paged = PaginateAsThePdf(*sheet);
        QVERIFY2(int(paged.pagination.pages.size()) >= pages, qPrintable(QString::number(paged.layout.pages)));
        QCOMPARE(int(paged.pagination.pages.size()), paged.layout.pages);
        for (std::size_t page = 0; page < paged.pagination.pages.size(); ++page) {
            const Page &one = paged.pagination.pages[page];
            QVERIFY2(!one.blocks.empty(), qPrintable(QStringLiteral("page %1 is empty").arg(page + 1)));
            for (const Block &block : one.blocks) {
                QVERIFY2(Top(block) >= paged.pagination.top - 0.5,
                         qPrintable(QStringLiteral("page %1: a block at %2").arg(page + 1).arg(Top(block))));
                QVERIFY2(Bottom(block) <= paged.pagination.bottom + 0.5,
                         qPrintable(QStringLiteral("page %1: a block down to %2 of %3")
                                        .arg(page + 1)
                                        .arg(Bottom(block))
                                        .arg(paged.pagination.bottom)));
            }
        }
    }

    // A row over several pages stands on each as one slice; the slices
    // follow each other without a gap or an overlap, and each cut falls
    // between the lines of every cell, so that no line is drawn twice or
    // lost.
    void a_row_over_pages_is_cut_between_its_lines_data() { sheets_data(); }
    void a_row_over_pages_is_cut_between_its_lines()
    {
        QFETCH(std::shared_ptr<const views::Sheet>, sheet);
        const Paged paged = PaginateAsThePdf(*sheet);
        std::map<const Row *, std::vector<std::pair<std::size_t, RowSlice>>> slices;
        for (std::size_t page = 0; page < paged.pagination.pages.size(); ++page)
            for (const Block &block : paged.pagination.pages[page].blocks)
                if (const auto *slice = std::get_if<RowSlice>(&block); slice && !slice->row->header)
                    slices[slice->row.get()].emplace_back(page, *slice);
        for (const auto &[row, parts] : slices) {
            QCOMPARE(parts.front().second.from, 0.0);
            QVERIFY(std::abs(parts.back().second.to - row->height) <= 0.5);
            for (std::size_t n = 1; n < parts.size(); ++n) {
                QCOMPARE(parts[n].first, parts[n - 1].first + 1);
                const double cut = parts[n].second.from;
                QCOMPARE(cut, parts[n - 1].second.to);
                for (const Cell &cell : row->cells)
                    for (const auto &[top, bottom] : cell.lines)
                        QVERIFY2(
                            !(top + 0.5 < cut && cut < bottom - 0.5),
                            qPrintable(
                                QStringLiteral("a cut at %1 through a line %2..%3").arg(cut).arg(top).arg(bottom)));
            }
        }
    }

    // A section's title, its rule and the first of what follows stand on
    // one page: a title never ends a page.
    void a_title_never_ends_a_page_data() { sheets_data(); }
    void a_title_never_ends_a_page()
    {
        QFETCH(std::shared_ptr<const views::Sheet>, sheet);
        const Paged paged = PaginateAsThePdf(*sheet);
        int titles = 0;
        for (const Page &page : paged.pagination.pages)
            for (std::size_t n = 0; n < page.blocks.size(); ++n)
                if (std::holds_alternative<TitleRule>(page.blocks[n])) {
                    ++titles;
                    QVERIFY(n > 0 && std::holds_alternative<RowSlice>(page.blocks[n - 1]));
                    QVERIFY2(n + 1 < page.blocks.size(), "a title's rule ends its page");
                }
        int expected = 0;
        for (const views::SheetSection &section : paged.layout.sheet.sections)
            expected += section.title.empty() ? 0 : 1;
        QCOMPARE(titles, expected);
    }

    // A table that goes on to a new page begins it with its header again;
    // the signatures' names with their captions.
    void a_header_heads_each_page_its_table_goes_on_to_data() { sheets_data(); }
    void a_header_heads_each_page_its_table_goes_on_to()
    {
        QFETCH(std::shared_ptr<const views::Sheet>, sheet);
        const Paged paged = PaginateAsThePdf(*sheet);
        const auto &pages = paged.pagination.pages;
        for (std::size_t page = 1; page < pages.size(); ++page) {
            const auto *last = std::get_if<RowSlice>(&pages[page - 1].blocks.back());
            const auto *first = std::get_if<RowSlice>(&pages[page].blocks.front());
            if (!last || !first || !last->row->rules || !first->row->rules)
                continue;
            // The same table's rows: the same columns, cell for cell.
            auto columns = [](const Row &row) {
                std::vector<std::pair<double, double>> xs;
                for (const Cell &cell : row.cells)
                    xs.emplace_back(cell.x, cell.width);
                return xs;
            };
            if (columns(*last->row) != columns(*first->row))
                continue;
            const bool hadHeader =
                std::any_of(pages[page - 1].blocks.begin(), pages[page - 1].blocks.end(), [&](const Block &block) {
                    const auto *slice = std::get_if<RowSlice>(&block);
                    return slice && slice->row->header && columns(*slice->row) == columns(*first->row);
                });
            if (hadHeader)
                QVERIFY2(first->row->header,
                         qPrintable(QStringLiteral("page %1 goes on without its header").arg(page + 1)));
        }
    }

    // The strip to sign in stands below the names, on their page.
    void the_strip_to_sign_in_stands_below_the_names()
    {
        // Names that fit on a page: a longer one goes on by whole lines,
        // and the strip follows it onto the next page.
        for (const views::Sheet &sheet : {ShapeSheet(Shape::ULoop, 0), ShapeSheet(Shape::LBend, 30),
                                          ShapeSheet(Shape::ZBend, 60, &ProjectBlock::kontroloval)}) {
            const Paged paged = PaginateAsThePdf(sheet);
            int strips = 0;
            for (const Page &page : paged.pagination.pages)
                for (std::size_t n = 0; n < page.blocks.size(); ++n)
                    if (const auto *strip = std::get_if<SignatureStrip>(&page.blocks[n])) {
                        ++strips;
                        QVERIFY(n > 0);
                        const auto *names = std::get_if<RowSlice>(&page.blocks[n - 1]);
                        QVERIFY(names && names->row->rules && !names->row->header);
                        QVERIFY(std::abs(Bottom(page.blocks[n - 1]) - strip->y) <= 0.5);
                        QCOMPARE(strip->widths.size(), strip->signatures->columns.size());
                    }
            QCOMPARE(strips, 1);
        }
    }
};

QTEST_MAIN(TestSheetPaginator)
#include "tst_sheet_paginator.moc"
