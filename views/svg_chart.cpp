// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/svg_chart.h"

#include "core/number_text.h"
#include "views/chart_style.h"

#include <charconv>

namespace dilatany::views {
namespace {

using chart::Anchor;
namespace style = chart_style;

// Coordinates to a hundredth of a user unit.
std::string Num(double v)
{
    return DecimalText(v, 2);
}

// The legend's round coordinates as they are ("95", "30").
std::string Short(double v)
{
    return ShortestText(v);
}

std::string Colour(std::uint32_t rgb)
{
    char buf[8];
    const auto written = std::to_chars(buf, buf + sizeof buf, rgb & 0xffffff, 16);
    const std::string digits(buf, written.ptr);
    std::string colour(7 - digits.size(), '0');
    colour.front() = '#';
    return colour + digits;
}

template <std::size_t N>
std::string Dash(const double (&dash)[N])
{
    std::string text = " stroke-dasharray=\"";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            text += ',';
        text += Short(dash[i]);
    }
    text += '"';
    return text;
}

const char *AnchorName(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Start: return "start";
    case Anchor::Middle: return "middle";
    case Anchor::End: return "end";
    }
    return "start";
}

std::string Polyline(const std::string &id, std::uint32_t colour, double width, const std::string &dash,
                     const std::vector<chart::Point> &points)
{
    std::string svg = "<polyline id=\"" + id + "\" fill=\"none\" stroke=\"" + Colour(colour) + "\" stroke-width=\"" +
                      Short(width) + "\"" + dash + " points=\"";
    for (std::size_t n = 0; n < points.size(); ++n) {
        if (n)
            svg += ' ';
        svg += Num(points[n].x) + "," + Num(points[n].y);
    }
    return svg + "\"/>\n";
}

} // namespace

