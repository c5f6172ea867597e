// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/route_sketch.h"

#include "core/shapes/shape_list.h"
#include "views/sketch_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace dilatany::views {
namespace {

using sketch::Add;
using sketch::Builder;
using sketch::Unit;

constexpr double kWidth = 180;       // the sketch's width, mm
constexpr double kRadius = 5;        // a bend's drawn radius, mm
constexpr double kShortest = 10;     // a run's least drawn length, mm
constexpr double kLeastShare = 0.25; // of the longest run the same way
constexpr double kBeyondBreak = 22;  // the run past a break to its fixed point, mm
constexpr double kDimension = 7;     // a run's dimension line from the run, mm
constexpr double kBetween = 13;      // the fixed points' dimension line from them, mm
constexpr double kArrowSide = 5;     // a movement arrow from its run, mm
constexpr double kArrowLength = 16;  // and its longest length, mm
constexpr double kArrowClear = 9;    // from the end of its run at a bend, mm
constexpr double kArrowNearB = 12;   // the one along the run at B from B, mm
constexpr double kTextGap = 2;       // between an arrow and its text, mm
constexpr double kMargin = 1;        // what the sketch keeps clear at its edges, mm

/// One piece of the route as the sketch needs it: a run's length (its
/// magnitude, in m) or a bend's side and angle.
struct Step {
    bool bend = false;
    double length = 0;
    Side side = Side::Left;
    double angle = 0;
};

/// A direction in the frame of the layout, y upwards.
struct Direction {
    double x = 1;
    double y = 0;
};

// Turns `h` by `angle` to `side`, with the exact values of the right angles
// so that the runs of a rectangular route stay level and upright.
Direction Turned(Direction h, double angle, Side side)
{
    double c = std::cos(angle), s = std::sin(angle);
    if (angle == std::numbers::pi / 2)
        c = 0, s = 1;
    else if (angle == std::numbers::pi)
        c = -1, s = 0;
    if (side == Side::Right)
        s = -s;
    return {h.x * c - h.y * s, h.x * s + h.y * c};
}

// The steps of the route, and the heading it starts with.
std::vector<Step> StepsOf(const Route &route, Direction &heading)
{
    std::vector<Step> steps;
    bool headingFound = false;
    for (const RoutePiece &piece : route.Pieces()) {
        if (piece.bend) {
            // The centre lies on the side turned to: −u from the start.
            const double cross = piece.v.x * -piece.u.y - piece.v.y * -piece.u.x;
            steps.push_back({true, 0, cross > 0 ? Side::Left : Side::Right, piece.angle});
            if (!headingFound)
                heading = {piece.v.x, piece.v.y};
            headingFound = true;
        } else {
            if (!headingFound && piece.length != 0) {
                heading = {(piece.end.x - piece.start.x) / piece.length, (piece.end.y - piece.start.y) / piece.length};
                headingFound = true;
            }
            steps.push_back({false, std::abs(piece.length), Side::Left, 0});
        }
    }
    return steps;
}

/// A run as drawn: the part its dimension spans (without the stretch past a
/// break to its fixed point) and its direction in the sketch.
struct DrawnRun {
    SketchPoint start, end;
    SketchPoint direction;
};

/// A bend as drawn: where its outer side points, and the point there.
struct DrawnBend {
    SketchPoint middle;
    SketchPoint outward;
};

struct Layout {
    std::vector<SketchPoint> pipe;
    std::vector<DrawnRun> runs;
    std::vector<DrawnBend> bends;
    double left = 0, top = 0, right = 0, bottom = 0;

