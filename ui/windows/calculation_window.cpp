// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/calculation_window.h"

#include "core/evaluate.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "ui/controls.h"
#include "ui/design/check_source.h"
#include "ui/design/design_windows.h"
#include "ui/sheet/protocol_window.h"
#include "ui/user_dialogs.h"
#include "ui/window_registry.h"
#include "views/catalogue_text.h"
#include "views/criterion_text.h"
#include "views/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <variant>
#include <vector>

namespace dilatany::ui {
namespace {

// What the status line is, for a screen reader, beside its text.
const QString kStatusCaption = QStringLiteral("Kontrola podle teorie nosníků");

// Why the results shown belong to an earlier calculation.
QString StaleNotice(bool inputs, bool criterion)
{
    if (inputs && criterion)
        return QStringLiteral(
            "Údaje i kritérium posouzení se od výpočtu změnily; výsledky platí pro dřívější údaje a kritérium.");
    if (criterion)
        return QStringLiteral("Kritérium posouzení se změnilo; výsledky platí pro dřívější kritérium.");
    return QStringLiteral("Údaje se od výpočtu změnily; výsledky platí pro dřívější údaje.");
}

/// Both commands offer the data files first and every file second; the second
/// entry reads "(*.*)" but shows names without a dot too.
FileDialogRequest DataFileRequest(const QString &title)
{
    return {title,
            QDir::currentPath(),
            {{QStringLiteral("data (*.dat)"), QStringLiteral("*.dat")},
             {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}}};
}

} // namespace

/// The window as the windows of the menu "Návrh" and the sheet see it.
class CalculationWindow::Source final : public CheckSource {
public:
    explicit Source(CalculationWindow &window) : CheckSource(&window), m_window(window) {}

    QWidget &window() const override { return m_window; }
    Shape shape() const override { return m_window.shape(); }
    InputTexts inputTexts() const override { return m_window.inputTexts(); }
    std::vector<const InputField *> inputsInTabOrder() const override { return m_window.inputsInTabOrder(); }
    Criterion criterion() const override { return m_window.criterion(); }
    void setInputText(int index, const QString &text) override { m_window.setInputText(index, text); }
    std::optional<QString> askSaveFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        return m_window.askSaveFileName(parent, request);
    }
    void showMessageFor(QWidget *parent, MessageIcon icon, const QString &title, const QString &text) override
    {
        m_window.showMessageFor(parent, icon, title, text);
    }
    bool isDataFile(const QString &fileName) const override { return m_window.isDataFile(fileName); }
    ChosenRows chosenRows() const override { return m_window.chosenRows(); }
    bool everChosen() const override { return m_window.everChosen(); }

    using CheckSource::calculate;

private:
    CalculationWindow &m_window;
};

CalculationWindow::CalculationWindow(const CalculationLayout &layout, WindowRegistry &windows)
    : m_layout(layout), m_windows(windows)
{
    // First among the window's children, so that the design windows it makes
    // are deleted before the choice they share.
    m_source = new Source(*this);
    m_design = new DesignWindows(*m_source);
    setAttribute(Qt::WA_DeleteOnClose);
    m_controls = BuildCalculationControls(*this, layout);
    connectControls();

    QLabel *status = m_controls.status;
    status->setAccessibleName(kStatusCaption);
    status->setAccessibleDescription(kStatusCaption);
    m_statusPalette = status->palette();
    showCriterion(m_windows.criterion().value());

    connect(&windows.criterion(), &CriterionSetting::changed, this, &CalculationWindow::onCriterionChanged);
}

