// SPDX-License-Identifier: GPL-3.0-or-later
// The sketch laid out from a route: its corners follow the route's turns,
// each tagged run has its dimension, the fixed points stand at both ends and
// the movement arrows point as the free displacement does.
#include "core/check_record.h"
#include "core/shape.h"
#include "views/route_sketch.h"
#include "views/sheet_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dilatany::views {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A Z-bend's record: its texts give the tags their values and its check the
// length changes the arrows carry.
CheckRecord ZRecord(std::string_view radius = "200")
{
    InputTexts texts = DefaultTexts(Shape::ZBend);
    texts[FindFieldByKey(Shape::ZBend, "R")->index] = std::string(radius);
    return ComputeCheck(texts);
}

// The pipe: the widest line.
const SketchLine &PipeOf(const Sketch &sketch)
{
    return *std::max_element(sketch.lines.begin(), sketch.lines.end(),
                             [](const SketchLine &a, const SketchLine &b) { return a.width < b.width; });
}

// The turn from segment a → b to b → c in degrees, counter-clockwise as
// seen on the sheet (whose y runs downwards) positive.
double TurnAt(SketchPoint a, SketchPoint b, SketchPoint c)
{
    const double before = std::atan2(-(b.y - a.y), b.x - a.x);
    const double after = std::atan2(-(c.y - b.y), c.x - b.x);
    double turn = (after - before) / kDegree;
    while (turn > 180)
        turn -= 360;
    while (turn <= -180)
        turn += 360;
    return turn;
}

std::size_t CountTexts(const Sketch &sketch, std::string_view prefix)
{
    return static_cast<std::size_t>(std::count_if(sketch.texts.begin(), sketch.texts.end(),
                                                  [&](const SketchText &t) { return t.text.starts_with(prefix); }));
}

// Runs of 5, 2, 5 and 3 m turning 30° left, 60° right and 120° left.
BeamLine SlantingRoute(RoutePoint free = {1, 1})
{
    Route route;
    route.Run(5)
        .TurnLeft(0.2, 30 * kDegree)
        .Run(2)
        .TurnRight(0.2, 60 * kDegree)
        .Run(5)
        .TurnLeft(0.2, 120 * kDegree)
        .Run(3);
    return {route, free};
}

constexpr std::string_view kSlantingTags[] = {"L1", "L2", "L3", ""};

TEST(RouteSketch, the_pipes_corners_follow_the_routes_turns)
{
    struct Case {
        const char *name;
        bool mirrored;
        double turns[3];
    };
    const Case cases[] = {{"as laid out", false, {30, -60, 120}}, {"mirrored", true, {-30, 60, -120}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SketchPlan plan{kSlantingTags};
        plan.mirrored = c.mirrored;
        // Sharp corners: the pipe's points are its ends and its corners.
        const Sketch sharp = SketchOfRoute(ZRecord("0"), SlantingRoute(), plan);
        const std::vector<SketchPoint> &corners = PipeOf(sharp).points;
        ASSERT_EQ(corners.size(), 5u);
        EXPECT_NEAR(std::atan2(-(corners[1].y - corners[0].y), corners[1].x - corners[0].x), 0, 1e-12)
            << "the route sets out to the right";
        for (std::size_t n = 0; n < 3; ++n)
            EXPECT_NEAR(TurnAt(corners[n], corners[n + 1], corners[n + 2]), c.turns[n], 1e-9) << "corner " << n + 1;

        // Rounded bends turn by the same angles in small steps, the same way.
        const Sketch round = SketchOfRoute(ZRecord("200"), SlantingRoute(), plan);
        const std::vector<SketchPoint> &line = PipeOf(round).points;
        ASSERT_GT(line.size(), 5u);
        double total = 0;
        for (std::size_t n = 0; n + 2 < line.size(); ++n) {
            const double turn = TurnAt(line[n], line[n + 1], line[n + 2]);
            EXPECT_LT(std::abs(turn), 31) << "a bend is drawn as an arc, not a corner";
            total += turn;
        }
        EXPECT_NEAR(total, c.turns[0] + c.turns[1] + c.turns[2], 1e-9);
        for (const Sketch *sketch : {&sharp, &round})
            for (const SketchLine &l : sketch->lines)
                for (const SketchPoint &p : l.points) {
                    EXPECT_TRUE(p.x >= 0 && p.x <= sketch->width) << p.x;
                    EXPECT_TRUE(p.y >= 0 && p.y <= sketch->height) << p.y;
                }
    }
}

// Each tagged run has one dimension text, the untagged none; the fixed
// points' blocks stand on the pipe's two ends.
TEST(RouteSketch, dimensions_each_tagged_run_and_anchors_both_ends)
{
    const Sketch sketch = SketchOfRoute(ZRecord("0"), SlantingRoute(), SketchPlan{kSlantingTags});
    EXPECT_EQ(CountTexts(sketch, "L1 = 5 m"), 1u);
    EXPECT_EQ(CountTexts(sketch, "L2 = 2 m"), 1u);
    EXPECT_EQ(CountTexts(sketch, "L3 = 5 m"), 1u);
    EXPECT_EQ(CountTexts(sketch, "L"), 3u) << "no text for the untagged run";
    EXPECT_EQ(CountTexts(sketch, "R = 200 mm"), 0u) << "the record's R is 0";
    EXPECT_EQ(CountTexts(sketch, "R = 0 mm"), 1u);

    // Each dimension text stands nearer its own run than any other.
    const std::vector<SketchPoint> &corners = PipeOf(sketch).points;
    auto distance = [](SketchPoint p, SketchPoint a, SketchPoint b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    };
    for (std::size_t run = 0; run < 3; ++run) {
        const std::string prefix = "L" + std::to_string(run + 1) + " = ";
        const auto text = std::find_if(sketch.texts.begin(), sketch.texts.end(),
                                       [&](const SketchText &t) { return t.text.starts_with(prefix); });
        ASSERT_NE(text, sketch.texts.end());
        std::size_t nearest = 0;
        for (std::size_t n = 1; n + 1 < corners.size(); ++n)
            if (distance(text->at, corners[n], corners[n + 1]) <
                distance(text->at, corners[nearest], corners[nearest + 1]))
                nearest = n;
        EXPECT_EQ(nearest, run) << prefix;
    }

    std::vector<SketchPoint> blocks;
    for (const SketchPolygon &polygon : sketch.polygons)
        if (!polygon.filled && polygon.points.size() == 4)
            blocks.push_back(
                {(polygon.points[0].x + polygon.points[2].x) / 2, (polygon.points[0].y + polygon.points[2].y) / 2});
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks[0].x, corners.front().x, 1e-9);
    EXPECT_NEAR(blocks[0].y, corners.front().y, 1e-9);
    EXPECT_NEAR(blocks[1].x, corners.back().x, 1e-9);
    EXPECT_NEAR(blocks[1].y, corners.back().y, 1e-9);
}