    SketchPoint A() const { return pipe.front(); }
    SketchPoint B() const { return pipe.back(); }
    SketchPoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// The route laid out from (0, 0): each run its share of the scale of the way
// it runs, at least kShortest and what it carries needs; y downwards as the
// sketch draws.
Layout LayOut(const std::vector<Step> &steps, const std::vector<double> &shares, const std::vector<double> &needs,
              double scaleX, double scaleY, double radius, bool breaks, bool mirrored)
{
    Layout layout;
    Direction h;
    double x = 0, y = 0; // y upwards
    auto sketchPoint = [](double px, double py) { return SketchPoint{px, -py}; };
    layout.pipe.push_back(sketchPoint(x, y));
    std::size_t firstRun = steps.size(), lastRun = steps.size();
    for (std::size_t n = 0; n < steps.size(); ++n)
        if (!steps[n].bend) {
            firstRun = std::min(firstRun, n);
            lastRun = n;
        }
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const Step &step = steps[n];
        if (step.bend) {
            const Side side = mirrored ? (step.side == Side::Left ? Side::Right : Side::Left) : step.side;
            const double sign = side == Side::Left ? 1 : -1;
            const double cx = x - sign * h.y * radius, cy = y + sign * h.x * radius;
            const Direction from{x - cx, y - cy};
            const int parts =
                radius > 0 ? std::max(2, static_cast<int>(std::ceil(step.angle / (std::numbers::pi / 24)))) : 1;
            for (int part = 1; part <= parts; ++part) {
                const Direction at = Turned(from, step.angle * part / parts, side);
                // A sharp corner is the point where the run before it ends.
                if (radius > 0)
                    layout.pipe.push_back(sketchPoint(cx + at.x, cy + at.y));
                if (part == parts)
                    x = cx + at.x, y = cy + at.y;
            }
            const Direction middle = Turned(from, step.angle / 2, side);
            const Direction after = Turned(h, step.angle, side);
            if (radius > 0)
                layout.bends.push_back({sketchPoint(cx + middle.x, cy + middle.y),
                                        Unit(sketchPoint(cx, cy), sketchPoint(cx + middle.x, cy + middle.y))});
            else
                layout.bends.push_back({sketchPoint(x, y), Unit({after.x, -after.y}, {h.x, -h.y})});
            h = after;
            continue;
        }
        const double scale = scaleX * std::abs(h.x) + scaleY * std::abs(h.y);
        const double length = std::max({kShortest, needs[n], shares[n] * scale});
        const double before = breaks && n == firstRun ? kBeyondBreak : 0;
        const double after = breaks && n == lastRun ? kBeyondBreak : 0;
        const SketchPoint start = sketchPoint(x + h.x * before, y + h.y * before);
        x += h.x * (before + length);
        y += h.y * (before + length);
        const SketchPoint end = sketchPoint(x, y);
        x += h.x * after;
        y += h.y * after;
        layout.runs.push_back({start, end, {h.x, -h.y}});
        layout.pipe.push_back(sketchPoint(x, y));
    }
    layout.left = layout.right = layout.pipe.front().x;
    layout.top = layout.bottom = layout.pipe.front().y;
    for (const SketchPoint &p : layout.pipe) {
        layout.left = std::min(layout.left, p.x);
        layout.right = std::max(layout.right, p.x);
        layout.top = std::min(layout.top, p.y);
        layout.bottom = std::max(layout.bottom, p.y);
    }
    return layout;
}

void Shift(Layout &layout, double dx, double dy)
{
    auto move = [&](SketchPoint &p) { p = {p.x + dx, p.y + dy}; };
    for (SketchPoint &p : layout.pipe)
        move(p);
    for (DrawnRun &run : layout.runs)
        move(run.start), move(run.end);
    for (DrawnBend &bend : layout.bends)
        move(bend.middle);
    layout.left += dx, layout.right += dx, layout.top += dy, layout.bottom += dy;
}

double Dot(SketchPoint a, SketchPoint b)
{
    return a.x * b.x + a.y * b.y;
}

SketchPoint Middle(SketchPoint a, SketchPoint b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The normal of `direction` on the side of `towards` from `at`; where
// `towards` lies on neither side, the one to the right of an upright run or
// above a level one (so that its dimension goes to the left or below).
SketchPoint SideOf(SketchPoint direction, SketchPoint at, SketchPoint towards)
{
    const SketchPoint normal{-direction.y, direction.x};
    const double side = Dot(normal, {towards.x - at.x, towards.y - at.y});
    if (std::abs(side) > 1e-6)
        return side > 0 ? normal : SketchPoint{-normal.x, -normal.y};
    const bool upright = std::abs(direction.y) > std::abs(direction.x);
    const bool flip = upright ? normal.x < 0 : normal.y > 0;
    return flip ? SketchPoint{-normal.x, -normal.y} : normal;
}

SketchPoint Opposite(SketchPoint p)
{
    return {-p.x, -p.y};
}

// The length of a text in characters.
std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return count;
}

// A text's length on the sketch, taken generously.
double TextLength(std::string_view text, double size = sketch::kText)
{
    return 0.6 * size * static_cast<double>(Characters(text));
}

// A text's box: from its baseline up by its size, down by its descent.
struct Box {
    double x0, y0, x1, y1;
    bool Holds(SketchPoint p, double margin) const
    {
        return p.x > x0 - margin && p.x < x1 + margin && p.y > y0 - margin && p.y < y1 + margin;
    }
};

Box BoxOf(const SketchText &text)
{
    const double length = TextLength(text.text, text.size);
    const double x0 = text.anchor == SketchText::Anchor::Start ? text.at.x
                      : text.anchor == SketchText::Anchor::End ? text.at.x - length
                                                               : text.at.x - length / 2;
    return {x0, text.at.y - text.size * 0.8, x0 + length, text.at.y + text.size * 0.25};
}

/// How far the sketch's lines and texts reach, a text taken as 0.6 of its
/// size a character wide.
struct Reach {
    double left = kWidth, top = 1e9, right = 0, bottom = 0;
    void Take(double x0, double y0, double x1, double y1)
    {
        left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1), bottom = std::max(bottom, y1);
    }
};