void CalculationWindow::connectControls()
{
    for (const auto &[index, box] : m_controls.boxes)
        connect(box, &QLineEdit::textChanged, this, &CalculationWindow::onInputChanged);
    connect(m_controls.material, &QPushButton::clicked, this, &CalculationWindow::onMaterialClicked);
    connect(m_controls.calculate, &QPushButton::clicked, this, &CalculationWindow::onCalculateClicked);
    connect(m_controls.exit, &QPushButton::clicked, this, &CalculationWindow::onExitClicked);

    const std::pair<QAction *, void (CalculationWindow::*)()> commands[] = {
        {m_controls.save, &CalculationWindow::onSaveTriggered}, {m_controls.load, &CalculationWindow::onLoadTriggered},
        {m_controls.details, &CalculationWindow::openDetails},  {m_controls.range, &CalculationWindow::openRange},
        {m_controls.chart, &CalculationWindow::openChart},      {m_controls.protocol, &CalculationWindow::openProtocol},
        {m_controls.pipe, &CalculationWindow::openPipeDialog},
    };
    for (const auto &[action, command] : commands)
        connect(action, &QAction::triggered, this, command);

    // The user's choice holds for every window and is remembered.
    for (QAction *action : m_controls.criteria->actions())
        connect(action, &QAction::triggered, this,
                [this, criterion = Criterion(action->data().toInt())] { m_windows.criterion().set(criterion); });
}

Criterion CalculationWindow::criterion() const
{
    return m_project.criterion ? m_project.criterion() : m_windows.criterion().value();
}

void CalculationWindow::showCriterion(Criterion criterion)
{
    for (QAction *action : m_controls.criteria->actions())
        action->setChecked(action->data().toInt() == int(criterion));
}

// A result judged by another criterion no longer stands: grey until the next "Výpočet".
void CalculationWindow::onCriterionChanged(Criterion criterion)
{
    if (m_project.criterion)
        return; // the project's criterion counts, not the user's
    showCriterion(criterion);
    if (anyResultShown()) {
        m_criterionChanged = true;
        markStale();
    }
    Q_EMIT m_source->criterionChanged();
}

CheckSource &CalculationWindow::source() const
{
    return *m_source;
}

void CalculationWindow::openDetails()
{
    m_design->openDetails();
}

void CalculationWindow::openRange()
{
    m_design->openRange();
}

void CalculationWindow::openChart()
{
    m_design->openChart();
}

DesignChoice &CalculationWindow::designChoice() const
{
    return m_design->choice();
}

std::vector<const InputField *> CalculationWindow::inputsInTabOrder() const
{
    std::vector<const InputField *> fields;
    for (QWidget *widget : m_controls.tabOrder)
        for (const auto &[index, box] : m_controls.boxes)
            if (box == widget)
                fields.push_back(FindField(m_layout.shape, index));
    return fields;
}

std::optional<QString> CalculationWindow::askSaveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return m_modal.run([&] { return m_windows.dialogs().saveFileName(parent, request); });
}

void CalculationWindow::showMessageFor(QWidget *parent, MessageIcon icon, const QString &title, const QString &text)
{
    m_modal.run([&] { m_windows.dialogs().showMessage(parent, icon, title, text); });
}

void CalculationWindow::setInputText(int index, const QString &text)
{
    m_controls.boxes.at(index)->setText(text);
}

void CalculationWindow::setResultText(int label, const QString &text)
{
    const ResultControl &result = m_controls.results.at(static_cast<std::size_t>(label));
    ShowWholeText(result.label, text, result.font, result.room);
    Q_EMIT resultWritten(label, text);
}

void CalculationWindow::applyPreset(const MaterialPreset &preset)
{
    m_controls.boxes.at(0)->setText(QString::fromStdString(preset.alphaText()));
    m_controls.boxes.at(1)->setText(QString::fromStdString(preset.modulusText()));
    m_controls.boxes.at(2)->setText(QString::fromStdString(preset.strengthText()));
}

InputTexts CalculationWindow::inputTexts() const
{
    InputTexts texts;
    texts.shape = m_layout.shape;
    for (const auto &[index, box] : m_controls.boxes)
        texts[index] = box->text().toStdString();
    return texts;
}

void CalculationWindow::showResult(const CheckResult &result)
{
    showResultTexts(FormatResult(result));
}

