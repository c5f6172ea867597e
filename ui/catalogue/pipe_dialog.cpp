// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/pipe_dialog.h"

#include "ui/controls.h"
#include "ui/user_dialogs.h"
#include "views/catalogue_text.h"
#include "views/czech_number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dilatany::ui {
namespace {

const QString kNone = QStringLiteral("vlastní (nevyplňovat)");

// A row not shipped says whose it is.
QString WithOrigin(const std::string &text, catalogue::Origin origin)
{
    QString shown = QString::fromStdString(text);
    if (origin != catalogue::Origin::Shipped)
        shown += QStringLiteral(" (") + FromUtf8(views::OriginText(origin)) + QLatin1Char(')');
    return shown;
}

QString Key(const std::string &key)
{
    return QString::fromStdString(key);
}

void Select(QComboBox *box, const std::string &key)
{
    const int at = box->findData(Key(key));
    box->setCurrentIndex(at >= 0 ? at : 0);
}

std::string Selected(const QComboBox *box)
{
    return box->currentData().toString().toStdString();
}

} // namespace

PipeDialog::PipeDialog(QWidget *parent, SharedCatalogue &known, const PipeChoice &current, UserDialogs &dialogs)
    : QDialog(parent), m_shared(known), m_known(known.catalogue()), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("potrubiMaterial"));
    setWindowTitle(QStringLiteral("Potrubí a materiál"));
    setFont(WindowFont());

    m_system = new QComboBox(this);
    m_system->setObjectName(QStringLiteral("system"));

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("rozmer"));

    m_material = new QComboBox(this);
    m_material->setObjectName(QStringLiteral("material"));

    m_maker = new QComboBox(this);
    m_maker->setObjectName(QStringLiteral("vyrobce"));

    m_strength = new QCheckBox(QStringLiteral("Vyplnit i informativní &pevnost f"), this);
    m_strength->setObjectName(QStringLiteral("pevnost"));
    m_strength->setToolTip(FromUtf8(views::kInformativeStrength));

    m_rule = new QLabel(this);
    m_rule->setObjectName(QStringLiteral("pravidlo"));
    m_rule->setWordWrap(true);

    // The office's file: its path as the system writes paths, and the two
    // buttons that change the setting.
    m_office = new QLabel(this);
    m_office->setObjectName(QStringLiteral("katalogKancelare"));
    m_office->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *chooseOffice = new QPushButton(QStringLiteral("Vy&brat…"), this);
    chooseOffice->setObjectName(QStringLiteral("vybratKatalog"));
    chooseOffice->setAccessibleName(QStringLiteral("Vybrat katalog kanceláře…"));
    m_clearOffice = new QPushButton(QStringLiteral("&Nepoužívat"), this);
    m_clearOffice->setObjectName(QStringLiteral("nepouzivatKatalog"));
    m_clearOffice->setAccessibleName(QStringLiteral("Nepoužívat katalog kanceláře"));
    for (QPushButton *button : {chooseOffice, m_clearOffice})
        button->setAutoDefault(false);
    connect(chooseOffice, &QPushButton::clicked, this, &PipeDialog::onChooseOffice);
    connect(m_clearOffice, &QPushButton::clicked, this, &PipeDialog::onClearOffice);
    auto *office = new QHBoxLayout;
    office->addWidget(m_office, 1);
    office->addWidget(chooseOffice);
    office->addWidget(m_clearOffice);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Systém:"), m_system);
    form->addRow(QStringLiteral("&Rozměr:"), m_size);
    form->addRow(QStringLiteral("&Materiál:"), m_material);
    form->addRow(QStringLiteral("Pravidlo &výrobce:"), m_maker);
    for (QComboBox *box : {m_system, m_size, m_material, m_maker})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *officeForm = new QFormLayout;
    officeForm->addRow(QStringLiteral("Katalog kanceláře:"), office);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_strength);
    layout->addWidget(m_rule);
    layout->addLayout(officeForm);
    layout->addWidget(buttons);

    fillSystemsAndMaterials();
    showOffice();
    Select(m_system, current.system);
    fillSizes(current.size);
    Select(m_material, current.material);
    fillMakers(current.maker.empty() ? RememberedMaker(current.material) : current.maker);
    m_strength->setChecked(current.strength && m_strength->isEnabled());
    connect(m_system, &QComboBox::currentIndexChanged, this, &PipeDialog::onSystemChanged);
    connect(m_material, &QComboBox::currentIndexChanged, this, &PipeDialog::onMaterialChanged);
    connect(m_maker, &QComboBox::currentIndexChanged, this, [this] { fillMakers(Selected(m_maker)); });
}