Reach ReachOf(const Sketch &sketch)
{
    Reach reach;
    for (const SketchLine &line : sketch.lines)
        for (const SketchPoint &p : line.points)
            reach.Take(p.x - line.width / 2, p.y - line.width / 2, p.x + line.width / 2, p.y + line.width / 2);
    for (const SketchPolygon &polygon : sketch.polygons)
        for (const SketchPoint &p : polygon.points)
            reach.Take(p.x, p.y, p.x, p.y);
    for (const SketchText &text : sketch.texts) {
        const Box box = BoxOf(text);
        reach.Take(box.x0, box.y0, box.x1, box.y1);
    }
    return reach;
}

// Whether a line passes through a box.
bool Crosses(const SketchLine &line, const Box &box)
{
    for (std::size_t n = 1; n < line.points.size(); ++n)
        for (int step = 0; step <= 20; ++step) {
            const double t = step / 20.0;
            const SketchPoint p =
                Add(line.points[n - 1],
                    {line.points[n].x - line.points[n - 1].x, line.points[n].y - line.points[n - 1].y}, t);
            if (box.Holds(p, line.width / 2))
                return true;
        }
    return false;
}

// How many of what was drawn before (the first `lines` lines and `texts`
// texts) the parts drawn after cross: a new text over an old line or text,
// a new line through an old text.
int Crossings(const Sketch &sketch, std::size_t lines, std::size_t texts)
{
    int count = 0;
    for (std::size_t t = texts; t < sketch.texts.size(); ++t) {
        const Box box = BoxOf(sketch.texts[t]);
        for (std::size_t l = 0; l < lines; ++l)
            count += Crosses(sketch.lines[l], box);
        for (std::size_t o = 0; o < texts; ++o) {
            const Box other = BoxOf(sketch.texts[o]);
            count += box.x0 < other.x1 && other.x0 < box.x1 && box.y0 < other.y1 && other.y0 < box.y1;
        }
    }
    for (std::size_t l = lines; l < sketch.lines.size(); ++l)
        for (std::size_t o = 0; o < texts; ++o)
            count += Crosses(sketch.lines[l], BoxOf(sketch.texts[o]));
    return count;
}

// A text beside an arrow p .. q along a run going `along`, its inner side
// `inward`: beyond the level arrow's end towards `towards` (a direction
// along the run), beside the upright arrow's middle on the inner side.
void ArrowText(Builder &b, SketchPoint p, SketchPoint q, SketchPoint along, SketchPoint inward, SketchPoint towards,
               std::string text)
{
    if (std::abs(along.x) >= std::abs(along.y)) {
        if (towards.x < 0) {
            const SketchPoint left = p.x < q.x ? p : q;
            b.Text({left.x - kTextGap, left.y + 1.2}, std::move(text), SketchText::Anchor::End);
        } else {
            const SketchPoint right = p.x < q.x ? q : p;
            b.Text({right.x + kTextGap, right.y + 1.2}, std::move(text), SketchText::Anchor::Start);
        }
        return;
    }
    const SketchPoint middle = Middle(p, q);
    b.Text({middle.x + (inward.x < 0 ? -kTextGap : kTextGap), middle.y + 1.1}, std::move(text),
           inward.x < 0 ? SketchText::Anchor::End : SketchText::Anchor::Start);
}

