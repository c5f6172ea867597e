// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/protocol_pdf.h"

#include "ui/sheet/sheet_paginator.h"
#include "ui/sheet/sheet_painters.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace dilatany::ui {

bool PaintSheets(QPagedPaintDevice &device, std::span<const SheetPart> parts)
{
    std::vector<SheetLayout> layouts;
    layouts.reserve(parts.size());
    int pages = 0;
    for (const SheetPart &part : parts) {
        layouts.push_back(LayOutSheet(*part.sheet, part.pictures, device.pageLayout()));
        pages += layouts.back().pages;
    }
    sheet::MeasureDevice measure(device.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / sheet::kLogicalDpi, device.logicalDpiY() / sheet::kLogicalDpi);
    int page = 0;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const sheet::Pagination pagination = sheet::Paginate(measure.Device(), layouts[n]);
        const sheet::PageCanvas canvas{painter, measure.Device(), parts[n].pictures, pagination.width,
                                       pagination.bottom};
        for (const sheet::Page &one : pagination.pages) {
            if (page > 0 && !device.newPage())
                return false;
            ++page;
            sheet::PaintRunningHeader(canvas, layouts[n].sheet);
            for (const sheet::Block &block : one.blocks)
                sheet::PaintBlock(canvas, block);
            sheet::PaintFooter(canvas, layouts[n].sheet, page, pages);
        }
    }
    return painter.end();
}

bool PaintSheet(QPagedPaintDevice &device, const views::Sheet &sheet, const SheetPictures &pictures)
{
    const SheetPart part{&sheet, pictures};
    return PaintSheets(device, std::span(&part, 1));
}

namespace {

// The parts of a project's sheet; it has no charts.
std::vector<SheetPart> ProjectParts(const views::ProjectSheet &sheet)
{
    std::vector<SheetPart> parts;
    for (const views::Sheet *part : sheet.Parts())
        parts.push_back({part, {}});
    return parts;
}

// A PDF of the parts, painted into memory.
QByteArray PdfOf(std::span<const SheetPart> parts, const std::string &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(static_cast<int>(sheet::kLogicalDpi));
    SetSheetPage(writer);
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(QString::fromStdString(views::ProgramNameAndVersion()));
    PaintSheets(writer, parts);
    return bytes;
}

} // namespace

bool PaintProjectSheet(QPagedPaintDevice &device, const views::ProjectSheet &sheet)
{
    return PaintSheets(device, ProjectParts(sheet));
}

void SetSheetPage(QPagedPaintDevice &device)
{
    device.setPageLayout(sheet::SheetPageLayout());
}

QByteArray SheetPdf(const views::Sheet &sheet, const SheetPictures &pictures)
{
    const SheetPart part{&sheet, pictures};
    return PdfOf(std::span(&part, 1), sheet.title);
}

QByteArray ProjectSheetPdf(const views::ProjectSheet &sheet)
{
    return PdfOf(ProjectParts(sheet), sheet.cover.title);
}

} // namespace dilatany::ui