void PipeDialog::fillSystemsAndMaterials()
{
    const QSignalBlocker systems(m_system);
    const QSignalBlocker materials(m_material);
    m_system->clear();
    m_system->addItem(kNone, QString());
    for (const catalogue::System &system : m_known.Systems())
        m_system->addItem(WithOrigin(system.name + " " + system.series, system.origin), Key(system.key));
    m_material->clear();
    m_material->addItem(kNone, QString());
    for (const catalogue::Material &material : m_known.Materials())
        m_material->addItem(WithOrigin(material.name, material.origin), Key(material.key));
}

void PipeDialog::showOffice()
{
    const QString path = OfficeCatalogueSetting();
    m_office->setText(path.isEmpty() ? QStringLiteral("není nastaven") : QDir::toNativeSeparators(path));
    m_clearOffice->setEnabled(!path.isEmpty());
}

void PipeDialog::onChooseOffice()
{
    const QString current = OfficeCatalogueSetting();
    const std::optional<QString> file =
        m_dialogs.openFileName(this, {QStringLiteral("Katalog kanceláře"),
                                      current.isEmpty() ? QString() : QFileInfo(current).absolutePath(),
                                      {{QStringLiteral("Katalog (*.csv)"), QStringLiteral("*.csv")},
                                       {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}}});
    if (!file)
        return;
    SetOfficeCatalogueSetting(*file);
    reloadCatalogue();
}

void PipeDialog::onClearOffice()
{
    SetOfficeCatalogueSetting({});
    reloadCatalogue();
}

void PipeDialog::reloadCatalogue()
{
    const PipeChoice chosen = choice();
    const bool strength = m_strength->isChecked();
    const std::vector<catalogue::Error> errors = m_shared.reload();
    fillSystemsAndMaterials();
    Select(m_system, chosen.system);
    fillSizes(chosen.size);
    Select(m_material, chosen.material);
    fillMakers(chosen.maker);
    m_strength->setChecked(strength && m_strength->isEnabled());
    showOffice();
    if (!errors.empty())
        m_dialogs.showMessage(this, MessageIcon::Warning, QStringLiteral("Katalog potrubí"),
                              CatalogueErrorsText(errors));
}

// A new system offers its sizes and its own material.
void PipeDialog::onSystemChanged()
{
    fillSizes({});
    if (const catalogue::System *system = m_known.FindSystem(Selected(m_system)))
        Select(m_material, system->material);
}

void PipeDialog::onMaterialChanged()
{
    fillMakers(RememberedMaker(Selected(m_material)));
}

void PipeDialog::fillSizes(const std::string &selected)
{
    const QSignalBlocker blocker(m_size);
    m_size->clear();
    const catalogue::System *system = m_known.FindSystem(Selected(m_system));
    if (system)
        for (const catalogue::PipeSize *size : m_known.SizesOf(system->key))
            m_size->addItem(WithOrigin(views::SizeText(*size, *system), size->origin), Key(size->Key()));
    m_size->setEnabled(system != nullptr);
    Select(m_size, selected);
}

// The makers who give the material's C; where there are several the user
// chooses, and the label says whose rule the results show.
void PipeDialog::fillMakers(const std::string &selected)
{
    const std::string material = Selected(m_material);
    const auto constants = m_known.ArmConstantsOf(material);
    {
        const QSignalBlocker blocker(m_maker);
        m_maker->clear();
        for (const catalogue::ArmConstant *arm : constants)
            m_maker->addItem(
                WithOrigin(arm->makerName + ", C = " + views::CzechFixed(arm->C, arm->C == int(arm->C) ? 0 : 1),
                           arm->origin),
                Key(arm->maker));
        Select(m_maker, selected);
    }
    m_maker->setEnabled(constants.size() > 1);
    const catalogue::ArmConstant *shown = m_known.FindArmConstant(material, Selected(m_maker));
    if (shown)
        m_rule->setText(QStringLiteral("Výsledky ukážou pravidlo výrobce %1 (C = %2, zdroje %3).")
                            .arg(QString::fromStdString(shown->makerName),
                                 QString::fromStdString(views::CzechFixed(shown->C, shown->C == int(shown->C) ? 0 : 1)),
                                 QString::fromStdString(views::SourceList(shown->sources))));
    else if (!material.empty())
        m_rule->setText(QStringLiteral("Pro tento materiál výrobci pravidlo ramene neuvádějí."));
    else
        m_rule->clear();
    const bool preset = InformativeStrength(material).has_value();
    m_strength->setEnabled(preset);
    if (!preset)
        m_strength->setChecked(false);
}

PipeChoice PipeDialog::choice() const
{
    PipeChoice choice;
    choice.system = Selected(m_system);
    if (!choice.system.empty())
        choice.size = Selected(m_size);
    choice.material = Selected(m_material);
    if (m_maker->count() > 0)
        choice.maker = Selected(m_maker);
    choice.strength = m_strength->isChecked();
    return choice;
}

} // namespace dilatany::ui