// An arrow between p and q pointing as `sign` says along p → q.
void SignedArrow(Builder &b, SketchPoint p, SketchPoint q, double sign)
{
    if (sign > 0)
        b.Arrow(p, q);
    else if (sign < 0)
        b.Arrow(q, p);
}

Sketch Draw(const CheckRecord &record, const Layout &layout, const std::vector<Step> &steps, SketchPoint free,
            const SketchPlan &plan)
{
    Builder b(record);
    b.Pipe(layout.pipe);
    b.Anchor(layout.A());
    b.Anchor(layout.B());
    const SketchPoint centre = layout.Centre();
    const DrawnRun &first = layout.runs.front();
    const DrawnRun &last = layout.runs.back();
    if (plan.breaks) {
        b.Break(Add(layout.A(), first.direction, kBeyondBreak / 2), first.direction);
        b.Break(Add(layout.B(), last.direction, -kBeyondBreak / 2), last.direction);
    }

    // The length changes: arrows as the free displacement of B relative to A.
    for (const SketchMovement &movement : plan.movements) {
        const std::optional<std::string> found = b.Found(movement.key, movement.symbol);
        if (!found)
            continue;
        const SketchPoint inA = SideOf(first.direction, Middle(first.start, first.end), centre);
        const SketchPoint inB = SideOf(last.direction, Middle(last.start, last.end), centre);
        const double lengthA = std::hypot(first.end.x - first.start.x, first.end.y - first.start.y);
        const double lengthB = std::hypot(last.end.x - last.start.x, last.end.y - last.start.y);
        const double arrowA = std::min(kArrowLength, 0.6 * lengthA), arrowB = std::min(kArrowLength, 0.6 * lengthB);
        // On the run at A, short of its bend: from A inwards where B moves along it.
        const SketchPoint a1 = Add(Add(first.end, first.direction, -kArrowClear - arrowA), inA, kArrowSide);
        const SketchPoint a2 = Add(Add(first.end, first.direction, -kArrowClear), inA, kArrowSide);
        // On the run at B, past its bend: from B inwards where B moves along it.
        const SketchPoint b1 = Add(Add(last.start, last.direction, kArrowClear), inB, kArrowSide);
        const SketchPoint b2 = Add(Add(last.start, last.direction, kArrowClear + arrowB), inB, kArrowSide);
        switch (movement.arrows) {
        case SketchArrows::FromBothEnds: {
            SignedArrow(b, a1, a2, Dot(free, first.direction));
            SignedArrow(b, b2, b1, Dot(free, last.direction));
            const SketchPoint between = Middle(a2, b1);
            b.Text(Add(between, inA, 5), *found);
            const std::string_view note = b.Shortens() ? movement.away : movement.towards;
            if (!note.empty())
                b.Text(Add(between, inA, 1), std::string(note));
            break;
        }
        case SketchArrows::FromA:
            SignedArrow(b, a1, a2, Dot(free, first.direction));
            ArrowText(b, a1, a2, first.direction, inA, Opposite(first.direction), *found);
            break;
        case SketchArrows::FromB:
            SignedArrow(b, b2, b1, Dot(free, last.direction));
            ArrowText(b, b1, b2, last.direction, inB, last.direction, *found);
            break;
        case SketchArrows::AlongAtB: {
            const SketchPoint p = Add(Add(layout.B(), last.direction, -kArrowNearB - arrowB), inB, kArrowSide);
            const SketchPoint q = Add(Add(layout.B(), last.direction, -kArrowNearB), inB, kArrowSide);
            SignedArrow(b, p, q, Dot(free, last.direction));
            ArrowText(b, p, q, last.direction, inB, Opposite(last.direction), *found);
            break;
        }
        case SketchArrows::AcrossAtB: {
            const SketchPoint at = Add(layout.B(), last.direction, -6);
            const SketchPoint near = Add(at, inB, kArrowSide + 4), far = Add(at, inB, kArrowSide + 14);
            SignedArrow(b, near, far, Dot(free, inB));
            const SketchPoint middle = Middle(near, far);
            const bool leftwards = last.direction.x > 0;
            b.Text({middle.x + (leftwards ? -kTextGap : kTextGap), middle.y + 1.1}, *found,
                   leftwards ? SketchText::Anchor::End : SketchText::Anchor::Start);
            break;
        }
        }
    }

    // Each tagged run's dimension, on the side where it crosses less of what
    // is drawn, else away from the middle of the sketch.
    auto dimension = [&](SketchPoint p1, SketchPoint p2, SketchPoint away, double distance, std::string text) {
        const Sketch &before = b.Current();
        const std::size_t lines = before.lines.size(), texts = before.texts.size();
        Builder there = b, here = b;
        there.Dimension(p1, p2, away, distance, text);
        here.Dimension(p1, p2, Opposite(away), distance, text);
        b = Crossings(here.Current(), lines, texts) < Crossings(there.Current(), lines, texts) ? std::move(here)
                                                                                               : std::move(there);
    };
    std::size_t runIndex = 0;
    for (std::size_t n = 0; n < steps.size(); ++n) {
        if (steps[n].bend)
            continue;
        const DrawnRun &run = layout.runs[runIndex++];
        const std::string_view key = runIndex <= plan.runs.size() ? plan.runs[runIndex - 1] : std::string_view{};
        if (key.empty())
            continue;
        const SketchPoint outward = Opposite(SideOf(run.direction, Middle(run.start, run.end), centre));
        dimension(run.start, run.end, outward, kDimension, b.Typed(key));
    }
    if (!plan.between.empty()) {
        const SketchPoint chord = Unit(layout.A(), layout.B());
        const SketchPoint outward = Opposite(SideOf(chord, Middle(layout.A(), layout.B()), centre));
        dimension(layout.A(), layout.B(), outward, kBetween, b.Typed(plan.between));
    }

    // The named bend's radius, on its outer side.
    if (plan.namedBend < layout.bends.size()) {
        const DrawnBend &bend = layout.bends[plan.namedBend];
        const SketchPoint end = Add(bend.middle, bend.outward, 6);
        b.Leader(end, Add(bend.middle, bend.outward, 0.9));
        b.Text({end.x + (bend.outward.x < 0 ? -0.5 : 0.5), end.y + (bend.outward.y > 0 ? 2.6 : -0.5)}, b.Typed("R"),
               bend.outward.x < 0 ? SketchText::Anchor::End : SketchText::Anchor::Start);
    }

    // The pipe's size in the corner the route leaves free beside A.
    const bool aLow = layout.A().y >= centre.y;
    b.Text({std::max(kMargin, layout.left - 3.5), aLow ? layout.top - 5 : layout.bottom + 4.5}, b.PipeSize(),
           SketchText::Anchor::Start);

    // The fixed points' names, beyond their blocks from their runs.
    auto name = [&](SketchPoint at, SketchPoint away, std::string_view text) {
        if (text.empty())
            return;
        const SketchPoint p = Add(at, away, 5);
        b.Text({p.x, p.y + 1.1}, std::string(text),
               away.x > 0.5    ? SketchText::Anchor::Start
               : away.x < -0.5 ? SketchText::Anchor::End
                               : SketchText::Anchor::Middle);
    };
    name(layout.A(), Opposite(first.direction), plan.fixedPoints[0]);
    name(layout.B(), last.direction, plan.fixedPoints[1]);

    return b.Take(kWidth, plan.height);
}

} // namespace

