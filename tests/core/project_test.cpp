// SPDX-License-Identifier: GPL-3.0-or-later
// A project's checks and the loads table of its fixed points.
#include "core/project.h"

#include "core/shapes/shape_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace dilatany {
namespace {

Compensator Row(std::string mark, Shape shape)
{
    return {std::move(mark), "", DefaultTexts(shape), {}, {}};
}

double Load(const CheckRecord &record, Source source, std::string_view key)
{
    for (const TraceValue &value : record.LoadsBy(source))
        if (value.key == key)
            return value.value;
    ADD_FAILURE() << "no load " << key;
    return 0;
}

TEST(Project, checks_every_compensator_in_order_under_the_criterion_asked)
{
    Project project;
    project.criterion = Criterion::Method;
    project.compensators = {Row("K1", Shape::ULoop), Row("K2", Shape::LBend), Row("K3", Shape::ZBend)};
    const std::vector<CheckRecord> records = CheckProject(project, Criterion::Beam);
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t n = 0; n < records.size(); ++n) {
        EXPECT_EQ(records[n].texts, project.compensators[n].texts);
        EXPECT_EQ(records[n].judgement.criterion, Criterion::Beam);
    }
}

TEST(Project, each_fixed_point_takes_the_governing_checks_loads_along_and_across_its_pipe)
{
    struct Case {
        std::string name;
        Shape shape;
        Criterion criterion;
        Source source;
        // The keys of the check's loads at fixed points 1 and 2; "0" for a
        // force that is zero by symmetry, "" for one the check does not give.
        std::array<std::array<std::string_view, 3>, 2> keys;
    };
    const std::vector<Case> cases = {
        {"U-loop by the method: no moment",
         Shape::ULoop,
         Criterion::Method,
         Source::Method,
         {{{"F", "0", ""}, {"F", "0", ""}}}},
        {"U-loop by beam theory", Shape::ULoop, Criterion::Beam, Source::Beam, {{{"F", "0", "M1"}, {"F", "0", "M1"}}}},
        {"L-bend by the method: the moment at leg 2 only",
         Shape::LBend,
         Criterion::Method,
         Source::Method,
         {{{"F1", "F2", ""}, {"F2", "F1", "M2"}}}},
        {"L-bend by beam theory: the legs swap along and across",
         Shape::LBend,
         Criterion::Beam,
         Source::Beam,
         {{{"F1", "F2", "M1"}, {"F2", "F1", "M2"}}}},
        {"Z-bend, whatever the criterion",
         Shape::ZBend,
         Criterion::Method,
         Source::Beam,
         {{{"F1", "F2", "M1"}, {"F1", "F2", "M2"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.compensators = {Row("K7", c.shape)};
        const std::vector<CheckRecord> records = CheckProject(project, c.criterion);
        const std::vector<LoadRow> rows = LoadRows(project, records);
        ASSERT_EQ(rows.size(), 2u);
        for (int p = 0; p < 2; ++p) {
            const LoadRow &row = rows[static_cast<std::size_t>(p)];
            EXPECT_EQ(row.mark, "K7");
            EXPECT_EQ(row.shape, c.shape);
            EXPECT_EQ(row.fixedPoint, p + 1);
            EXPECT_EQ(row.source, c.source);
            const std::array<std::optional<double>, 3> got = {row.along, row.across, row.moment};
            for (std::size_t v = 0; v < 3; ++v) {
                const std::string_view key = c.keys[static_cast<std::size_t>(p)][v];
                if (key.empty())
                    EXPECT_FALSE(got[v]) << v;
                else if (key == "0")
                    EXPECT_EQ(got[v], 0.0);
                else
                    EXPECT_EQ(got[v], Load(records[0], c.source, key)) << key;
            }
        }
        EXPECT_NE(rows[0].along, 0.0);
    }
}

// A module's fixed points name only loads its beam check reports, so that
// the table's rows of a new shape cannot stay empty by a misspelt key.
TEST(Project, every_shapes_fixed_points_name_loads_its_beam_check_reports)
{
    for (const ShapeDescription &shape : Shapes()) {
        SCOPED_TRACE(std::string(shape.key));
        const CheckRecord record = ComputeCheck(DefaultTexts(shape.shape), Criterion::Beam);
        const auto points = WithModule(shape.shape, []<typename M>(M) { return M::FixedPoints(); });
        for (const FixedPointKeys &keys : points) {
            EXPECT_FALSE(keys.along.empty());
            EXPECT_FALSE(keys.moment.empty());
            for (const std::string_view key : {keys.along, keys.across, keys.moment})
                if (!key.empty())
                    Load(record, Source::Beam, key); // fails where the beam check gives no such load
        }
    }
}

TEST(Project, a_compensator_without_a_result_has_its_rows_but_no_loads)
{
    Project project;
    project.compensators = {Row("K1", Shape::LBend)};
    project.compensators[0].texts[FindFieldByKey(Shape::LBend, "D")->index] = "abc";
    const std::vector<LoadRow> rows = LoadRows(project, CheckProject(project, Criterion::Stricter));
    ASSERT_EQ(rows.size(), 2u);
    for (const LoadRow &row : rows) {
        EXPECT_EQ(row.mark, "K1");
        EXPECT_FALSE(row.source);
        EXPECT_FALSE(row.along || row.across || row.moment);
    }
}

} // namespace
} // namespace dilatany