void CalculationWindow::showResultTexts(const ResultTexts &texts)
{
    const std::array<const std::string *, 4> byLabel{&texts.allowable, &texts.stress, &texts.reserve, &texts.verdict};
    for (int label : m_layout.writeOrder)
        setResultText(label, QString::fromStdString(*byLabel[static_cast<std::size_t>(label)]));
}

QString CalculationWindow::beamStatusText() const
{
    return m_controls.status->text();
}

bool CalculationWindow::beamStatusWarns() const
{
    return m_beamWarns;
}

void CalculationWindow::setBeamStatus(const QString &text, bool warns)
{
    m_beamWarns = warns;
    m_controls.status->setText(text);
    // The whole line where the window is too narrow for it.
    m_controls.status->setToolTip(text);
    // A screen reader reads the line's text itself; its caption stays the description.
    m_controls.status->setAccessibleName(text.isEmpty() ? kStatusCaption : text);
    // Red and bold, as the window's own warnings of a failed verdict are; in
    // the window font whatever the line said before.
    QFont font = WindowFont();
    font.setBold(warns);
    m_controls.status->setFont(font);
    m_controls.status->setPalette(m_statusPalette);
    if (warns)
        MakeTextRed(m_controls.status);
}

// Greys the results shown and names on the status line every change since they were calculated.
void CalculationWindow::markStale()
{
    setResultsStale(true);
    setBeamStatus(withChoice(StaleNotice(m_inputsChanged, m_criterionChanged).toStdString()), false);
}

bool CalculationWindow::anyResultShown() const
{
    return std::any_of(m_controls.results.begin(), m_controls.results.end(),
                       [](const ResultControl &result) { return !result.label->text().isEmpty(); });
}

void CalculationWindow::setResultsStale(bool stale)
{
    m_stale = stale;
    if (!stale)
        m_inputsChanged = m_criterionChanged = false;
    // Grey over the designed look (the verdict's red included) while stale.
    for (const ResultControl &result : m_controls.results) {
        QPalette palette = result.palette;
        if (stale)
            palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
        result.label->setPalette(palette);
    }
}

void CalculationWindow::onCalculateClicked()
{
    m_source->calculate([this](const CheckRecord &record) { showRecord(record); });
}

void CalculationWindow::showRecord(const CheckRecord &record)
{
    const Judgement &judgement = record.judgement;
    const Answer &governing = judgement.governing;
    if (governing.result) {
        // The verdict is the set's: under "přísnější z obou" a failing makers'
        // rule fails it, while the figures stay the governing check's.
        showResultTexts(judgement.Texts());
        setResultsStale(false);
        std::string status = StatusSentence(judgement);
        if (const std::string notice = UnusualInputsNotice(record.unusual); !notice.empty())
            status += (status.empty() ? "" : " ") + notice;
        // The makers' rule stands beside the checks; where it fails while the
        // governing answer passes, the line warns as for the other answer (or
        // says why the set fails by it), and that sentence comes first, where
        // a line too long for the window is not cut.
        const bool ruleWarns = views::ArmRuleWarns(record);
        if (const std::string sentence = views::ArmRuleSentence(record); !sentence.empty()) {
            if (status.empty())
                status = sentence;
            else
                status = ruleWarns ? sentence + " " + status : status + " " + sentence;
        }
        setBeamStatus(withChoice(status), judgement.OtherWarns() || ruleWarns);
    } else if (governing.fault) {
        // The labels keep their texts, as they always have on a fault; they
        // no longer belong to these inputs.
        if (anyResultShown())
            setResultsStale(true);
        const std::string why = StatusSentence(judgement);
        setBeamStatus(QString::fromStdString(why.empty() ? FaultMessage(*governing.fault) : why), false);
        showMessageFor(this, MessageIcon::Critical, QStringLiteral("Chyba výpočtu"),
                       QString::fromStdString(FaultMessage(*governing.fault)));
    } else {
        showMessageFor(this, MessageIcon::Warning, QStringLiteral("Chybný údaj"),
                       QString::fromStdString(RefusedInputsMessage(std::get<RefusedInputs>(record.evaluation))));
    }
}

