// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/report.h"

#include "core/number_text.h"
#include "views/svg_chart.h"

namespace dilatany::views {
namespace {

constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 12mm 15mm; @bottom-right { content: "Strana " counter(page) " z " counter(pages); font: 8pt Arial, sans-serif; } }
body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; margin: 0 auto; max-width: 180mm; }
h1 { font-size: 14pt; margin: 2mm 0 2mm 0; }
h2 { font-size: 10.5pt; margin: 3mm 0 1.5mm 0; border-bottom: 0.3mm solid #000; page-break-after: avoid; }
h2.appendix { page-break-before: always; }
table { border-collapse: collapse; width: 100%; table-layout: auto; }
tr { page-break-inside: avoid; }
th, td { border: 0.2mm solid #888; padding: 0.6mm 1.5mm; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th { background: #eee; }
td.value { text-align: right; font-family: "Courier New", monospace; overflow-wrap: break-word; }
td.caption { font-weight: bold; }
.meta td { border: none; padding: 0.5mm 2mm 0.5mm 0; }
.hash { font-family: "Courier New", monospace; font-size: 8.5pt; word-break: break-all; }
.drawing svg { width: 100%; height: auto; }
.chart svg { width: 100%; height: auto; max-height: 110mm; }
p.verdict { color: #ff0000; font-weight: bold; font-size: 12pt; margin: 1.5mm 0; }
td.verdict { font-weight: bold; font-size: 10pt; }
td.fails { color: #ff0000; }
.fault { color: #ff0000; font-weight: bold; }
p { margin: 1mm 0; }
.running { display: flex; gap: 4mm; font-size: 8pt; border-bottom: 0.2mm solid #888; padding-bottom: 1mm; }
.running span { overflow: hidden; white-space: nowrap; text-overflow: ellipsis; }
.footer { font-size: 8pt; color: #555; border-top: 0.2mm solid #888; margin-top: 4mm; padding-top: 1mm; }
.signatures { page-break-inside: avoid; }
.signatures th { width: 33%; }
.signatures td.sign { height: 14mm; vertical-align: bottom; border: none; border-bottom: 0.2mm solid #000; color: #555; font-size: 8pt; }
.signatures td.stamp { height: 14mm; vertical-align: top; color: #555; font-size: 8pt; }
.ctl { border: 0.2mm solid #888; border-radius: 0.5mm; padding: 0 0.3mm; font-family: "Courier New", monospace; font-size: 8pt; color: #555; }
@media print { .chart { page-break-inside: avoid; } }
)";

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
           "</title>\n<style>" + std::string(kStyle) + std::string(more) + "</style>\n</head>\n<body>\n";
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
