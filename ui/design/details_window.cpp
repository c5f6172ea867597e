// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/details_window.h"

#include "core/check_record.h"
#include "ui/design/check_source.h"
#include "ui/design/design_choice.h"
#include "ui/program_fonts.h"
#include "views/arm_rule_text.h"
#include "views/trace_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace dilatany::ui {

DetailsWindow::DetailsWindow(CheckSource &source) : QWidget(&source.window(), Qt::Window), m_source(source)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("podrobnosti"));
    setWindowTitle(OwnedWindowTitle(QStringLiteral("Podrobnosti výpočtu"), source.window()));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("vypocet"));
    m_text->setReadOnly(true);
    // Selectable and copyable with the keyboard too; Tab leaves the text.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setTabChangesFocus(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The program's own fixed-width font, as the sheet's: the columns of the
    // trace line up, and look the same, whatever fonts the machine has.
    m_text->setFont(ProgramMonoFont(9));
    m_text->setFocusPolicy(Qt::StrongFocus);

    m_stale = MakeStaleNote(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CaptionFor(m_text, QStringLiteral("&Výpočet:"), this));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_stale);

    connect(&source, &CheckSource::calculated, this, &DetailsWindow::showRecord);
    connect(&source, &CheckSource::inputsChanged, this, &DetailsWindow::onInputsChanged);
    connect(&source, &CheckSource::criterionChanged, this, [this] { showRecord(m_source.record()); });

    showRecord(source.record());
    const int lineHeight = m_text->fontMetrics().height();
    resize(m_text->fontMetrics().horizontalAdvance(QString(100, QLatin1Char('0'))), 40 * lineHeight);
}

void DetailsWindow::showRecord(const CheckRecord &record)
{
    std::string text = views::TraceText(record, views::TextsFrom::Window);
    // The makers' rule for the chosen plastic pipe follows the two checks.
    if (const std::string rule = views::ArmRuleDetails(record); !rule.empty())
        text += "\n" + rule;
    m_text->setPlainText(QString::fromStdString(text));
    m_stale->hide();
}

void DetailsWindow::onInputsChanged()
{
    m_stale->show();
}

} // namespace dilatany::ui
