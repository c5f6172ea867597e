// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/pipe_choice.h"

#include "files/catalogue_file.h"
#include "ui/controls.h"
#include "ui/program_settings.h"
#include "views/catalogue_text.h"

#include <QDir>
#include <QStandardPaths>

namespace dilatany::ui {
namespace {

const QString kOfficeKey = QStringLiteral("katalog/kancelar");

QString MakerKey(std::string_view material)
{
    return QStringLiteral("katalog/vyrobce/") + QString::fromUtf8(material.data(), qsizetype(material.size()));
}

} // namespace

std::filesystem::path UserCatalogueFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return files::UserCatalogueFile(ToPath(folder));
}

QString OfficeCatalogueSetting()
{
    return ProgramSettings().value(kOfficeKey).toString();
}

void SetOfficeCatalogueSetting(const QString &path)
{
    QSettings settings = ProgramSettings();
    if (path.isEmpty())
        settings.remove(kOfficeKey);
    else
        settings.setValue(kOfficeKey, path);
}

ProgramCatalogue LoadProgramCatalogue()
{
    const QString office = OfficeCatalogueSetting();
    std::optional<std::filesystem::path> officeFile;
    if (!office.isEmpty())
        officeFile = ToPath(office);
    files::LoadedCatalogue loaded = files::LoadCatalogue(UserCatalogueFile(), officeFile);
    return {std::move(loaded.catalogue), std::move(loaded.errors)};
}

const catalogue::Catalogue &SharedCatalogue::catalogue()
{
    if (!m_loaded)
        m_loaded = std::make_unique<ProgramCatalogue>(LoadProgramCatalogue());
    return m_loaded->catalogue;
}

std::vector<catalogue::Error> SharedCatalogue::takeErrors()
{
    catalogue();
    if (m_errorsTaken)
        return {};
    m_errorsTaken = true;
    return m_loaded->errors;
}

std::vector<catalogue::Error> SharedCatalogue::reload()
{
    if (m_loaded)
        *m_loaded = LoadProgramCatalogue();
    m_errorsTaken = false;
    return takeErrors();
}

QString CatalogueErrorsText(const std::vector<catalogue::Error> &errors)
{
    QString text = QStringLiteral("Některé řádky katalogu potrubí nelze použít:");
    for (const catalogue::Error &error : errors)
        text += QLatin1Char('\n') + QString::fromStdString(views::ErrorText(error));
    return text + QStringLiteral("\nOstatní řádky a katalog programu se používají dál.");
}

std::string RememberedMaker(std::string_view material)
{
    return ProgramSettings().value(MakerKey(material)).toString().toStdString();
}

void RememberMaker(std::string_view material, std::string_view maker)
{
    ProgramSettings().setValue(MakerKey(material), QString::fromUtf8(maker.data(), qsizetype(maker.size())));
}

std::optional<ArmMinimum> ArmMinimumOf(const ArmRuleResult &rule, const InputField &field)
{
    for (const ArmLeg &leg : rule.legs) {
        if (leg.leg != field.quantity)
            continue;
        // The rule works in millimetres; a leg's box takes them or metres.
        if (field.scaling == Scaling::MillimetresToMetres)
            return ArmMinimum{leg, leg.minimum};
        if (field.scaling == Scaling::AsTyped && field.siUnit == "m")
            return ArmMinimum{leg, leg.minimum / 1000};
    }
    return std::nullopt;
}

std::string ChoiceSentence(const ChosenRows &rows, bool everChosen)
{
    if (!everChosen)
        return {};
    const std::string pipe =
        rows.size && rows.system ? views::PipeText(*rows.size, *rows.system) : std::string("vlastní");
    const std::string material = rows.material ? rows.material->name : std::string("vlastní");
    return "Potrubí: " + pipe + "; materiál: " + material + ".";
}

} // namespace dilatany::ui
