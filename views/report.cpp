// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/report.h"

#include "core/number_text.h"
#include "views/sheet_style.h"
#include "views/svg_chart.h"

#include <cstdint>

namespace dilatany::views {
namespace {

namespace style = sheet_style;

// A colour as CSS writes it: a grey in three digits, any other in six.
std::string Css(std::uint32_t rgb)
{
    constexpr char kDigits[] = "0123456789abcdef";
    const unsigned r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    if (r == g && g == b && r % 17 == 0)
        return {'#', kDigits[r / 17], kDigits[r / 17], kDigits[r / 17]};
    std::string text = "#";
    for (const unsigned part : {r, g, b}) {
        text += kDigits[part >> 4];
        text += kDigits[part & 0xf];
    }
    return text;
}

std::string Pt(double points)
{
    return ShortestText(points) + "pt";
}

std::string Mm(double mm)
{
    return ShortestText(mm) + "mm";
}

std::string SizeOf(style::TextRole role)
{
    return Pt(style::FontSize(role));
}

// The sheet's CSS, one rule a line, its colours, sizes and margins from the
// sheet's style.
std::string SheetCss()
{
    using style::TextRole;
    namespace html = style::html;
    const std::string rule = Mm(html::kRuleMm) + " solid " + Css(style::kRule);
    const std::string ink = Css(style::kText);
    const std::string muted = Css(style::kMuted);
    const std::string failure = Css(style::kFailure);
    const std::string small = Pt(html::kSmallFontPt);
    const std::string mono = "font-family: \"Courier New\", monospace";
    std::string css = "\n";
    css += "@page { size: A4; margin: " + Mm(style::kMarginTopMm) + " " + Mm(style::kMarginSideMm) +
           "; @bottom-right { content: \"Strana \" counter(page) \" z \" counter(pages); font: " +
           SizeOf(TextRole::Running) + " Arial, sans-serif; } }\n";
    css += "body { font-family: Arial, Helvetica, sans-serif; font-size: " + SizeOf(TextRole::Body) +
           "; color: " + ink + "; margin: 0 auto; max-width: " + Mm(style::kTextWidthMm) + "; }\n";
    css += "h1 { font-size: " + SizeOf(TextRole::Heading) + "; margin: " + Mm(html::kHeadingMarginMm) + " 0 " +
           Mm(html::kHeadingMarginMm) + " 0; }\n";
    css += "h2 { font-size: " + SizeOf(TextRole::SectionTitle) + "; margin: " + Mm(html::kTitleMarginAboveMm) + " 0 " +
           Mm(html::kTitleMarginBelowMm) + " 0; border-bottom: " + Mm(html::kTitleRuleMm) + " solid " + ink +
           "; page-break-after: avoid; }\n";
    css += "h2.appendix { page-break-before: always; }\n";
    css += "table { border-collapse: collapse; width: 100%; table-layout: auto; }\n";
    css += "tr { page-break-inside: avoid; }\n";
    css += "th, td { border: " + rule + "; padding: " + Mm(html::kCellPaddingVerticalMm) + " " +
           Mm(html::kCellPaddingMm) + "; text-align: left; vertical-align: top; overflow-wrap: anywhere; }\n";
    css += "th { background: " + Css(style::kShading) + "; }\n";
    css += "td.value { text-align: right; " + mono + "; overflow-wrap: break-word; }\n";
    css += "td.caption { font-weight: bold; }\n";
    css += ".meta td { border: none; padding: " + Mm(html::kMetaPaddingVerticalMm) + " " + Mm(html::kMetaPaddingMm) +
           " " + Mm(html::kMetaPaddingVerticalMm) + " 0; }\n";
    css += ".hash { " + mono + "; font-size: " + Pt(html::kHashFontPt) + "; word-break: break-all; }\n";
    css += ".drawing svg { width: 100%; height: auto; }\n";
    css += ".chart svg { width: 100%; height: auto; max-height: " + Mm(style::kChartMaxHeightMm) + "; }\n";
    css += "p.verdict { color: " + failure + "; font-weight: bold; font-size: " + SizeOf(TextRole::Verdict) +
           "; margin: " + Mm(html::kVerdictMarginMm) + " 0; }\n";
    css += "td.verdict { font-weight: bold; font-size: " + SizeOf(TextRole::VerdictCell) + "; }\n";
    css += "td.fails { color: " + failure + "; }\n";
    css += ".fault { color: " + failure + "; font-weight: bold; }\n";
    css += "p { margin: " + Mm(html::kParagraphMarginMm) + " 0; }\n";
    css += ".running { display: flex; gap: 4mm; font-size: " + SizeOf(TextRole::Running) + "; border-bottom: " + rule +
           "; padding-bottom: " + Mm(html::kRunningGapMm) + "; }\n";
    css += ".running span { overflow: hidden; white-space: nowrap; text-overflow: ellipsis; }\n";
    css += ".footer { font-size: " + SizeOf(TextRole::Running) + "; color: " + muted + "; border-top: " + rule +
           "; margin-top: " + Mm(html::kFooterMarginMm) + "; padding-top: " + Mm(html::kRunningGapMm) + "; }\n";
    css += ".signatures { page-break-inside: avoid; }\n";
    css += ".signatures th { width: 33%; }\n";
    css += ".signatures td.sign { height: " + Mm(html::kSignatureBoxMm) +
           "; vertical-align: bottom; border: none; border-bottom: " + Mm(html::kRuleMm) + " solid " + ink +
           "; color: " + muted + "; font-size: " + small + "; }\n";
    css += ".signatures td.stamp { height: " + Mm(html::kSignatureBoxMm) + "; vertical-align: top; color: " + muted +
           "; font-size: " + small + "; }\n";
    css += ".ctl { border: " + rule + "; border-radius: 0.5mm; padding: 0 0.3mm; " + mono + "; font-size: " + small +
           "; color: " + muted + "; }\n";
    css += "@media print { .chart { page-break-inside: avoid; } }\n";
    return css;
}

const std::string &Style()
{
    static const std::string style = SheetCss();
    return style;
}

std::string H(std::string_view text)
{
    return XmlEscape(text);
}

// A text from outside exactly as it is: characters that print stand
// HTML-escaped, and each escape of one that does not is marked so that it
// cannot be taken for typed characters. The page stays valid UTF-8.
std::string Shown(const std::vector<ShownPart> &parts)
{
    std::string html;
    for (const ShownPart &part : parts)
        html += part.escape ? "<span class=\"ctl\">" + H(part.text) + "</span>" : H(part.text);
    return html;
}

// An SVG file as an element inside the page: without its XML declaration.
std::string InlineSvg(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    return std::string(start == std::string_view::npos ? svg : svg.substr(start));
}

std::string Cell(const SheetCell &cell)
{
    if (cell.fails)
        return std::string(cell.style == CellStyle::Verdict ? "<td class=\"verdict fails\">" : "<td class=\"fails\">") +
               Shown(cell.parts) + "</td>";
    switch (cell.style) {
    case CellStyle::Value: return "<td class=\"value\">" + Shown(cell.parts) + "</td>";
    case CellStyle::Hash: return "<td class=\"hash\">" + Shown(cell.parts) + "</td>";
    case CellStyle::Caption: return "<td class=\"caption\">" + Shown(cell.parts) + "</td>";
    case CellStyle::Verdict: return "<td class=\"verdict\">" + Shown(cell.parts) + "</td>";
    case CellStyle::Text: break;
    }
    return "<td>" + Shown(cell.parts) + "</td>";
}

void Render(std::string &html, const SheetTable &table)
{
    html += table.meta ? "<table class=\"meta\">\n" : "<table>\n";
    if (!table.shares.empty()) {
        html += "<colgroup>";
        for (const double share : table.shares)
            html += "<col style=\"width:" + DecimalText(share * 100, 1) + "%\"/>";
        html += "</colgroup>\n";
    }
    if (!table.header.empty()) {
        html += "<tr>";
        for (const std::string &title : table.header)
            html += "<th>" + H(title) + "</th>";
        html += "</tr>\n";
    }
    for (const std::vector<SheetCell> &row : table.rows) {
        html += "<tr>";
        for (const SheetCell &cell : row)
            html += Cell(cell);
        html += "</tr>\n";
    }
    html += "</table>\n";
}

void Render(std::string &html, const SheetParagraph &paragraph)
{
    switch (paragraph.style) {
    case ParagraphStyle::Verdict: html += "<p class=\"verdict\">"; break;
    case ParagraphStyle::Fault: html += "<p class=\"fault\">"; break;
    case ParagraphStyle::Plain: html += "<p>"; break;
    }
    html += H(paragraph.text) + "</p>\n";
}

void Render(std::string &html, const SheetFigure &figure)
{
    html += std::string("<div class=\"") + (figure.kind == SheetFigure::Kind::Chart ? "chart" : "drawing") + "\">" +
            InlineSvg(figure.svg) + "</div>\n";
}

// Who drew up and who checked the calculation, each above a line to sign
// on, and the date above the box for the stamp.
void Render(std::string &html, const SheetSignatures &signatures)
{
    html += "<table class=\"signatures\">\n<tr>";
    for (const SheetSignatures::Column &column : signatures.columns)
        html += "<th>" + H(column.caption) + "</th>";
    html += "</tr>\n<tr>";
    for (const SheetSignatures::Column &column : signatures.columns)
        html += "<td>" + Shown(ShownParts(column.text)) + "</td>";
    html += "</tr>\n<tr>";
    for (std::size_t n = 0; n < signatures.columns.size(); ++n)
        html += n + 1 < signatures.columns.size() ? "<td class=\"sign\">" + H(signatures.signCaption) + "</td>"
                                                  : "<td class=\"stamp\">" + H(signatures.stampCaption) + "</td>";
    html += "</tr>\n</table>\n";
}

// The head of a page of sheets, its style with `more` rules.
std::string PageHead(const std::string &title, std::string_view more = {})
{
    return "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + H(title) +
           "</title>\n<style>" + Style() + std::string(more) + "</style>\n</head>\n<body>\n";
}

// A sheet's running header, heading, sections and footer.
void Render(std::string &html, const Sheet &sheet)
{
    html += "<div class=\"running\">";
    for (const RunningEntry &entry : sheet.header)
        html += "<span>" + H(entry.caption) + ": " + Shown(ShownParts(entry.text)) + "</span>";
    html += "</div>\n";
    html += "<h1>" + H(sheet.heading) + "</h1>\n";
    for (const SheetSection &section : sheet.sections) {
        if (!section.title.empty())
            html += (section.newPage ? "<h2 class=\"appendix\">" : "<h2>") + H(section.title) + "</h2>\n";
        for (const SheetItem &item : section.items)
            std::visit([&html](const auto &one) { Render(html, one); }, item);
    }
    html += "<div class=\"footer\">" + H(sheet.footer) + "</div>\n";
}

// Each part of a project's sheet begins a page; the page numbers of
// @page run on through all of them.
constexpr std::string_view kPartStyle = R"(.part + .part { page-break-before: always; }
)";

} // namespace

std::string ReportHtml(const ReportData &data)
{
    const Sheet sheet = BuildSheet(data);
    std::string html = PageHead(sheet.title);
    Render(html, sheet);
    return html + "</body>\n</html>\n";
}

std::string ProjectReportHtml(const ProjectSheet &sheet)
{
    std::string html = PageHead(sheet.cover.title, kPartStyle);
    for (const Sheet *part : sheet.Parts()) {
        html += "<div class=\"part\">\n";
        Render(html, *part);
        html += "</div>\n";
    }
    return html + "</body>\n</html>\n";
}

std::string ProjectReportHtml(const ProjectSheetData &data)
{
    return ProjectReportHtml(BuildProjectSheet(data));
}

std::string ProjectReportHtml(const Project &project, std::span<const CheckRecord> records,
                              const catalogue::Catalogue &known, const std::string &fileName, const std::string &when,
                              const std::optional<std::string> &sha256)
{
    ProjectSheetData data = ProjectSheetDataOf(project, records, known);
    data.fileName = fileName;
    data.when = when;
    data.sha256 = sha256;
    return ProjectReportHtml(data);
}

} // namespace dilatany::views
