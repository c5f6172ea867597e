// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing kit of the sheet's dimensioned sketches: a pipe with its bends,
// fixed points, dimensions, arrows and texts in millimetres, and what the
// record says of the lengths typed and found. The route's layout
// (views/route_sketch.h) places the parts.
#pragma once

#include "core/check_record.h"
#include "views/czech_number.h"
#include "views/sheet_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dilatany::views::sketch {

inline constexpr double kPipe = 1.3;      // the pipe's outline, mm
inline constexpr double kPipeGap = 0.35;  // its light centre
inline constexpr double kThin = 0.25;     // dimension and extension lines
inline constexpr double kAnchor = 7;      // the side of an anchor's block
inline constexpr double kHatch = 1.4;     // the spacing of its hatching
inline constexpr double kArrow = 2.4;     // an arrowhead's length
inline constexpr double kArrowHalf = 0.8; // and half its width
inline constexpr double kText = 3.2;      // the texts' size

inline SketchPoint Add(SketchPoint a, SketchPoint b, double f = 1)
{
    return {a.x + b.x * f, a.y + b.y * f};
}

inline SketchPoint Unit(SketchPoint from, SketchPoint to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? SketchPoint{dx / length, dy / length} : SketchPoint{1, 0};
}

/// Draws in millimetres; the shapes' own functions below place the parts.
class Builder {
public:
    explicit Builder(const CheckRecord &record) : m_record(&record) {}

    /// The pipe along `line`, its bends already drawn into it: a dark
    /// outline with a light centre, two walls.
    void Pipe(std::vector<SketchPoint> line)
    {
        m_sketch.lines.push_back({line, kPipe, false});
        m_sketch.lines.push_back({std::move(line), kPipeGap, true});
    }

    /// A fixed point: a block across the pipe's end, hatched both ways.
    void Anchor(SketchPoint centre)
    {
        const double x0 = centre.x - kAnchor / 2;
        const double y0 = centre.y - kAnchor / 2;
        const double w = kAnchor;
        m_sketch.polygons.push_back({{{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + w}, {x0, y0 + w}}, false});
        for (double c = -w + kHatch; c < w - 1e-9; c += kHatch) {
            // u - v = c, and u + v = c + w, within the block.
            const double u1 = std::max(0.0, c);
            const double u2 = std::min(w, w + c);
            Thin({{x0 + u1, y0 + u1 - c}, {x0 + u2, y0 + u2 - c}});
            const double s = c + w;
            const double v1 = std::max(0.0, s - w);
            const double v2 = std::min(w, s);
            Thin({{x0 + v1, y0 + s - v1}, {x0 + v2, y0 + s - v2}});
        }
        m_sketch.lines.push_back({{{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + w}, {x0, y0 + w}, {x0, y0}}, 0.35, false});
    }

    /// A horizontal dimension of x1 .. x2 on a feature at `feature`, its line at `at`.
    void DimensionAcross(double x1, double x2, double feature, double at, std::string text)
    {
        const double over = at > feature ? 1.2 : -1.2;
        Thin({{x1, feature + (at > feature ? 1.5 : -1.5)}, {x1, at + over}});
        Thin({{x2, feature + (at > feature ? 1.5 : -1.5)}, {x2, at + over}});
        Thin({{x1, at}, {x2, at}});
        Head({x1, at}, {-1, 0});
        Head({x2, at}, {1, 0});
        Text({(x1 + x2) / 2, at - 1}, std::move(text));
    }

    /// A vertical dimension of y1 .. y2 on a feature at `feature`, its line at
    /// `at`. Its text reads level beside the middle of the line, on the side
    /// away from the feature: turned along a short line it would run past the
    /// extension lines and through the arrowheads.
    void DimensionAlong(double y1, double y2, double feature, double at, std::string text)
    {
        const bool right = at > feature;
        const double over = right ? 1.2 : -1.2;
        Thin({{feature + (right ? 1.5 : -1.5), y1}, {at + over, y1}});
        Thin({{feature + (right ? 1.5 : -1.5), y2}, {at + over, y2}});
        Thin({{at, y1}, {at, y2}});
        Head({at, y1}, {0, -1});
        Head({at, y2}, {0, 1});
        Text({at + (right ? 1.5 : -1.5), (y1 + y2) / 2 + kText * 0.35}, std::move(text),
             right ? SketchText::Anchor::Start : SketchText::Anchor::End);
    }