std::string XmlEscape(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ChartSvg(const chart::Layout &layout)
{
    const chart::Box &page = layout.picture, &plot = layout.plot;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"180mm\" height=\"110mm\" viewBox=\"0 0 " +
           Num(page.width) + " " + Num(page.height) + "\" font-family=\"Arial, Helvetica, sans-serif\">\n";
    svg += "<title>" + XmlEscape(layout.title) + "</title>\n";
    svg += "<rect x=\"" + Short(page.x) + "\" y=\"" + Short(page.y) + "\" width=\"" + Num(page.width) + "\" height=\"" +
           Num(page.height) + "\" fill=\"" + Colour(style::kBackground) + "\" stroke=\"none\"/>\n";

    int run = 0;
    for (const chart::Box &box : layout.passing)
        svg += "<rect id=\"pass-" + std::to_string(++run) + "\" x=\"" + Num(box.x) + "\" y=\"" + Num(box.y) +
               "\" width=\"" + Num(box.width) + "\" height=\"" + Num(box.height) + "\" fill=\"" +
               Colour(style::Colour(chart::Ink::Passing)) + "\" stroke=\"none\"/>\n";

    svg += "<g id=\"ticks\" font-size=\"" + Short(style::FontSize(chart::TextRole::Tick)) + "\" fill=\"" +
           Colour(style::kInk) + "\">\n";
    for (const auto *ticks : {&layout.xTicks, &layout.yTicks})
        for (const chart::TickMark &tick : *ticks) {
            svg += "<line x1=\"" + Num(tick.line.from.x) + "\" y1=\"" + Num(tick.line.from.y) + "\" x2=\"" +
                   Num(tick.line.to.x) + "\" y2=\"" + Num(tick.line.to.y) + "\" stroke=\"" + Colour(style::kGrid) +
                   "\" stroke-width=\"" + Short(style::kGridWidth) + "\"/>\n";
            svg += "<text x=\"" + Num(tick.label.at.x) + "\" y=\"" + Num(tick.label.at.y) + "\" text-anchor=\"" +
                   AnchorName(tick.label.anchor) + "\">" + XmlEscape(tick.label.text) + "</text>\n";
        }
    svg += "</g>\n";
    svg += "<rect x=\"" + Num(plot.x) + "\" y=\"" + Num(plot.y) + "\" width=\"" + Num(plot.width) + "\" height=\"" +
           Num(plot.height) + "\" fill=\"none\" stroke=\"" + Colour(style::kInk) + "\" stroke-width=\"" +
           Short(style::kFrameWidth) + "\"/>\n";

    // Each series broken where a value faulted: "stress", "stress-2", ….
    auto series = [&](const std::string &id, std::uint32_t colour, double width, const std::string &dash,
                      const std::vector<std::vector<chart::Point>> &lines) {
        int part = 0;
        for (const std::vector<chart::Point> &points : lines) {
            if (points.empty())
                continue;
            ++part;
            std::string partId = id;
            if (part > 1)
                partId.append("-").append(std::to_string(part));
            svg += Polyline(partId, colour, width, dash, points);
        }
    };
    series("allowable", style::Colour(chart::Ink::Allowable), style::kSeriesWidth, Dash(style::kAllowableDash),
           layout.allowable);
    // The governing stress under the two answers' own curves, heavier.
    series("governing", style::Colour(layout.governing.ink), style::LineWidth(layout.governing.heavy), "",
           layout.governing.lines);
    series("stress", style::Colour(layout.stress.ink), style::LineWidth(layout.stress.heavy), "", layout.stress.lines);
    series("beam", style::Colour(layout.beam.ink), style::LineWidth(layout.beam.heavy), "", layout.beam.lines);
    if (!layout.clipMarks.empty()) {
        svg += "<g id=\"clipped\" fill=\"none\" stroke-width=\"" + Short(style::kFrameWidth) + "\">\n";
        for (const chart::Layout::ClipMark &mark : layout.clipMarks) {
            svg += "<path stroke=\"" + Colour(style::Colour(mark.ink)) + "\" d=\"";
            for (const chart::Line &stroke : mark.strokes) {
                svg += 'M';
                svg += Num(stroke.from.x);
                svg += ',';
                svg += Num(stroke.from.y);
                svg += " L";
                svg += Num(stroke.to.x);
                svg += ',';
                svg += Num(stroke.to.y);
                if (&stroke != &mark.strokes.back())
                    svg += ' ';
            }
            svg += "\"/>\n";
        }
        svg += "</g>\n";
        const chart::Text &note = *layout.clipNote;
        svg += "<text x=\"" + Num(note.at.x) + "\" y=\"" + Num(note.at.y) + "\" font-size=\"" +
               Short(style::FontSize(note.role)) + "\" text-anchor=\"" + AnchorName(note.anchor) + "\">" +
               XmlEscape(note.text) + "</text>\n";
    }

    if (layout.current) {
        const chart::Line &line = layout.current->line;
        const chart::Text &note = layout.current->note;
        svg += "<line id=\"current\" x1=\"" + Num(line.from.x) + "\" y1=\"" + Num(line.from.y) + "\" x2=\"" +
               Num(line.to.x) + "\" y2=\"" + Num(line.to.y) + "\" stroke=\"" + Colour(style::kInk) +
               "\" stroke-width=\"" + Short(style::kFrameWidth) + "\"" + Dash(style::kCurrentDash) + "/>\n";
        svg += "<text x=\"" + Num(note.at.x) + "\" y=\"" + Num(note.at.y) + "\" font-size=\"" +
               Short(style::FontSize(note.role)) + "\">" + XmlEscape(note.text) + "</text>\n";
    }

    if (layout.armMinimum) {
        const chart::Line &line = layout.armMinimum->line;
        const chart::Text &note = layout.armMinimum->note;
        svg += "<line id=\"armMinimum\" x1=\"" + Num(line.from.x) + "\" y1=\"" + Num(line.from.y) + "\" x2=\"" +
               Num(line.to.x) + "\" y2=\"" + Num(line.to.y) + "\" stroke=\"" + Colour(style::kInk) +
               "\" stroke-width=\"" + Short(style::kFrameWidth) + "\"/>\n";
        svg += "<text x=\"" + Num(note.at.x) + "\" y=\"" + Num(note.at.y) + "\" font-size=\"" +
               Short(style::FontSize(note.role)) + "\">" + XmlEscape(note.text) + "</text>\n";
    }

    const chart::Text &xTitle = layout.xTitle, &yTitle = layout.yTitle;
    svg += "<text x=\"" + Num(xTitle.at.x) + "\" y=\"" + Num(xTitle.at.y) + "\" font-size=\"" +
           Short(style::FontSize(xTitle.role)) + "\" text-anchor=\"" + AnchorName(xTitle.anchor) + "\">" +
           XmlEscape(xTitle.text) + "</text>\n";
    svg += "<text x=\"" + Short(yTitle.at.x) + "\" y=\"" + Num(yTitle.at.y) + "\" font-size=\"" +
           Short(style::FontSize(yTitle.role)) + "\" text-anchor=\"" + AnchorName(yTitle.anchor) +
           "\" transform=\"rotate(" + Short(yTitle.rotation) + " " + Short(yTitle.at.x) + " " + Num(yTitle.at.y) +
           ")\">" + XmlEscape(yTitle.text) + "</text>\n";

    svg += "<g id=\"legend\" font-size=\"" + Short(style::FontSize(chart::TextRole::Note)) + "\">\n";
    for (const chart::LegendEntry &entry : layout.legend) {
        if (entry.line)
            svg += "<line x1=\"" + Short(entry.line->from.x) + "\" y1=\"" + Short(entry.line->from.y) + "\" x2=\"" +
                   Short(entry.line->to.x) + "\" y2=\"" + Short(entry.line->to.y) + "\" stroke=\"" +
                   Colour(style::Colour(entry.ink)) + "\" stroke-width=\"" + Short(style::LineWidth(entry.heavy)) +
                   "\"" + (entry.dashed ? Dash(style::kAllowableDash) : "") + "/>";
        if (entry.swatch)
            svg += "<rect x=\"" + Short(entry.swatch->x) + "\" y=\"" + Short(entry.swatch->y) + "\" width=\"" +
                   Short(entry.swatch->width) + "\" height=\"" + Short(entry.swatch->height) + "\" fill=\"" +
                   Colour(style::Colour(entry.ink)) + "\" stroke=\"none\"/>";
        svg += "<text x=\"" + Short(entry.text.at.x) + "\" y=\"" + Short(entry.text.at.y) + "\">" +
               XmlEscape(entry.text.text) + "</text>\n";
    }
    svg += "</g>\n";
    svg += "</svg>\n";
    return svg;
}

std::string SweepChartSvg(const chart::SweepChart &chart)
{
    return ChartSvg(chart::LayoutChart(chart));
}

} // namespace dilatany::views
