// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/pipe_choice.h"

#include "core/material_preset.h"
#include "files/catalogue_file.h"
#include "ui/controls.h"
#include "ui/program_settings.h"
#include "views/catalogue_text.h"

#include <QDir>
#include <QStandardPaths>

#include <charconv>
#include <cmath>

namespace dilatany::ui {
namespace {

const QString kOfficeKey = QStringLiteral("katalog/kancelar");

QString MakerKey(std::string_view material)
{
    return QStringLiteral("katalog/vyrobce/") + QString::fromUtf8(material.data(), qsizetype(material.size()));
}

// The shortest plain decimal that reads back as the double: "0.00015".
QString PlainDecimal(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, res.ptr - buf);
}

int BoxOf(Shape shape, Quantity quantity)
{
    const InputField *field = FindFieldByKey(shape, QuantityKey(quantity));
    return field ? field->index : -1;
}

} // namespace

std::optional<catalogue::ModulusReading> FilledModulus(const catalogue::Material &material, double tw)
{
    std::optional<catalogue::ModulusReading> reading = catalogue::ModulusAt(material, tw);
    if (reading)
        reading->modulus = std::round(reading->modulus);
    return reading;
}

std::optional<std::string_view> InformativeStrength(std::string_view materialKey)
{
    if (materialKey == "ocel")
        return kSteel.strength;
    if (materialKey == "ppr")
        return kPolypropylene.strength;
    return std::nullopt;
}

std::map<int, QString> ChoiceTexts(const catalogue::Catalogue &known, const PipeChoice &choice, Shape shape, double tw)
{
    std::map<int, QString> texts;
    auto put = [&](Quantity quantity, const QString &text) {
        if (const int box = BoxOf(shape, quantity); box >= 0)
            texts[box] = text;
    };
    if (const catalogue::PipeSize *size = known.FindSize(choice.system, choice.size)) {
        put(Quantity::D, QString::fromStdString(size->diameterText));
        put(Quantity::s, QString::fromStdString(size->wallText));
    }
    if (const catalogue::Material *material = known.FindMaterial(choice.material)) {
        if (material->alpha)
            put(Quantity::alpha, PlainDecimal(*material->alpha));
        if (const auto modulus = FilledModulus(*material, tw))
            put(Quantity::E, PlainDecimal(modulus->modulus));
        if (const auto strength = InformativeStrength(material->key); strength && choice.strength)
            put(Quantity::f, QString::fromUtf8(strength->data(), qsizetype(strength->size())));
    }
    return texts;
}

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