Sketch SketchOfRoute(const CheckRecord &record, const BeamLine &line, const SketchPlan &plan)
{
    Direction heading;
    const std::vector<Step> steps = StepsOf(line.route, heading);
    if (std::none_of(steps.begin(), steps.end(), [](const Step &s) { return !s.bend; }))
        return Builder(record).Take(kWidth, plan.height);

    // The free displacement in the sketch's frame: turned so that the route
    // sets out to the right, mirrored where asked, y downwards.
    const RoutePoint moved = line.freePerStrain;
    SketchPoint free{moved.x * heading.x + moved.y * heading.y, -moved.x * heading.y + moved.y * heading.x};
    if (!plan.mirrored)
        free.y = -free.y;

    // Compressed proportions: each run by the square root of its length,
    // against the longest run the same way, and no less than kLeastShare of it.
    std::vector<double> shares(steps.size(), 0);
    std::vector<bool> level(steps.size(), true);
    {
        Direction h;
        double longestLevel = 0, longestUpright = 0;
        for (std::size_t n = 0; n < steps.size(); ++n) {
            if (steps[n].bend) {
                h = Turned(h, steps[n].angle, steps[n].side);
                continue;
            }
            level[n] = std::abs(h.x) >= std::abs(h.y);
            shares[n] = std::sqrt(steps[n].length);
            (level[n] ? longestLevel : longestUpright) = std::max(level[n] ? longestLevel : longestUpright, shares[n]);
        }
        for (std::size_t n = 0; n < steps.size(); ++n) {
            const double longest = level[n] ? longestLevel : longestUpright;
            shares[n] = longest > 0 ? std::max(kLeastShare, shares[n] / longest) : 1;
        }
    }

    // The runs at the fixed points carry the movement arrows and, along a
    // level run, their texts: they are drawn long enough for them.
    Builder probe(record);
    const double radius = probe.SharpCorners() ? 0 : kRadius;
    std::vector<double> needs(steps.size(), 0);
    {
        std::size_t firstRun = steps.size(), lastRun = 0;
        for (std::size_t n = 0; n < steps.size(); ++n)
            if (!steps[n].bend)
                firstRun = std::min(firstRun, n), lastRun = n;
        for (const SketchMovement &movement : plan.movements) {
            const std::optional<std::string> found = probe.Found(movement.key, movement.symbol);
            if (!found)
                continue;
            const double text = TextLength(*found) + kTextGap;
            auto need = [&](std::size_t run, double along, bool textAlong) {
                needs[run] = std::max(needs[run], along + (textAlong && level[run] ? text : 0));
            };
            switch (movement.arrows) {
            case SketchArrows::FromBothEnds:
                need(firstRun, kArrowClear + kArrowLength, false);
                need(lastRun, kArrowClear + kArrowLength, false);
                break;
            case SketchArrows::FromA: need(firstRun, kArrowClear + kArrowLength, true); break;
            case SketchArrows::FromB: need(lastRun, kArrowClear + kArrowLength, true); break;
            case SketchArrows::AlongAtB: need(lastRun, kArrowNearB + kArrowLength, true); break;
            case SketchArrows::AcrossAtB: need(lastRun, 6 + kTextGap + text, false); break;
            }
        }
    }
    // The route fills the box left for it; what the texts and dimensions
    // need beyond it shrinks the box until everything lies on the sketch.
    double left = 14, top = 13, right = kWidth - 14, bottom = plan.height - 5;
    Sketch sketch;
    for (int pass = 0; pass < 8; ++pass) {
        double scaleX = right - left, scaleY = bottom - top;
        Layout layout;
        for (int fit = 0; fit < 6; ++fit) {
            layout = LayOut(steps, shares, needs, scaleX, scaleY, radius, plan.breaks, plan.mirrored);
            const double width = layout.right - layout.left, height = layout.bottom - layout.top;
            if (width > 1e-9)
                scaleX *= std::max(0.0, right - left) / width;
            if (height > 1e-9)
                scaleY *= std::max(0.0, bottom - top) / height;
        }
        layout = LayOut(steps, shares, needs, scaleX, scaleY, radius, plan.breaks, plan.mirrored);
        Shift(layout, left - layout.left + std::max(0.0, (right - left) - (layout.right - layout.left)) / 2,
              top - layout.top + std::max(0.0, (bottom - top) - (layout.bottom - layout.top)) / 2);
        sketch = Draw(record, layout, steps, free, plan);
        const Reach reach = ReachOf(sketch);
        const double overLeft = std::max(0.0, kMargin - reach.left);
        const double overRight = std::max(0.0, reach.right - (kWidth - kMargin));
        const double overTop = std::max(0.0, kMargin - reach.top);
        const double overBottom = std::max(0.0, reach.bottom - (plan.height - kMargin));
        if (overLeft + overRight + overTop + overBottom == 0 || right - left < 30 || bottom - top < 10)
            break;
        left += overLeft, right -= overRight, top += overTop, bottom -= overBottom;
    }
    return sketch;
}

BeamLine SketchCentreLine(const CheckRecord &record)
{
    // The lengths the check used; 1 m (or mm) where it used none.
    RouteLengths lengths;
    for (const Quantity q : kRouteLengthQuantities)
        *InputSlot(lengths, q) = 1;
    for (const TraceValue &value : record.inputsUsed)
        if (const InputField *field = FindFieldByKey(record.shape(), value.key))
            if (double *slot = InputSlot(lengths, field->quantity); slot && std::isfinite(value.value))
                *slot = value.value;
    BeamLine line = CentreLineOf(record.shape(), lengths);
    if (record.shortens)
        line.freePerStrain = {-line.freePerStrain.x, -line.freePerStrain.y};
    return line;
}

} // namespace dilatany::views
