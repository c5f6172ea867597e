// SPDX-License-Identifier: GPL-3.0-or-later
// How long the sheet of a whole project takes: its content and its HTML page.
#include "core/check_record.h"
#include "core/project.h"
#include "files/catalogue_file.h"
#include "views/project_sheet.h"
#include "views/report.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace dilatany;

// A project of `count` compensators, U-loops, L-bends and Z-bends in turn,
// their default sets with L2 a little longer each time.
Project ProjectOf(std::size_t count)
{
    Project project;
    project.block.stavba = "Teplovod Žižkov – větev 3";
    project.block.zakazka = "Z-2026/017";
    const Shape shapes[] = {Shape::ULoop, Shape::LBend, Shape::ZBend};
    for (std::size_t n = 0; n < count; ++n) {
        const Shape shape = shapes[n % std::size(shapes)];
        InputTexts texts = DefaultTexts(shape);
        std::string &l2 = texts[FindFieldByKey(shape, "L2")->index];
        l2 = std::to_string(std::stoi(l2) + static_cast<int>(n));
        std::string mark = "K";
        mark += std::to_string(n + 1);
        project.compensators.push_back({mark, "", texts, {}, {}});
    }
    return project;
}

// The checks of every compensator and the sheet's content from them.
void BM_ProjectSheet(benchmark::State &state)
{
    const Project project = ProjectOf(static_cast<std::size_t>(state.range(0)));
    const catalogue::Catalogue shipped = files::LoadCatalogue(std::nullopt, std::nullopt).catalogue;
    for (auto _ : state) {
        const std::vector<CheckRecord> records = CheckProject(project, project.criterion);
        benchmark::DoNotOptimize(views::BuildProjectSheet(views::ProjectSheetDataOf(project, records, shipped)));
    }
}
BENCHMARK(BM_ProjectSheet)->Arg(50)->Unit(benchmark::kMillisecond);

// The same and its HTML page, as `dilatany-check --report` writes it.
void BM_ProjectSheetHtml(benchmark::State &state)
{
    const Project project = ProjectOf(static_cast<std::size_t>(state.range(0)));
    const catalogue::Catalogue shipped = files::LoadCatalogue(std::nullopt, std::nullopt).catalogue;
    for (auto _ : state) {
        const std::vector<CheckRecord> records = CheckProject(project, project.criterion);
        benchmark::DoNotOptimize(
            views::ProjectReportHtml(project, records, shipped, "teplovod.dilatany", "2026-12-11 10:15:00"));
    }
}
BENCHMARK(BM_ProjectSheetHtml)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
