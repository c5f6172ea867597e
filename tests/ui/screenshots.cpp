// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each of the five windows to a PNG, the calculation windows after a
// calculation with their default inputs, and the form "Protokol" with the
// first page of its PDF sheet (through poppler's pdftoppm):
// `dilatany-screenshots OUTPUT_FOLDER`.
// calculation with their default inputs, and the windows of the menu "Návrh"
// of the U-loop window: `dilatany-screenshots OUTPUT_FOLDER`.
// Run it under a display (xvfb-run) so that the pictures show the real fonts.
#include "core/design/design.h"
#include "core/project.h"
#include "files/project_file.h"
#include "ui/catalogue/pipe_dialog.h"
#include "ui/controls.h"
#include "ui/design/design_choice.h"
#include "ui/program_settings.h"
#include "ui/project/project_window.h"
#include "ui/sheet/protocol_window.h"
#include "ui/user_dialogs.h"
#include "ui/window_registry.h"
#include "ui/windows/calculation_window.h"
#include "ui/windows/form1.h"
#include "ui/windows/material_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <span>
#include <utility>

namespace {

using namespace dilatany;
using namespace dilatany::ui;

/// No dialog belongs in a screenshot: any request is reported and refused.
class NoDialogs final : public UserDialogs {
public:
    bool askYesNo(QWidget *, const QString &title, const QString &) override { return refuse(title); }
    std::optional<QString> openFileName(QWidget *, const FileDialogRequest &request) override
    {
        refuse(request.title);
        return std::nullopt;
    }
    QStringList openFileNames(QWidget *, const FileDialogRequest &request) override
    {
        refuse(request.title);
        return {};
    }
    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &request) override
    {
        refuse(request.title);
        return std::nullopt;
    }
    std::optional<int> chooseItem(QWidget *, const QString &title, const QString &, const QStringList &) override
    {
        refuse(title);
        return std::nullopt;
    }
    void showMessage(QWidget *, MessageIcon, const QString &title, const QString &) override { refuse(title); }
    bool choosePrinter(QWidget *, QPrinter &) override { return refuse(QStringLiteral("Tisk")); }
    /// The dialog "Potrubí a materiál" answers `pipe` where one is set.
    std::optional<PipeChoice> choosePipe(QWidget *, SharedCatalogue &, const PipeChoice &) override
    {
        if (!pipe)
            refuse(QStringLiteral("Potrubí a materiál"));
        return pipe;
    }

    bool failed = false;
    std::optional<PipeChoice> pipe;

private:
    bool refuse(const QString &title)
    {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(title));
        failed = true;
        return false;
    }
};

bool Save(QWidget *window, const QDir &folder, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "%s was not exposed; grabbing it anyway\n", qPrintable(name));
    QTest::qWait(100);
    const QString path = folder.filePath(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool Calculate(CalculationWindow *window)
{
    auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    if (!button)
        return false;
    button->click();
    return true;
}

using BlockTexts = std::span<const std::pair<const char *, const char *>>;

// An example project block.
constexpr std::pair<const char *, const char *> kBlock[] = {{"stavba", "Teplovod Žižkov – větev 3"},
                                                            {"objekt", "Předávací stanice Čechova"},
                                                            {"investor", "Městská část Praha 3"},
                                                            {"zakazka", "Z-2026/017"},
                                                            {"stupen", "DPS"},
                                                            {"priloha", "4.2"},
                                                            {"revize", "B"},
                                                            {"oznaceni", "K3"},
                                                            {"zpracovatel", "Teplo Projekt s.r.o."},
                                                            {"autorizace", "ČKAIT 0012345"},
                                                            {"vypracoval", "Ing. Jana Dvořáková"},
                                                            {"kontroloval", "Ing. Petr Říha"},
                                                            {"datum", "11. 12. 2026"}};

// The same with a building, an object and an investor too long for one line.
constexpr std::pair<const char *, const char *> kLongBlock[] = {
    {"stavba", "Rekonstrukce otopné soustavy, Bytový dům Vinohradská 1234/56, Praha 2 – Vinohrady"},
    {"objekt", "Bytový dům Vinohradská 1234/56, předávací stanice tepla"},
    {"investor", "Společenství vlastníků jednotek Vinohradská 1234"}};

/// The form with an example project block (saved as `formName` where it is
/// given), and the first page of its sheet at 100 dpi as `pageName`.png;
/// `changes` are typed over the example block.
bool SaveProtocol(CalculationWindow *window, const QDir &folder, const QString &formName, const QString &pageName,
                  BlockTexts changes = {})
{
    window->openProtocol();
    auto *form = window->findChild<ProtocolWindow *>();
    if (!form)
        return false;
    for (const BlockTexts block : {BlockTexts(kBlock), changes})
        for (const auto &[name, text] : block)
            form->findChild<QLineEdit *>(QLatin1String(name))->setText(QString::fromUtf8(text));
    bool ok = formName.isEmpty() || Save(form, folder, formName);

    QTemporaryDir temp;
    const QString pdf = temp.filePath(QStringLiteral("protokol.pdf"));
    if (const auto error = form->writePdf(pdf)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return false;
    }
    const QString page = folder.filePath(pageName);
    const int status = QProcess::execute(QStringLiteral("pdftoppm"),
                                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, page});
    if (status != 0) {
        std::fprintf(stderr, "pdftoppm failed (%d); poppler-utils installed?\n", status);
        return false;
    }
    std::printf("%s.png\n", qPrintable(page));
    form->close();
    return ok;
}

