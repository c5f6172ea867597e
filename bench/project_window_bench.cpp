// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window "Projekt" takes to open a project file: reading and
// parsing it, checking every compensator and filling the table, as a
// double click on the file or "Otevřít…" does it.
#include "core/project.h"
#include "core/shape.h"
#include "files/project_file.h"
#include "ui/controls.h"
#include "ui/project/project_window.h"
#include "ui/user_dialogs.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace dilatany;
using namespace dilatany::ui;

/// Opening a project asks nothing; a dialog would spoil the figure.
class NoDialogs final : public UserDialogs {
public:
    bool askYesNo(QWidget *, const QString &title, const QString &) override { return refuse(title); }
    std::optional<QString> openFileName(QWidget *, const FileDialogRequest &r) override
    {
        return refuse(r.title), std::nullopt;
    }
    QStringList openFileNames(QWidget *, const FileDialogRequest &r) override { return refuse(r.title), QStringList(); }
    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &r) override
    {
        return refuse(r.title), std::nullopt;
    }
    std::optional<int> chooseItem(QWidget *, const QString &title, const QString &, const QStringList &) override
    {
        return refuse(title), std::nullopt;
    }
    void showMessage(QWidget *, MessageIcon, const QString &title, const QString &text) override
    {
        refuse(title + QStringLiteral(": ") + text);
    }
    bool choosePrinter(QWidget *, QPrinter &) override { return refuse(QStringLiteral("Tisk")); }
    std::optional<PipeChoice> choosePipe(QWidget *, SharedCatalogue &, const PipeChoice &) override
    {
        return refuse(QStringLiteral("Potrubí a materiál")), std::nullopt;
    }

private:
    static bool refuse(const QString &title)
    {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(title));
        std::abort();
    }
};

/// A project of `count` compensators of every shape in turn, each with other
/// lengths, so that the rows differ.
Project ManyCompensators(int count)
{
    Project project;
    project.block.stavba = "Teplovod Žižkov – větev 3";
    project.criterion = Criterion::Stricter;
    for (int n = 0; n < count; ++n) {
        const Shape shape = Shapes()[static_cast<std::size_t>(n) % Shapes().size()].shape;
        Compensator compensator;
        compensator.mark = "K" + std::to_string(n + 1);
        compensator.texts = DefaultTexts(shape);
        compensator.texts[FindFieldByKey(shape, "L2")->index] = std::to_string(1 + n % 7);
        project.compensators.push_back(std::move(compensator));
    }
    return project;
}

void BM_OpenProject(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("projekt.dilatany"));
    if (const auto error = files::WriteProjectFile(ToPath(path), ManyCompensators(count), "projekt.dilatany")) {
        state.SkipWithError(error->message.c_str());
        return;
    }
    NoDialogs dialogs;
    WindowRegistry windows(dialogs);
    ProjectWindow *window = windows.openProject();
    for (auto _ : state) {
        if (!window->openFile(path))
            state.SkipWithError("the project did not open");
        benchmark::DoNotOptimize(window->records().data());
    }
    state.counters["compensators"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OpenProject)->ArgName("compensators")->Arg(3)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings of the benchmark's own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
