// SPDX-License-Identifier: GPL-3.0-or-later
// The painters of the calculation sheet's PDF pages: each draws one block
// the paginator placed (ui/sheet/sheet_paginator.h), or a page's running
// header and footer, in the sheet's style.
#pragma once

#include "ui/sheet/protocol_pdf.h"
#include "ui/sheet/sheet_paginator.h"

class QPaintDevice;
class QPainter;

namespace dilatany::ui::sheet {

/// What every painter of a page needs: the painter (scaled to layout
/// units), the device the texts were measured on, the sheet's pictures and
/// the text's width and bottom.
struct PageCanvas {
    QPainter &painter;
    QPaintDevice &measure;
    const SheetPictures &pictures;
    double width = 0;
    double bottom = 0;
};

/// Draws a block where it stands.
void PaintBlock(const PageCanvas &canvas, const Block &block);

void PaintRowSlice(const PageCanvas &canvas, const RowSlice &slice);
void PaintTitleRule(const PageCanvas &canvas, const TitleRule &rule);
void PaintFigure(const PageCanvas &canvas, const FigureBlock &figure);
void PaintSignatureStrip(const PageCanvas &canvas, const SignatureStrip &strip);

/// Stavba, Zakázka, Příloha č. and Revize on one line at the page's top,
/// each cut to its part of the width, and a rule below them.
void PaintRunningHeader(const PageCanvas &canvas, const views::Sheet &sheet);

/// The rule below the page's text, the sheet's footer and "Strana n z N".
void PaintFooter(const PageCanvas &canvas, const views::Sheet &sheet, int page, int pages);

} // namespace dilatany::ui::sheet
