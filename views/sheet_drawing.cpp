// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/sheet_drawing.h"

#include "core/number_text.h"
#include "core/utf8.h"
#include "views/czech_number.h"
#include "views/escape.h"
#include "views/route_sketch.h"
#include "views/shapes/shape_views.h"
#include "views/svg_chart.h"

namespace dilatany::views {
namespace {

// The first `count` characters of a valid UTF-8 text, or all of it.
std::string_view Utf8Prefix(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count) {
        std::size_t n = 1;
        if (!DecodeUtf8(text.substr(at), n))
            n = 1;
        at += n;
    }
    return text.substr(0, at);
}

std::string Number(double value)
{
    return DecimalText(value, 2);
}

std::string Points(const std::vector<SketchPoint> &points)
{
    std::string text;
    for (const SketchPoint &p : points) {
        if (!text.empty())
            text += ' ';
        text += Number(p.x);
        text += ',';
        text += Number(p.y);
    }
    return text;
}

} // namespace

std::string_view SheetUnit(const InputField &field)
{
    if (field.scaling == Scaling::AsTyped)
        return field.siUnit;
    std::string_view unit = field.unit;
    if (unit.size() >= 2 && unit.front() == '[' && unit.back() == ']')
        unit = unit.substr(1, unit.size() - 2);
    return unit;
}

std::string ShownValue(std::string_view typed, std::size_t longest)
{
    if (const std::optional<std::string> number = CzechTyped(typed))
        return *number;
    const std::string shown = EscapeText(typed);
    const std::string_view kept = Utf8Prefix(shown, longest);
    if (kept.size() == shown.size())
        return shown;
    return std::string(Utf8Prefix(shown, longest - 1)) + "…";
}

Sketch DimensionedSketch(const CheckRecord &record)
{
    return SketchOfRoute(record, SketchCentreLine(record), ViewOf(record.shape()).sketch);
}

std::string SketchSvg(const Sketch &sketch)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
                      Number(sketch.width) + "mm\" height=\"" + Number(sketch.height) + "mm\" viewBox=\"0 0 " +
                      Number(sketch.width) + " " + Number(sketch.height) + "\">\n";
    for (const SketchPolygon &polygon : sketch.polygons)
        svg += "<polygon points=\"" + Points(polygon.points) + "\" fill=\"" + (polygon.filled ? "#000000" : "#ffffff") +
               "\" stroke=\"#000000\" stroke-width=\"" + (polygon.filled ? "0.1" : "0.35") + "\"/>\n";
    for (const SketchLine &line : sketch.lines)
        svg += "<polyline points=\"" + Points(line.points) + "\" fill=\"none\" stroke=\"" +
               (line.white ? "#ffffff" : "#000000") + "\" stroke-width=\"" + Number(line.width) + "\"/>\n";
    for (const SketchText &text : sketch.texts) {
        const char *anchor = text.anchor == SketchText::Anchor::Start ? "start"
                             : text.anchor == SketchText::Anchor::End ? "end"
                                                                      : "middle";
        svg += "<text x=\"" + Number(text.at.x) + "\" y=\"" + Number(text.at.y) +
               "\" font-family=\"Arial\" font-size=\"" + Number(text.size) + "\" text-anchor=\"" + anchor + "\"";
        svg += '>';
        svg += XmlEscape(text.text);
        svg += "</text>\n";
    }
    return svg + "</svg>\n";
}

} // namespace dilatany::views
