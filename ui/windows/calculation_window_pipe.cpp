// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation window's pipe and material from the catalogue: what the
// choice fills into the boxes, what of it the boxes still hold, and the
// sentence on the status line that names it.
#include "ui/windows/calculation_window.h"

#include "ui/design/check_source.h"
#include "ui/window_registry.h"
#include "views/catalogue_text.h"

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
    if (!m_everChosen)
        return {};
    return KeptRows(m_windows.catalogue(), m_choice, m_filled, m_filledAt, inputTexts());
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
    m_filledAt = FillingTemperature(inputTexts());
    m_filled = FilledTexts(m_windows.catalogue(), choice, m_layout.shape, m_filledAt);
    m_choice = choice;
    m_everChosen = !choice.empty();
    if (!anyResultShown())
        setBeamStatus(withChoice({}), false);
    Q_EMIT source().pipeChosen();
}

void CalculationWindow::openPipeDialog()
{
    const std::vector<catalogue::Error> errors = m_windows.takeCatalogueErrors();
    if (!errors.empty())
        showMessageFor(this, MessageIcon::Warning, QStringLiteral("Katalog potrubí"), CatalogueErrorsText(errors));
    const auto chosen =
        m_modal.run([&] { return m_windows.dialogs().choosePipe(this, m_windows.sharedCatalogue(), m_choice); });
    if (!chosen)
        return;
    if (!chosen->material.empty() && !chosen->maker.empty())
        RememberMaker(chosen->material, chosen->maker);
    m_filledAt = FillingTemperature(inputTexts());
    const std::map<int, std::string> texts = FilledTexts(m_windows.catalogue(), *chosen, m_layout.shape, m_filledAt);
    m_choice = *chosen;
    m_everChosen = true;
    m_filled = texts;
    for (const auto &[index, text] : texts)
        setInputText(index, QString::fromStdString(text));
    if (!anyResultShown())
        setBeamStatus(withChoice({}), false);
    else
        markStale();
    Q_EMIT source().pipeChosen();
}

} // namespace dilatany::ui
