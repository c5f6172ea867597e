// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation window's pipe and material from the catalogue: what the
// choice fills into the boxes, what of it the boxes still hold, and the
// sentence on the status line that names it.
#include "ui/windows/calculation_window.h"

#include "core/get_number.h"
#include "ui/design/check_source.h"
#include "ui/window_registry.h"
#include "views/catalogue_text.h"

#include <QLineEdit>

#include <limits>

namespace dilatany::ui {

QString CalculationWindow::withChoice(const std::string &text) const
{
    const std::string choice = ChoiceSentence(chosenRows(), m_everChosen);
    if (choice.empty())
        return QString::fromStdString(text);
    return QString::fromStdString(text.empty() ? choice : text + " " + choice);
}

ChosenRows CalculationWindow::chosenRows() const
{
    ChosenRows rows;
    if (!m_everChosen)
        return rows;
    const auto kept = [this](std::initializer_list<Quantity> quantities) {
        for (Quantity quantity : quantities) {
            const InputField *field = FindFieldByKey(m_layout.shape, QuantityKey(quantity));
            const auto filled = field ? m_filled.find(field->index) : m_filled.end();
            if (filled == m_filled.end() || m_controls.boxes.at(field->index)->text() != filled->second)
                return false;
        }
        return true;
    };
    const catalogue::Catalogue &known = m_windows.catalogue();
    if (kept({Quantity::D, Quantity::s})) {
        rows.system = known.FindSystem(m_choice.system);
        rows.size = known.FindSize(m_choice.system, m_choice.size);
    }
    const catalogue::Material *material = known.FindMaterial(m_choice.material);
    // A material without E in the catalogue leaves E the designer's; α alone decides.
    const bool withModulus = material && !material->moduli.empty();
    if (material && kept(withModulus ? std::initializer_list<Quantity>{Quantity::alpha, Quantity::E}
                                     : std::initializer_list<Quantity>{Quantity::alpha})) {
        rows.material = material;
        rows.arm = known.FindArmConstant(material->key, m_choice.maker);
        rows.modulus = FilledModulus(*material, m_filledAt);
        const InputField *f = FindFieldByKey(m_layout.shape, QuantityKey(Quantity::f));
        rows.strength = m_choice.strength && f && m_filled.count(f->index) &&
                        m_controls.boxes.at(f->index)->text() == m_filled.at(f->index);
    }
    return rows;
}

double CalculationWindow::waterTemperature() const
{
    // A box that is not a number yet reads E at the catalogue's first temperature.
    const InputField *tw = FindFieldByKey(m_layout.shape, QuantityKey(Quantity::tw));
    const std::optional<float> water =
        tw ? ParseNumber(m_controls.boxes.at(tw->index)->text().toStdString()) : std::nullopt;
    return water ? double(*water) : -std::numeric_limits<double>::infinity();
}

PipeChoice CalculationWindow::keptPipeChoice() const
{
    const ChosenRows rows = chosenRows();
    PipeChoice kept;
    if (rows.system && rows.size) {
        kept.system = rows.system->key;
        kept.size = rows.size->Key();
    }
    if (rows.material) {
        kept.material = rows.material->key;
        kept.maker = m_choice.maker;
        kept.strength = rows.strength;
    }
    return kept;
}

void CalculationWindow::restorePipeChoice(const PipeChoice &choice)
{
    m_filledAt = waterTemperature();
    m_filled = ChoiceTexts(m_windows.catalogue(), choice, m_layout.shape, m_filledAt);
    m_choice = choice;
    m_everChosen = !choice.system.empty() || !choice.material.empty();
    if (!anyResultShown())
        setBeamStatus(withChoice({}), false);
    Q_EMIT source().pipeChosen();
}

void CalculationWindow::openPipeDialog()
{
    const std::vector<catalogue::Error> errors = m_windows.takeCatalogueErrors();
    if (!errors.empty()) {
        QString text = QStringLiteral("Některé řádky katalogu potrubí nelze použít:");
        for (const catalogue::Error &error : errors)
            text += QLatin1Char('\n') + QString::fromStdString(views::ErrorText(error));
        text += QStringLiteral("\nOstatní řádky a katalog programu se používají dál.");
        showMessageFor(this, MessageIcon::Warning, QStringLiteral("Katalog potrubí"), text);
    }
    const auto chosen =
        m_modal.run([&] { return m_windows.dialogs().choosePipe(this, m_windows.catalogue(), m_choice); });
    if (!chosen)
        return;
    if (!chosen->material.empty() && !chosen->maker.empty())
        RememberMaker(chosen->material, chosen->maker);
    m_filledAt = waterTemperature();
    const std::map<int, QString> texts = ChoiceTexts(m_windows.catalogue(), *chosen, m_layout.shape, m_filledAt);
    m_choice = *chosen;
    m_everChosen = true;
    m_filled = texts;
    for (const auto &[index, text] : texts)
        setInputText(index, text);
    if (!anyResultShown())
        setBeamStatus(withChoice({}), false);
    else
        markStale();
    Q_EMIT source().pipeChosen();
}

} // namespace dilatany::ui