/// The window "Projekt" with three compensators of one building, the third
/// failing by the stricter of the two checks.
bool SaveProject(WindowRegistry &windows, const QDir &folder)
{
    Project project;
    project.block.stavba = "Teplovod Žižkov – větev 3";
    project.block.objekt = "Předávací stanice Čechova";
    project.block.investor = "Městská část Praha 3";
    project.block.zakazka = "Z-2026/017";
    project.block.stupen = "DPS";
    project.block.priloha = "4.2";
    project.block.revize = "B";
    project.block.zpracovatel = "Teplo Projekt s.r.o.";
    project.block.autorizace = "ČKAIT 0012345";
    project.block.vypracoval = "Ing. Jana Dvořáková";
    project.block.kontroloval = "Ing. Petr Říha";
    project.block.datum = "11. 12. 2026";
    project.criterion = Criterion::Stricter;
    const std::pair<const char *, Shape> rows[] = {{"K1", Shape::ULoop}, {"K2", Shape::LBend}, {"K3", Shape::ULoop}};
    for (const auto &[mark, shape] : rows) {
        Compensator compensator;
        compensator.mark = mark;
        compensator.texts = DefaultTexts(shape);
        project.compensators.push_back(std::move(compensator));
    }
    // K3 of steel, as examples/u-steel.dat.
    InputTexts &steel = project.compensators[2].texts;
    steel[0] = "0.000012";
    steel[1] = "210000";
    steel[2] = "235";

    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("teplovod-zizkov.dilatany"));
    if (const auto error = files::WriteProjectFile(ToPath(file), project, "teplovod-zizkov.dilatany")) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return false;
    }
    ProjectWindow *window = windows.openProject();
    if (!window->openFile(file))
        return false;
    window->selectRow(0);
    window->resize(1180, 560);
    const bool ok = Save(window, folder, QStringLiteral("projekt.png"));
    window->close();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The windows as a first run shows them, whatever this user chose before.
    QStandardPaths::setTestModeEnabled(true);
    ProgramSettings().clear();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    NoDialogs dialogs;
    bool ok = true;
    {
        WindowRegistry windows(dialogs);
        ok &= Save(windows.openMain(), folder, QStringLiteral("form1-main.png"));
        ok &= SaveProject(windows, folder);

        CalculationWindow *uLoop = windows.openCalculation(Shape::ULoop);
        ok &= Calculate(uLoop) && Save(uLoop, folder, QStringLiteral("form2-uloop.png"));
        ok &= SaveProtocol(uLoop, folder, QStringLiteral("protocol-form.png"), QStringLiteral("protocol-page1-u"));
        ok &= SaveProtocol(uLoop, folder, QString(), QStringLiteral("protocol-page1-two-line-stavba"), kLongBlock);
        ok &= Save(windows.openMaterialDialog(Shape::ULoop), folder, QStringLiteral("form3-uloop-material.png"));

        // The menu "Návrh": the details, and the range and the chart of L2.
        uLoop->openDetails();
        ok &= Save(uLoop->findChild<QWidget *>(QStringLiteral("podrobnosti")), folder,
                   QStringLiteral("navrh-podrobnosti.png"));
        uLoop->openRange();
        uLoop->designChoice().choose(FindFieldByKey(Shape::ULoop, "L2"));
        uLoop->designChoice().compute();
        ok &= Save(uLoop->findChild<QWidget *>(QStringLiteral("rozsah")), folder, QStringLiteral("navrh-rozsah.png"));
        uLoop->openChart();
        ok &= Save(uLoop->findChild<QWidget *>(QStringLiteral("prubeh")), folder, QStringLiteral("navrh-prubeh.png"));

        CalculationWindow *lBend = windows.openCalculation(Shape::LBend);
        ok &= Calculate(lBend) && Save(lBend, folder, QStringLiteral("form4-lbend.png"));
        ok &= Save(windows.openMaterialDialog(Shape::LBend), folder, QStringLiteral("form5-lbend-material.png"));
        ok &= SaveProtocol(lBend, folder, QString(), QStringLiteral("protocol-page1-l"));

        // The Z-bend, by beam theory alone, and its sheet.
        CalculationWindow *zBend = windows.openCalculation(Shape::ZBend);
        ok &= Calculate(zBend) && Save(zBend, folder, QStringLiteral("formz-zbend.png"));
        ok &= SaveProtocol(zBend, folder, QString(), QStringLiteral("protocol-page1-z"));

        // Judged by beam theory: legs of 5 m and 1.5 m, which the method fails.
        windows.criterion().set(Criterion::Beam);
        lBend->setInputText(11, QStringLiteral("5"));
        lBend->setInputText(10, QStringLiteral("1.5"));
        ok &= Calculate(lBend) && Save(lBend, folder, QStringLiteral("form4-lbend-beam.png"));

        // A PP-R riser chosen from the catalogue, 70 °C / 10 °C, legs 6 m and
        // 1.2 m: the dialog, and the window with the makers' rule on its line.
        const PipeChoice riser{"ppr-s32", "40x5.5", "ppr", "valrom", false};
        {
            PipeDialog dialog(nullptr, windows.sharedCatalogue(), riser, dialogs);
            dialog.show();
            ok &= Save(&dialog, folder, QStringLiteral("navrh-potrubi.png"));
        }
        windows.criterion().set(Criterion::Method);
        lBend->setInputText(3, QStringLiteral("70"));
        lBend->setInputText(4, QStringLiteral("10"));
        lBend->setInputText(10, QStringLiteral("1.2"));
        lBend->setInputText(11, QStringLiteral("6"));
        lBend->setInputText(12, QStringLiteral("40"));
        dialogs.pipe = riser;
        lBend->openPipeDialog();
        ok &= Calculate(lBend) && Save(lBend, folder, QStringLiteral("form4-lbend-riser.png"));
    }
    return ok && !dialogs.failed ? 0 : 1;
}
