// SPDX-License-Identifier: GPL-3.0-or-later
// How long a project takes: read and checked with its loads table, and the
// checker's project mode over a large one.
#include "cli/checker.h"
#include "core/project.h"
#include "files/project_file.h"
#include "views/loads_table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace dilatany;

// The example project's compensators repeated to `count`, each with a mark of its own.
const std::string &ProjectBytes(std::size_t count)
{
    static std::vector<std::pair<std::size_t, std::string>> made;
    for (const auto &[n, bytes] : made)
        if (n == count)
            return bytes;
    const files::ProjectResult example =
        files::ReadProjectFile(std::filesystem::path(DILATANY_EXAMPLES) / "project.dilatany", "project.dilatany");
    const Project &base = std::get<Project>(example);
    Project project = base;
    project.compensators.clear();
    for (std::size_t n = 0; n < count; ++n) {
        Compensator compensator = base.compensators[n % base.compensators.size()];
        compensator.mark = 'K';
        compensator.mark += std::to_string(n + 1);
        project.compensators.push_back(std::move(compensator));
    }
    made.emplace_back(count, files::EncodeProject(project));
    return made.back().second;
}

// Opening a project: its bytes parsed, every compensator checked, the loads
// table's rows and bytes made.
void BM_OpenAndCheckProject(benchmark::State &state)
{
    const std::string &bytes = ProjectBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const files::ProjectResult read = files::ParseProject(bytes, "bench.dilatany");
        const Project &project = std::get<Project>(read);
        const std::vector<CheckRecord> records = CheckProject(project, project.criterion);
        benchmark::DoNotOptimize(views::LoadsCsv(LoadRows(project, records)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAndCheckProject)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ParseProject(benchmark::State &state)
{
    const std::string &bytes = ProjectBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(files::ParseProject(bytes, "bench.dilatany"));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseProject)->Arg(1000)->Unit(benchmark::kMillisecond);

// dilatany-check project FILE --loads OUT.csv through the checker's library,
// the file read from disk and the lines written to memory.
void BM_CheckerProject(benchmark::State &state)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::filesystem::path file = dir / "dilatany-bench-project.dilatany";
    const std::filesystem::path loads = dir / "dilatany-bench-loads.csv";
    {
        const std::string &bytes = ProjectBytes(static_cast<std::size_t>(state.range(0)));
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<std::string> args = {"project", "--loads", loads.string(), file.string()};
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out, err;
        benchmark::DoNotOptimize(cli::RunChecker(args, in, out, err));
    }
    std::filesystem::remove(file);
    std::filesystem::remove(loads);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckerProject)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