    /// The dimension of p1 .. p2, its line `distance` away from them towards
    /// `outward` (a unit vector at right angles to p1 .. p2). Level and
    /// upright lengths take the two dimensions above; a slanting one has its
    /// line parallel to the length and its text level beside the line's middle.
    void Dimension(SketchPoint p1, SketchPoint p2, SketchPoint outward, double distance, std::string text)
    {
        constexpr double kLevel = 1e-9;
        if (std::abs(p1.y - p2.y) < kLevel) {
            DimensionAcross(std::min(p1.x, p2.x), std::max(p1.x, p2.x), p1.y,
                            p1.y + (outward.y < 0 ? -distance : distance), std::move(text));
            return;
        }
        if (std::abs(p1.x - p2.x) < kLevel) {
            DimensionAlong(std::min(p1.y, p2.y), std::max(p1.y, p2.y), p1.x,
                           p1.x + (outward.x < 0 ? -distance : distance), std::move(text));
            return;
        }
        const SketchPoint a = Add(p1, outward, distance), b = Add(p2, outward, distance);
        Thin({Add(p1, outward, 1.5), Add(p1, outward, distance + 1.2)});
        Thin({Add(p2, outward, 1.5), Add(p2, outward, distance + 1.2)});
        Thin({a, b});
        Head(a, Unit(b, a));
        Head(b, Unit(a, b));
        const SketchPoint at = Add({(a.x + b.x) / 2, (a.y + b.y) / 2}, outward, 1.5);
        const SketchText::Anchor anchor = outward.x > 0.3    ? SketchText::Anchor::Start
                                          : outward.x < -0.3 ? SketchText::Anchor::End
                                                             : SketchText::Anchor::Middle;
        Text({at.x, at.y + (outward.y > 0.3    ? kText * 0.8
                            : outward.y < -0.3 ? 0
                                               : kText * 0.35)},
             std::move(text), anchor);
    }

    /// An arrow from `from` to `to`, its head at `to`.
    void Arrow(SketchPoint from, SketchPoint to)
    {
        m_sketch.lines.push_back({{from, Add(to, Unit(from, to), -kArrow / 2)}, 0.45, false});
        Head(to, Unit(from, to));
    }

    /// Whether the pipe shortens in service.
    bool Shortens() const { return m_record->shortens; }

    /// A leader from a text to a point of the drawing.
    void Leader(SketchPoint from, SketchPoint to) { Thin({from, to}); }

    /// A break across a pipe running along `along` (a unit vector): the run
    /// is longer than drawn.
    void Break(SketchPoint at, SketchPoint along = {1, 0})
    {
        const SketchPoint across{-along.y, along.x};
        auto point = [&](double u, double v) { return Add(Add(at, along, u), across, v); };
        m_sketch.polygons.push_back({{point(-1, -3), point(1, -3), point(1, 3), point(-1, 3)}, false});
        Thin({point(-0.6, -3.5), point(-1.4, 3.5)});
        Thin({point(1.4, -3.5), point(0.6, 3.5)});
    }

    void Text(SketchPoint at, std::string text, SketchText::Anchor anchor = SketchText::Anchor::Middle)
    {
        m_sketch.texts.push_back({at, std::move(text), kText, anchor});
    }

    /// "L1 = 1 000 mm": the input's symbol, the text typed and its unit.
    std::string Typed(std::string_view key) const
    {
        const InputField *field = FindFieldByKey(m_record->shape(), key);
        if (!field)
            return std::string(key);
        return std::string(field->symbol) + " = " + ShownValue(m_record->texts[field->index]) + " " +
               std::string(SheetUnit(*field));
    }

    /// The pipe's outer diameter and wall.
    std::string PipeSize() const { return Typed("D") + ", " + Typed("s"); }

    /// "ΔL = 57,6 mm": a length the calculation found (in metres), in mm;
    /// nothing where it did not get that far.
    std::optional<std::string> Found(std::string_view key, std::string_view symbol) const
    {
        for (const TraceValue &value : m_record->quantities)
            if (value.key == key && std::isfinite(value.value))
                return std::string(symbol) + " = " + CzechFixed(value.value * 1000, 1) + " mm";
        return std::nullopt;
    }

    /// What is drawn so far.
    const Sketch &Current() const { return m_sketch; }

    Sketch Take(double width, double height)
    {
        m_sketch.width = width;
        m_sketch.height = height;
        return std::move(m_sketch);
    }

    /// Whether the bends are sharp corners: where the calculation took them
    /// so (a radius below half the diameter), or where it did not get that
    /// far, as its bend test takes the typed texts.
    bool SharpCorners() const
    {
        for (const TraceValue &value : m_record->inputsUsed)
            if (value.key == "R")
                return value.value == 0;
        const std::optional<double> r = TypedNumber("R");
        const std::optional<double> d = TypedNumber("D");
        return r && (*r <= 0 || (d && *r < *d / 2));
    }

private:
    std::optional<double> TypedNumber(std::string_view key) const
    {
        const InputField *field = FindFieldByKey(m_record->shape(), key);
        if (!field)
            return std::nullopt;
        const std::string &text = m_record->texts[field->index];
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }

    void Thin(std::vector<SketchPoint> points) { m_sketch.lines.push_back({std::move(points), kThin, false}); }

    void Head(SketchPoint tip, SketchPoint direction)
    {
        const SketchPoint normal{-direction.y, direction.x};
        const SketchPoint back = Add(tip, direction, -kArrow);
        m_sketch.polygons.push_back({{tip, Add(back, normal, kArrowHalf), Add(back, normal, -kArrowHalf)}, true});
    }

    const CheckRecord *m_record;
    Sketch m_sketch;
};

} // namespace dilatany::views::sketch
