// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dilatany {
namespace {

// Which of a check's loads (keyed as the checks key them) a fixed point
// carries. An empty key for the force across: the compensator is symmetric
// about the line of its fixed points, and no force acts across it.
struct FixedPointKeys {
    std::string_view along;
    std::string_view across;
    std::string_view moment;
};

struct ShapeFixedPoints {
    Shape shape;
    std::array<FixedPointKeys, 2> points;
};

// The U-loop pushes along its axis at both ends, with the end moment M1 at
// both; the L-bend's leg 1 takes F1 along and F2 across, leg 2 the other way
// round, with the moment at its own end; the Z-bend's runs are parallel, so
// F1 is along both and each end has its moment.
constexpr ShapeFixedPoints kFixedPoints[] = {
    {Shape::ULoop, {{{"F", "", "M1"}, {"F", "", "M1"}}}},
    {Shape::LBend, {{{"F1", "F2", "M1"}, {"F2", "F1", "M2"}}}},
    {Shape::ZBend, {{{"F1", "F2", "M1"}, {"F1", "F2", "M2"}}}},
};

const ShapeFixedPoints &FixedPointsOf(Shape shape)
{
    return *std::find_if(std::begin(kFixedPoints), std::end(kFixedPoints),
                         [&](const ShapeFixedPoints &p) { return p.shape == shape; });
}

std::optional<double> Find(const std::vector<TraceValue> &loads, std::string_view key)
{
    const auto it = std::find_if(loads.begin(), loads.end(), [&](const TraceValue &v) { return v.key == key; });
    if (it == loads.end())
        return std::nullopt;
    return it->value;
}

} // namespace

const catalogue::ArmConstant *ArmConstantOf(const Compensator &compensator, const catalogue::Catalogue &known)
{
    const PipeChoice &choice = compensator.choice;
    return choice.material.empty() ? nullptr : known.FindArmConstant(choice.material, choice.maker);
}

bool NamesAMaterial(const Project &project)
{
    return std::any_of(project.compensators.begin(), project.compensators.end(),
                       [](const Compensator &compensator) { return !compensator.choice.material.empty(); });
}

std::vector<CheckRecord> CheckProject(const Project &project, Criterion criterion, const catalogue::Catalogue *known)
{
    std::vector<CheckRecord> records;
    records.reserve(project.compensators.size());
    for (const Compensator &compensator : project.compensators)
        records.push_back(
            ComputeCheck(compensator.texts, criterion, known ? ArmConstantOf(compensator, *known) : nullptr));
    return records;
}

std::vector<LoadRow> LoadRows(const Project &project, std::span<const CheckRecord> records)
{
    std::vector<LoadRow> rows;
    const std::size_t count = std::min(project.compensators.size(), records.size());
    rows.reserve(2 * count);
    for (std::size_t n = 0; n < count; ++n) {
        const Compensator &compensator = project.compensators[n];
        const CheckRecord &record = records[n];
        const Source source = record.judgement.governing.source;
        const std::vector<TraceValue> &loads = record.LoadsBy(source);
        const ShapeFixedPoints &points = FixedPointsOf(record.shape());
        for (std::size_t p = 0; p < points.points.size(); ++p) {
            const FixedPointKeys &keys = points.points[p];
            LoadRow row{compensator.mark, record.shape(), static_cast<int>(p + 1), {}, {}, {}, {}};
            if (!loads.empty()) {
                row.source = source;
                row.along = Find(loads, keys.along);
                row.across = keys.across.empty() ? std::optional<double>(0.0) : Find(loads, keys.across);
                row.moment = Find(loads, keys.moment);
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace dilatany
