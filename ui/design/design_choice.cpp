// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/design_choice.h"

#include <QPushButton>

#include "ui/controls.h"
#include "ui/design/check_source.h"
#include "views/design_text.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include <string>

namespace dilatany::ui {
namespace {

/// From this many values on, a sweep takes long enough to show that it works.
constexpr std::size_t kBusyFrom = 20'000;

/// Holds the busy cursor for its lifetime.
class BusyCursor {
public:
    explicit BusyCursor(bool busy) : m_busy(busy)
    {
        if (m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_busy;
};

} // namespace

QString AccessibleCaption(const QString &caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

QLabel *CaptionFor(QWidget *control, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(control);
    control->setAccessibleName(AccessibleCaption(caption));
    return label;
}

QString UnitText(const InputField &field)
{
    QString unit = FromUtf8(field.unit);
    if (unit.startsWith(QLatin1Char('[')) && unit.endsWith(QLatin1Char(']')))
        unit = unit.mid(1, unit.size() - 2);
    return unit;
}

QString OwnedWindowTitle(const QString &title, const QWidget &window)
{
    return title + QStringLiteral(" – ") + window.windowTitle();
}

DesignChoice::DesignChoice(CheckSource &source, QObject *parent) : QObject(parent), m_source(source)
{
    const std::vector<const InputField *> fields = source.inputsInTabOrder();
    if (!fields.empty())
        choose(fields.front());
    connect(&source, &CheckSource::calculated, this, [this] {
        if (m_wantRuns || m_wantChart)
            compute();
    });
    connect(&source, &CheckSource::inputsChanged, this, [this] {
        if (m_stale || !m_answer.field)
            return;
        m_stale = true;
        Q_EMIT staleChanged();
    });
    // The passing runs and the shading are the governing criterion's.
    connect(&source, &CheckSource::criterionChanged, this, [this] {
        if (m_wantRuns || m_wantChart)
            compute();
    });
}

void DesignChoice::choose(const InputField *field)
{
    m_field = field;
    m_grid = {};
    m_gridNote.clear();
    if (field) {
        const std::string text = m_source.inputTexts()[field->index];
        if (const std::optional<design::Grid> grid = design::DefaultGrid(*field, text))
            m_grid = {FromUtf8(design::DecimalText(grid->from())), FromUtf8(design::DecimalText(grid->to())),
                      FromUtf8(design::DecimalText(grid->step()))};
        else
            m_gridNote = FromUtf8(design::NoDefaultGridText("„" + std::string(TrimmedCaption(*field)) + "“", text));
    }
    Q_EMIT choiceChanged();
}

void DesignChoice::setGrid(const GridTexts &grid)
{
    if (grid == m_grid)
        return;
    m_grid = grid;
    m_gridNote.clear();
    Q_EMIT choiceChanged();
}

void DesignChoice::compute()
{
    DesignAnswer answer;
    answer.texts = m_source.inputTexts();
    answer.field = m_field;
    const auto finish = [&] {
        m_answer = std::move(answer);
        const bool wasStale = m_stale;
        m_stale = false;
        if (wasStale)
            Q_EMIT staleChanged();
        Q_EMIT computed();
    };
    if (!m_field) {
        answer.refusal = QStringLiteral("Není vybrán vstup.");
        return finish();
    }
    const GridTexts typed{m_grid.from.trimmed(), m_grid.to.trimmed(), m_grid.step.trimmed()};
    // No grid yet, as the box's text gave none: that is the reason to show.
    if (typed == GridTexts{} && !m_gridNote.isEmpty()) {
        answer.refusal = m_gridNote;
        return finish();
    }
    design::GridOrError grid =
        design::MakeGrid(typed.from.toStdString(), typed.to.toStdString(), typed.step.toStdString());
    if (const auto *error = std::get_if<design::GridError>(&grid)) {
        const QString shown = typed.from + QLatin1Char(':') + typed.to + QLatin1Char(':') + typed.step;
        answer.refusal = FromUtf8(design::Sentence(design::GridRefusal(shown.toStdString(), *error)));
        return finish();
    }
    answer.grid = std::get<design::Grid>(grid);
    if (const QString reserve = m_reserve.trimmed(); !reserve.isEmpty()) {
        const std::string text = reserve.toStdString();
        const auto read = design::ReadReserve(text);
        if (const auto *refusal = std::get_if<design::ReserveError>(&read)) {
            answer.refusal = FromUtf8(design::Sentence(design::ReserveRefusal(text, *refusal)));
            return finish();
        }
        answer.reserve = std::get<design::MinimumReserve>(read).percent;
    }
    std::variant<design::GridRun, design::GridRunRefusal> run =
        design::PrepareGridRun(answer.texts, *m_field, answer.grid, m_source.criterion());
    if (const auto *refusal = std::get_if<design::GridRunRefusal>(&run)) {
        answer.refusal = FromUtf8(design::GridRunRefusalText(*refusal, QuantityKey(m_field->quantity)));
        return finish();
    }
    // Each value's legs are held to the chosen maker's rule, which the
    // criterion counts as it counts it for the window's own set.
    std::get<design::GridRun>(run).arm = m_source.chosenRows().arm;
    answer.gathered = {m_wantRuns, m_wantChart};
    {
        const BusyCursor busy(answer.grid->size() >= kBusyFrom);
        answer.answer = design::AnswerGrid(std::get<design::GridRun>(run), answer.reserve, answer.gathered);
    }
    finish();
}

GridChooser::GridChooser(DesignChoice &choice, QWidget *parent) : QWidget(parent), m_choice(choice)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_input = new QComboBox(this);
    m_input->setObjectName(QStringLiteral("vstup"));
    for (const InputField *field : choice.source().inputsInTabOrder())
        m_input->addItem(FromUtf8(TrimmedCaption(*field)), int(field->index));
    m_layout->addWidget(CaptionFor(m_input, QStringLiteral("&Vstup:"), this), 0, 0);
    m_layout->addWidget(m_input, 0, 1, 1, 2);

    const char *names[] = {"od", "do", "krok"};
    const QString captions[] = {QStringLiteral("&Od:"), QStringLiteral("&Do:"), QStringLiteral("&Krok:")};
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(names[i]));
        m_units[i] = new QLabel(this);
        m_units[i]->setObjectName(QLatin1String(names[i]) + QStringLiteral("Jednotka"));
        const int row = static_cast<int>(i) + 1;
        m_layout->addWidget(CaptionFor(edit, captions[i], this), row, 0);
        m_layout->addWidget(edit, row, 1);
        m_layout->addWidget(m_units[i], row, 2);
        m_edits[i] = edit;
        connect(edit, &QLineEdit::textEdited, this, &GridChooser::onGridEdited);
        connect(edit, &QLineEdit::returnPressed, this, &GridChooser::computeAsked);
    }
    m_layout->setColumnStretch(1, 1);

