// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project.h"

#include "core/shapes/shape_list.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dilatany {
namespace {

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
        const std::array<FixedPointKeys, 2> points =
            WithModule(record.shape(), []<typename M>(M) { return M::FixedPoints(); });
        for (std::size_t p = 0; p < points.size(); ++p) {
            const FixedPointKeys &keys = points[p];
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
