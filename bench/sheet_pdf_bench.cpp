// SPDX-License-Identifier: GPL-3.0-or-later
// How long the PDF of a whole project's sheet takes to lay out and paint,
// with the offscreen platform (no display needed).
#include "core/check_record.h"
#include "core/project.h"
#include "files/catalogue_file.h"
#include "ui/sheet/protocol_pdf.h"
#include "views/project_sheet.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace dilatany;

Project ProjectOf(std::size_t count)
{
    Project project;
    project.block.stavba = "Teplovod Žižkov – větev 3";
    const Shape shapes[] = {Shape::ULoop, Shape::LBend, Shape::ZBend};
    for (std::size_t n = 0; n < count; ++n) {
        const Shape shape = shapes[n % std::size(shapes)];
        project.compensators.push_back({"K" + std::to_string(n + 1), "", DefaultTexts(shape), {}, {}});
    }
    return project;
}

// From the project to the bytes of its PDF: the checks, the content, the
// layout of every part and the painting.
void BM_ProjectSheetPdf(benchmark::State &state)
{
    const Project project = ProjectOf(static_cast<std::size_t>(state.range(0)));
    const catalogue::Catalogue shipped = files::LoadCatalogue(std::nullopt, std::nullopt).catalogue;
    for (auto _ : state) {
        const std::vector<CheckRecord> records = CheckProject(project, project.criterion);
        benchmark::DoNotOptimize(
            ui::ProjectSheetPdf(views::BuildProjectSheet(views::ProjectSheetDataOf(project, records, shipped))));
    }
}
BENCHMARK(BM_ProjectSheetPdf)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
