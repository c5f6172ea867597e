// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/details_window.h"

#include "core/check_record.h"
#include "ui/calculation_window.h"
#include "ui/design_choice.h"
#include "views/trace_text.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace dilatany::ui {

DetailsWindow::DetailsWindow(CalculationWindow &window) : QWidget(&window, Qt::Window), m_window(window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("podrobnosti"));
    setWindowTitle(OwnedWindowTitle(QStringLiteral("Podrobnosti výpočtu"), window));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("vypocet"));
    m_text->setReadOnly(true);
    // Selectable and copyable with the keyboard too; Tab leaves the text.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setTabChangesFocus(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setFocusPolicy(Qt::StrongFocus);

    m_stale = MakeStaleNote(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CaptionFor(m_text, QStringLiteral("&Výpočet:"), this));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_stale);

    connect(&window, &CalculationWindow::calculated, this, &DetailsWindow::refresh);
    connect(&window, &CalculationWindow::inputsChanged, this, &DetailsWindow::onInputsChanged);
    connect(&window, &CalculationWindow::criterionChanged, this, &DetailsWindow::refresh);

    refresh();
    const int lineHeight = m_text->fontMetrics().height();
    resize(m_text->fontMetrics().horizontalAdvance(QString(100, QLatin1Char('0'))), 40 * lineHeight);
}

void DetailsWindow::refresh()
{
    // The window's own record of its last "Výpočet" where it still holds.
    const InputTexts texts = m_window.inputTexts();
    const std::optional<CheckRecord> &last = m_window.lastRecord();
    const bool current = last && last->texts == texts && last->judgement.criterion == m_window.criterion();
    const CheckRecord record = current ? *last : ComputeCheck(texts, m_window.criterion());
    const std::string text = views::TraceText(record, views::TextsFrom::Window);
    m_text->setPlainText(QString::fromStdString(text));
    m_stale->hide();
}

void DetailsWindow::onInputsChanged()
{
    m_stale->show();
}

} // namespace dilatany::ui