void CalculationWindow::onMaterialClicked()
{
    m_windows.openMaterialDialog(m_layout.shape);
}

void CalculationWindow::onExitClicked()
{
    // The dialog's span ends before close(), so that an answer given with no
    // other dialog of the window up closes it at once.
    const bool yes = m_modal.run([this] {
        return m_windows.dialogs().askYesNo(this, QStringLiteral("Pozor"),
                                            QStringLiteral("Chcete opravdu opustit program?"));
    });
    if (yes)
        close();
}

void CalculationWindow::closeEvent(QCloseEvent *event)
{
    if (m_modal.putOff(*this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The windows of the menu "Návrh" belong to this one and go with it.
    if (event->isAccepted())
        m_design->closeAll();
}

void CalculationWindow::onInputChanged()
{
    setResultText(m_layout.blankedOnInput, QString());
    // The other labels keep their texts, greyed, and the line says why.
    if (anyResultShown()) {
        m_inputsChanged = true;
        markStale();
    } else {
        setResultsStale(false);
        setBeamStatus(withChoice({}), false);
    }
    Q_EMIT m_source->inputsChanged();
}

void CalculationWindow::onSaveTriggered()
{
    const QString title = QStringLiteral("Ulozit");
    const auto fileName = askSaveFileName(this, DataFileRequest(title));
    if (!fileName)
        return;
    if (const auto error = files::WriteInputFile(ToPath(*fileName), inputTexts(), fileName->toStdString())) {
        showMessageFor(this, MessageIcon::Warning, title, QString::fromStdString(error->message));
        return;
    }
    m_dataFile = *fileName;
}

bool CalculationWindow::isDataFile(const QString &fileName) const
{
    return m_dataFile && files::SameFile(ToPath(fileName), ToPath(*m_dataFile));
}

void CalculationWindow::onLoadTriggered()
{
    const QString title = QStringLiteral("Načtení dat");
    const auto fileName = m_modal.run([&] { return m_windows.dialogs().openFileName(this, DataFileRequest(title)); });
    if (!fileName)
        return;
    const files::ReadResult read = files::ReadInputFile(ToPath(*fileName), m_layout.shape, fileName->toStdString());
    if (const auto *error = std::get_if<files::FileError>(&read)) {
        showMessageFor(this, MessageIcon::Warning, title, QString::fromStdString(error->message));
        return;
    }
    const InputTexts &texts = std::get<InputTexts>(read);
    for (int index : FileOrder(m_layout.shape))
        m_controls.boxes.at(index)->setText(QString::fromStdString(texts[index]));
    m_dataFile = *fileName;
}

void CalculationWindow::openProtocol()
{
    ProtocolWindow *form = nullptr;
    for (ProtocolWindow *child : findChildren<ProtocolWindow *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            form = child;
    if (!form)
        form = new ProtocolWindow(source(), m_windows.dialogs(),
                                  m_project.block ? std::optional(m_project.block()) : std::nullopt);
    form->show();
    form->raise();
    form->activateWindow();
}

void CalculationWindow::linkToProject(ProjectLink link)
{
    m_project = std::move(link);
    if (m_project.criterion) {
        showCriterion(criterion());
        for (QAction *action : m_controls.criteria->actions()) {
            action->setEnabled(false);
            action->setStatusTip(QStringLiteral("Kritérium posouzení projektu se volí v okně Projekt."));
        }
    }
}

void CalculationWindow::projectCriterionChanged()
{
    showCriterion(criterion());
    if (anyResultShown()) {
        m_criterionChanged = true;
        markStale();
    }
    Q_EMIT m_source->criterionChanged();
}

} // namespace dilatany::ui
