// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/range_window.h"

#include "ui/controls.h"
#include "ui/design/check_source.h"
#include "ui/design/design_choice.h"
#include "views/arm_rule_text.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dilatany::ui {
namespace {

/// "270 mm" with the unit, where the field has one.
QString WithUnit(const QString &value, const InputField &field)
{
    const QString unit = UnitText(field);
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

QString RunText(const design::Grid &grid, const design::PassingRun &run, const InputField &field)
{
    const QString first = FromUtf8(grid.Text(run.first));
    if (run.first == run.last)
        return WithUnit(first, field);
    return WithUnit(first + QStringLiteral(" až ") + FromUtf8(grid.Text(run.last)), field);
}

} // namespace

RangeWindow::RangeWindow(CheckSource &source, DesignChoice &choice)
    : QWidget(&source.window(), Qt::Window), m_source(source), m_choice(choice)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("rozsah"));
    setWindowTitle(OwnedWindowTitle(QStringLiteral("Rozsah vyhovujících hodnot"), source.window()));

    auto *chooser = new GridChooser(m_choice, this);
    m_reserve = new QLineEdit(m_choice.reserve(), this);
    m_reserve->setObjectName(QStringLiteral("rezerva"));
    const int reserveRow = chooser->grid()->rowCount();
    chooser->grid()->addWidget(CaptionFor(m_reserve, QStringLiteral("Nejmenší &rezerva:"), chooser), reserveRow, 0);
    chooser->grid()->addWidget(m_reserve, reserveRow, 1);
    chooser->grid()->addWidget(new QLabel(QStringLiteral("% (nepovinná)"), chooser), reserveRow, 2);

    auto *calculate = MakeActionButton(QStringLiteral("vypocitat"), QStringLiteral("V&ypočítat"), this);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("zprava"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_runs = new QListWidget(this);
    m_runs->setObjectName(QStringLiteral("useky"));
    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("vlastni"));
    m_current->setWordWrap(true);

    m_putFirst = MakeActionButton(QStringLiteral("vlozitZacatek"), QStringLiteral("Vložit &začátek do pole"), this);
    m_putLast = MakeActionButton(QStringLiteral("vlozitKonec"), QStringLiteral("Vložit ko&nec do pole"), this);
    // The same two commands on the list's context menu.
    m_putFirstAction = new QAction(QStringLiteral("Vložit začátek do pole"), m_runs);
    m_putLastAction = new QAction(QStringLiteral("Vložit konec do pole"), m_runs);
    m_runs->addAction(m_putFirstAction);
    m_runs->addAction(m_putLastAction);
    m_runs->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_stale = MakeStaleNote(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chooser);
    auto *calculateRow = new QHBoxLayout;
    calculateRow->addWidget(calculate);
    calculateRow->addStretch(1);
    layout->addLayout(calculateRow);
    layout->addWidget(m_message);
    layout->addWidget(CaptionFor(m_runs, QStringLiteral("Vyhovující &hodnoty:"), this));
    layout->addWidget(m_runs, 1);
    auto *putRow = new QHBoxLayout;
    putRow->addWidget(m_putFirst);
    putRow->addWidget(m_putLast);
    putRow->addStretch(1);
    layout->addLayout(putRow);
    layout->addWidget(m_current);
    layout->addWidget(m_stale);

    connect(chooser, &GridChooser::computeAsked, this, &RangeWindow::compute);
    connect(calculate, &QPushButton::clicked, this, &RangeWindow::compute);
    connect(m_reserve, &QLineEdit::textEdited, this, [this](const QString &text) { m_choice.setReserve(text); });
    connect(m_reserve, &QLineEdit::returnPressed, this, &RangeWindow::compute);
    connect(m_runs, &QListWidget::currentRowChanged, this, &RangeWindow::updateActions);
    connect(m_putFirst, &QPushButton::clicked, this, [this] { putIntoBox(false); });
    connect(m_putLast, &QPushButton::clicked, this, [this] { putIntoBox(true); });
    connect(m_putFirstAction, &QAction::triggered, this, [this] { putIntoBox(false); });
    connect(m_putLastAction, &QAction::triggered, this, [this] { putIntoBox(true); });
    connect(&m_choice, &DesignChoice::computed, this, &RangeWindow::showAnswer);
    connect(&m_choice, &DesignChoice::staleChanged, this, &RangeWindow::showStale);

    m_choice.setWantRuns(true);
    compute();
    resize(sizeHint().expandedTo(QSize(440, 420)));
}

RangeWindow::~RangeWindow()
{
    m_choice.setWantRuns(false);
}

void RangeWindow::compute()
{
    m_choice.setReserve(m_reserve->text());
    m_choice.compute();
}

void RangeWindow::showAnswer()
{
    const DesignAnswer &answer = m_choice.answer();
    m_runs->clear();
    m_current->clear();
    m_message->setText(answer.refusal.isEmpty() ? m_choice.gridNote() : answer.refusal);
    if (answer.refusal.isEmpty() && answer.gathered.runs) {
        const InputField &field = *answer.field;
        for (const design::PassingRun &run : answer.answer.runs)
            m_runs->addItem(RunText(*answer.grid, run, field));
        if (answer.answer.runs.empty())
            m_message->setText(QStringLiteral("Žádná hodnota mřížky nevyhovuje."));
        else
            m_runs->setCurrentRow(0);
        const QString own = FromUtf8(answer.texts[field.index]);
        QString verdict = answer.answer.currentPasses ? QStringLiteral("vyhovuje") : QStringLiteral("nevyhovuje");
        if (answer.reserve)
            verdict += QStringLiteral(" (s rezervou nejméně %1 %)").arg(m_reserve->text().trimmed());
        m_current->setText(QStringLiteral("Hodnota v poli „%1“: %2 – %3.")
                               .arg(FromUtf8(TrimmedCaption(field)), WithUnit(own, field), verdict));
        // The makers' least leg beside the passing values: a rule of thumb, not a check.
        const CheckRecord &record = m_source.record();
        if (const auto &rule = record.armRule; rule && record.texts == answer.texts)
            if (const auto minimum = ArmMinimumOf(*rule, field))
                m_current->setText(m_current->text() + QLatin1Char('\n') +
                                   QString::fromStdString(views::ArmMinimumSentence(*rule, minimum->leg)));
    }
    showStale();
    updateActions();
}

void RangeWindow::showStale()
{
    m_stale->setVisible(m_choice.stale());
}

void RangeWindow::updateActions()
{
    const bool any = m_runs->currentRow() >= 0;
    for (QPushButton *button : {m_putFirst, m_putLast})
        button->setEnabled(any);
    for (QAction *action : {m_putFirstAction, m_putLastAction})
        action->setEnabled(any);
}

void RangeWindow::putIntoBox(bool last)
{
    const DesignAnswer &answer = m_choice.answer();
    const int row = m_runs->currentRow();
    if (row < 0 || !answer.grid || static_cast<std::size_t>(row) >= answer.answer.runs.size())
        return;
    const design::PassingRun &run = answer.answer.runs[static_cast<std::size_t>(row)];
    m_source.setInputText(answer.field->index, FromUtf8(answer.grid->Text(last ? run.last : run.first)));
}

} // namespace dilatany::ui