    showChoice();
    connect(m_input, &QComboBox::activated, this, &GridChooser::onInputChosen);
    connect(&choice, &DesignChoice::choiceChanged, this, &GridChooser::showChoice);
}

void GridChooser::showChoice()
{
    const InputField *field = m_choice.field();
    if (field)
        m_input->setCurrentIndex(m_input->findData(int(field->index)));
    const GridTexts &grid = m_choice.grid();
    const QString texts[] = {grid.from, grid.to, grid.step};
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        // The window being typed in keeps its cursor.
        if (m_edits[i]->text() != texts[i])
            m_edits[i]->setText(texts[i]);
        m_units[i]->setText(field ? UnitText(*field) : QString());
    }
}

void GridChooser::onInputChosen(int item)
{
    m_choice.choose(FindField(m_choice.source().shape(), m_input->itemData(item).toInt()));
    Q_EMIT computeAsked();
}

void GridChooser::onGridEdited()
{
    m_choice.setGrid({m_edits[0]->text(), m_edits[1]->text(), m_edits[2]->text()});
}

QPushButton *MakeActionButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(AccessibleCaption(caption));
    return button;
}

QLabel *MakeStaleNote(QWidget *parent)
{
    auto *note = new QLabel(kStaleNote, parent);
    note->setObjectName(QStringLiteral("zastarale"));
    note->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    note->setWordWrap(true);
    note->hide();
    return note;
}

} // namespace dilatany::ui