// Each way of drawing a length change: its arrows point as the free
// displacement of B says, and turn round where it turns round.
TEST(RouteSketch, the_arrows_follow_the_free_displacement_and_turn_with_it)
{
    // A Z: level runs at both ends, B up and to the right of A.
    Route route;
    route.Run(5).TurnLeft(0.2).Run(2).TurnRight(0.2).Run(5);
    struct Case {
        SketchArrows arrows;
        std::vector<SketchPoint> directions; // of the arrows where B moves up and to the right
    };
    const Case cases[] = {
        {SketchArrows::FromBothEnds, {{1, 0}, {-1, 0}}},
        {SketchArrows::FromA, {{1, 0}}},
        {SketchArrows::FromB, {{-1, 0}}},
        {SketchArrows::AlongAtB, {{1, 0}}},
        {SketchArrows::AcrossAtB, {{0, -1}}},
    };
    constexpr std::string_view tags[] = {"L1", "L2", "L3"};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrows));
        const SketchMovement movements[] = {{"dx", "ΔL_x", c.arrows}};
        const SketchPlan plan{tags, {}, false, false, 0, {}, movements};
        for (const double sign : {1.0, -1.0}) {
            const Sketch sketch = SketchOfRoute(ZRecord(), {route, {sign, sign}}, plan);
            std::vector<SketchPoint> arrows;
            for (const SketchLine &line : sketch.lines)
                if (line.width == 0.45) {
                    const SketchPoint d{line.points.back().x - line.points.front().x,
                                        line.points.back().y - line.points.front().y};
                    const double length = std::hypot(d.x, d.y);
                    arrows.push_back({d.x / length, d.y / length});
                }
            ASSERT_EQ(arrows.size(), c.directions.size());
            for (std::size_t n = 0; n < arrows.size(); ++n) {
                EXPECT_NEAR(arrows[n].x, sign * c.directions[n].x, 1e-12) << n;
                EXPECT_NEAR(arrows[n].y, sign * c.directions[n].y, 1e-12) << n;
            }
            EXPECT_EQ(CountTexts(sketch, "ΔL_x = 99,8 mm"), 1u);
        }
    }
    // Where the check found no length change, no arrow is drawn.
    InputTexts texts = DefaultTexts(Shape::ZBend);
    texts[FindFieldByKey(Shape::ZBend, "L1")->index] = "pět";
    const SketchMovement movements[] = {{"dx", "ΔL_x", SketchArrows::AlongAtB}};
    const Sketch sketch =
        SketchOfRoute(ComputeCheck(texts), {route, {1, 1}}, SketchPlan{tags, {}, false, false, 0, {}, movements});
    EXPECT_TRUE(
        std::none_of(sketch.lines.begin(), sketch.lines.end(), [](const SketchLine &l) { return l.width == 0.45; }));
    EXPECT_EQ(CountTexts(sketch, "ΔL_x"), 0u);
    EXPECT_EQ(CountTexts(sketch, "L1 = pět m"), 1u);
}

// Each shape's sketch of its defaults says what its hand-drawn sketch said:
// the same dimension texts, names and length changes, no more.
TEST(RouteSketch, each_shapes_sketch_has_the_texts_it_had)
{
    const std::string gap = "\u202f";
    struct Case {
        Shape shape;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {Shape::ULoop,
         {"L1 = 1" + gap + "000 mm", "L1 = 1" + gap + "000 mm", "L_f = 60 m", "L2 = 1" + gap + "500 mm", "L3 = 700 mm",
          "R = 200 mm", "D = 159 mm, s = 4,5 mm", "ΔL = 576,0 mm", "k dilatanu"}},
        {Shape::LBend,
         {"L1 = 15 m", "L2 = 5 m", "R = 200 mm", "D = 159 mm, s = 4,5 mm", "Δ1 = 145,9 mm", "Δ2 = 49,9 mm"}},
        {Shape::ZBend,
         {"A", "B", "L1 = 5 m", "L2 = 2 m", "L3 = 5 m", "R = 200 mm", "D = 159 mm, s = 4,5 mm", "ΔL_x = 99,8 mm",
          "ΔL_y = 23,0 mm"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(Describe(c.shape).key));
        const Sketch sketch = DimensionedSketch(ComputeCheck(DefaultTexts(c.shape)));
        std::vector<std::string> texts;
        for (const SketchText &t : sketch.texts)
            texts.push_back(t.text);
        std::vector<std::string> expected = c.texts;
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
}

} // namespace
} // namespace dilatany::views
