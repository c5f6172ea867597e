// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/project_sheet_file.h"

#include "files/output_file.h"
#include "files/project_file.h"
#include "ui/catalogue/pipe_choice.h"
#include "ui/controls.h"
#include "ui/sheet/protocol_pdf.h"
#include "views/report.h"
#include "views/sha256.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace dilatany::ui {
namespace {

// The hash of the project file's bytes, only where they give the project the
// sheet is made of: the file is read again and parsed, so that a project
// edited since its last save, or a file changed since, states no hash of a
// file that does not hold it.
void HashProjectFile(const QString &fileName, const Project &project, views::ProjectSheetData &data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(files::kMaxProjectSize)) {
        data.noHash = "soubor projektu nelze přečíst";
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const files::ProjectResult read = files::ParseProject(view, fileName.toStdString());
    if (const auto *again = std::get_if<Project>(&read); again && *again == project)
        data.sha256 = views::Sha256Hex(view);
    else
        data.noHash = "projekt se liší od svého souboru (změny nejsou uloženy)";
}

bool IsHtml(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QStringLiteral("html") || suffix == QStringLiteral("htm");
}

std::optional<QString> Save(const QString &fileName, std::string_view bytes)
{
    if (const std::optional<std::string> reason = files::SaveOutputFile(ToPath(fileName), bytes))
        return QStringLiteral("Protokol nelze zapsat do „%1“: %2")
            .arg(QDir::toNativeSeparators(fileName), QString::fromStdString(*reason));
    return std::nullopt;
}

std::string_view Bytes(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

views::ProjectSheetData ProjectSheetDataNow(const Project &project, const std::vector<CheckRecord> &records,
                                            const catalogue::Catalogue &known,
                                            const std::optional<QString> &projectFile)
{
    views::ProjectSheetData data = views::ProjectSheetDataOf(project, records, known);
    data.when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    if (projectFile) {
        data.fileName = QDir::toNativeSeparators(*projectFile).toStdString();
        HashProjectFile(*projectFile, project, data);
    }
    return data;
}

std::optional<QString> WriteProjectSheetPdf(const Project &project, const std::vector<CheckRecord> &records,
                                            const catalogue::Catalogue &known, const QString &fileName,
                                            const std::optional<QString> &projectFile)
{
    const QByteArray pdf =
        ProjectSheetPdf(views::BuildProjectSheet(ProjectSheetDataNow(project, records, known, projectFile)));
    return Save(fileName, Bytes(pdf));
}

std::optional<QString> WriteProjectSheet(const QString &project, const QString &output)
{
    const files::ProjectResult read =
        files::ReadProjectFile(ToPath(project), QDir::toNativeSeparators(project).toStdString());
    if (const auto *error = std::get_if<files::ProjectError>(&read))
        return QString::fromStdString(error->message);
    if (files::SameFile(ToPath(project), ToPath(output)))
        return QStringLiteral("„%1“ je soubor projektu; protokol zapište do jiného souboru.")
            .arg(QDir::toNativeSeparators(output));
    const Project &loaded = std::get<Project>(read);
    // The catalogue the windows read: for the makers' rule of the materials
    // the compensators name, and for the pipes and materials each
    // compensator's page 1 names. A project that chose nothing needs none.
    const bool chooses = std::any_of(loaded.compensators.begin(), loaded.compensators.end(),
                                     [](const Compensator &compensator) { return !compensator.choice.empty(); });
    const std::optional<ProgramCatalogue> known = chooses ? std::optional(LoadProgramCatalogue()) : std::nullopt;
    const catalogue::Catalogue none;
    const std::vector<CheckRecord> records =
        CheckProject(loaded, loaded.criterion, known && NamesAMaterial(loaded) ? &known->catalogue : nullptr);
    const views::ProjectSheet sheet =
        views::BuildProjectSheet(ProjectSheetDataNow(loaded, records, known ? known->catalogue : none, project));
    if (IsHtml(output))
        return Save(output, views::ProjectReportHtml(sheet));
    return Save(output, Bytes(ProjectSheetPdf(sheet)));
}

int RunSheetOption(const QStringList &arguments)
{
    auto say = [](const QString &text) {
        const QByteArray line = (text + QLatin1Char('\n')).toUtf8();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
    };
    if (arguments.size() != 4 || arguments[1] != QStringLiteral("--sheet") || arguments[2].isEmpty() ||
        arguments[3].isEmpty()) {
        say(QStringLiteral("Použití: dilatany --sheet VÝSTUP.pdf PROJEKT.dilatany\n"
                           "Zapíše protokol celého projektu jako PDF, nebo jako stránku HTML, končí-li název "
                           "výstupu na .html nebo .htm."));
        return kSheetUsage;
    }
    if (const std::optional<QString> error = WriteProjectSheet(arguments[3], arguments[2])) {
        say(*error);
        return kSheetFailed;
    }
    return kSheetWritten;
}

} // namespace dilatany::ui
