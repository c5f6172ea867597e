// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/calculation_window.h"

#include "core/evaluate.h"
#include "core/get_number.h"
#include "core/shape.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "ui/controls.h"
#include "ui/design/check_source.h"
#include "ui/design/design_windows.h"
#include "ui/sheet/protocol_window.h"
#include "ui/user_dialogs.h"
#include "ui/window_registry.h"
#include "ui/windows/drawing.h"
#include "views/catalogue_text.h"
#include "views/criterion_text.h"
#include "views/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <type_traits>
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

constexpr double kCaptionPoints = 8.4;
constexpr double kGroupPoints = 9.6;
constexpr double kResultPoints = 9.6;
constexpr int kUnitWidth = 495;
constexpr int kUnitHeight = 255;
constexpr int kBoxHeight = 285;
/// The designed space between a result and its unit; a result that needs
/// more room keeps as much from its caption too.
constexpr int kResultGap = 105;

const QString kResultsCaption = QStringLiteral("Výsledky");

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
    const ShapeDescription &described = Describe(layout.shape);
    setObjectName(QString::fromUtf8(described.windowName));
    setWindowTitle(QString::fromUtf8(described.buttonText));
    setFont(WindowFont());

    auto *client = new QWidget(this);
    setCentralWidget(client);

    std::vector<QGroupBox *> groups;
    for (const InputGroupPlace &group : layout.groups)
        groups.push_back(buildInputGroup(client, group));

    auto *material = MakeButton(groups.at(static_cast<std::size_t>(layout.materialGroup)), QStringLiteral("Command2"),
                                QStringLiteral("Nápověda"), WindowFont(), layout.materialButton.rect);
    connect(material, &QPushButton::clicked, this, &CalculationWindow::onMaterialClicked);
    m_tabOrder.emplace(layout.materialButton.tabIndex, material);

    auto *calculate = MakeButton(client, QStringLiteral("Command1"), QStringLiteral("Výpočet"), ArialFont(kGroupPoints),
                                 layout.calculateButton.rect);
    connect(calculate, &QPushButton::clicked, this, &CalculationWindow::onCalculateClicked);
    m_tabOrder.emplace(layout.calculateButton.tabIndex, calculate);

    auto *exit = MakeButton(client, QStringLiteral("Command3"), QStringLiteral("Konec"), ArialFont(kGroupPoints),
                            layout.exitButton.rect);
    connect(exit, &QPushButton::clicked, this, &CalculationWindow::onExitClicked);
    m_tabOrder.emplace(layout.exitButton.tabIndex, exit);

    auto *picture = new Drawing(QStringLiteral(":/drawings/%1.svg").arg(QString::fromUtf8(described.drawing)), client);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(ToPixels(layout.picture));

    buildResults(client);
    buildMenu();
    setUpFocusOrder();

    // The beam check's status line stands below the client area, as the menu
    // bar stands above it; the designed layout between them is untouched.
    m_beamStatus = new QLabel(this);
    m_beamStatus->setObjectName(QStringLiteral("beamStatus"));
    m_beamStatus->setAccessibleName(kStatusCaption);
    m_beamStatus->setAccessibleDescription(kStatusCaption);
    m_beamStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_beamStatus, 1);
    m_beamStatus->setFont(WindowFont());
    m_statusPalette = m_beamStatus->palette();

    connect(&windows.criterion(), &CriterionSetting::changed, this, &CalculationWindow::onCriterionChanged);

    // The client area has the design's size; the menu bar stands above it.
    resize(Px(layout.clientWidth),
           Px(layout.clientHeight) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

QGroupBox *CalculationWindow::buildInputGroup(QWidget *client, const InputGroupPlace &group)
{
    const InputField *first = FindField(m_layout.shape, group.inputs.front().index);
    auto *frame = new QGroupBox(FromUtf8(first->group), client);
    Place(frame, QLatin1String(group.name), ArialFont(kGroupPoints), group.rect);

    const QFont captionFont = ArialFont(kCaptionPoints);
    for (const InputPlace &place : group.inputs) {
        const InputField *field = FindField(m_layout.shape, place.index);
        Q_ASSERT(field);

        auto *box = new QLineEdit(FromUtf8(field->defaultText), frame);
        Place(box, Indexed("Text1", place.index), WindowFont(),
              {group.boxLeft, place.boxTop, group.boxWidth, kBoxHeight});
        box->setAlignment(Qt::AlignLeft);
        // A box takes any text a file can hold; Qt would cut it at 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAccessibleName(FromUtf8(TrimmedCaption(*field)) + QLatin1Char(' ') + FromUtf8(field->unit));
        connect(box, &QLineEdit::textChanged, this, &CalculationWindow::onInputChanged);
        m_boxes.emplace(place.index, box);
        m_tabOrder.emplace(place.tabIndex, box);

        MakeLabel(frame, Indexed("Label1", place.captionLabel), FromUtf8(field->caption), captionFont, place.caption,
                  place.captionAlignment);
        MakeLabel(frame, Indexed("Label1", place.unitLabel), FromUtf8(field->unit), captionFont,
                  {group.unitLeft, place.unitTop, kUnitWidth, kUnitHeight}, Qt::AlignLeft);
    }
    for (const NotePlace &note : group.notes) {
        MakeLabel(frame, Indexed("Label1", note.label), FromUtf8(FindField(m_layout.shape, note.index)->note),
                  ArialFont(note.points, false), note.rect, Qt::AlignRight);
    }
    return frame;
}

void CalculationWindow::buildResults(QWidget *client)
{
    auto *frame = new QGroupBox(kResultsCaption, client);
    Place(frame, QStringLiteral("Frame4"), ArialFont(kGroupPoints), m_layout.resultsGroup);

    const QFont captionFont = ArialFont(kCaptionPoints);
    for (std::size_t i = 0; i < m_layout.results.size(); ++i) {
        const ResultPlace &place = m_layout.results[i];
        const bool verdict = i == 3;
        const QFont font = ArialFont(kResultPoints, true, verdict);
        auto *label = MakeLabel(frame, Indexed(m_layout.resultName, static_cast<int>(i)), QString(), font, place.rect,
                                verdict ? m_layout.verdictAlignment : Qt::AlignLeft);
        label->setWordWrap(false);
        if (verdict)
            MakeTextRed(label);
        m_results[i] = label;
        m_resultFonts[i] = font;
        m_resultPalettes[i] = label->palette();

        const QRect design = ToPixels(place.rect);
        if (place.captionLabel < 0) {
            // The verdict has its own row, and its texts fit its place.
            m_resultRooms[i] = {design, design.left(), design.left() + design.width()};
            // A screen reader reads the verdict with the group's caption.
            label->setAccessibleDescription(kResultsCaption);
            continue;
        }
        // A number may take the empty part of its row: from a gap after the
        // right-aligned caption to the same gap before the unit.
        m_resultRooms[i] = {design, Px(place.captionRect.left + place.captionRect.width + kResultGap),
                            Px(m_layout.resultUnitLeft - kResultGap)};
        const ResultCaption &texts = ResultCaptions(m_layout.shape)[i];
        const QString caption = FromUtf8(texts.caption);
        label->setAccessibleDescription(caption);
        MakeLabel(frame, Indexed("Label1", place.captionLabel), caption, captionFont, place.captionRect,
                  Qt::AlignRight);
        MakeLabel(frame, Indexed("Label1", place.unitLabel), FromUtf8(texts.unit), captionFont,
                  {m_layout.resultUnitLeft, place.rect.top, kUnitWidth, kUnitHeight}, Qt::AlignLeft);
    }
}

void CalculationWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setNativeMenuBar(false);
    QMenu *menu = bar->addMenu(QStringLiteral("&Data"));
    menu->setObjectName(QLatin1String(m_layout.menuName));

    QAction *save = menu->addAction(QString::fromUtf8(m_layout.saveCaption));
    save->setObjectName(QStringLiteral("ulozit"));
    connect(save, &QAction::triggered, this, &CalculationWindow::onSaveTriggered);

    QAction *load = menu->addAction(QString::fromUtf8(m_layout.loadCaption));
    load->setObjectName(QStringLiteral("nacist"));
    connect(load, &QAction::triggered, this, &CalculationWindow::onLoadTriggered);

    buildDesignMenu();
}

void CalculationWindow::buildDesignMenu()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Návrh"));
    menu->setObjectName(QStringLiteral("navrh"));
    struct Item {
        const char *name;
        QString text;
        void (CalculationWindow::*open)();
    };
    const Item items[] = {
        {"podrobnosti", QStringLiteral("&Podrobnosti výpočtu…"), &CalculationWindow::openDetails},
        {"rozsah", QStringLiteral("&Rozsah vyhovujících hodnot…"), &CalculationWindow::openRange},
        {"prubeh", QStringLiteral("Průběh &napětí…"), &CalculationWindow::openChart},
        {"protokol", QStringLiteral("P&rotokol…"), &CalculationWindow::openProtocol},
    };
    for (const Item &item : items) {
        QAction *action = menu->addAction(item.text);
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.open);
    }
    const auto addPipeItem = [this, menu] {
        menu->addSeparator();
        QAction *pipe = menu->addAction(QStringLiteral("Potrubí a &materiál…"));
        pipe->setObjectName(QStringLiteral("potrubi"));
        connect(pipe, &QAction::triggered, this, &CalculationWindow::openPipeDialog);
    };

    // Which answer counts: one choice for every window, remembered.
    menu->addSeparator();
    QMenu *criteria = menu->addMenu(QStringLiteral("Posoudit po&dle"));
    criteria->setObjectName(QStringLiteral("posouditPodle"));
    m_criteria = new QActionGroup(this);
    m_criteria->setExclusive(true);
    struct Choice {
        Criterion criterion;
        const char *name;
        QString text;
    };
    const Choice choices[] = {
        {Criterion::Method, "kriteriumMetoda", QStringLiteral("&metoda programu")},
        {Criterion::Beam, "kriteriumNosniky", QStringLiteral("&teorie nosníků")},
        {Criterion::Stricter, "kriteriumPrisnejsi", QStringLiteral("&přísnější z obou")},
    };
    for (const Choice &choice : choices) {
        QAction *action = criteria->addAction(choice.text);
        action->setObjectName(QLatin1String(choice.name));
        action->setCheckable(true);
        action->setData(int(choice.criterion));
        action->setStatusTip(QStringLiteral("Výsledky, rozsah, průběh, zatížení a protokol podle: ") +
                             FromUtf8(CriterionName(choice.criterion)));
        m_criteria->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, criterion = choice.criterion] { m_windows.criterion().set(criterion); });
    }
    showCriterion(m_windows.criterion().value());
    addPipeItem();
}

Criterion CalculationWindow::criterion() const
{
    return m_project.criterion ? m_project.criterion() : m_windows.criterion().value();
}

void CalculationWindow::showCriterion(Criterion criterion)
{
    for (QAction *action : m_criteria->actions())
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
    for (const auto &[tabIndex, widget] : m_tabOrder)
        for (const auto &[index, box] : m_boxes)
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
    m_boxes.at(index)->setText(text);
}

void CalculationWindow::setUpFocusOrder()
{
    QWidget *previous = nullptr;
    for (const auto &[tabIndex, widget] : m_tabOrder) {
        if (previous)
            setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
}

void CalculationWindow::setResultText(int label, const QString &text)
{
    const auto at = static_cast<std::size_t>(label);
    ShowWholeText(m_results[at], text, m_resultFonts[at], m_resultRooms[at]);
    Q_EMIT resultWritten(label, text);
}

void CalculationWindow::applyPreset(const MaterialPreset &preset)
{
    m_boxes.at(0)->setText(QString::fromStdString(preset.alphaText()));
    m_boxes.at(1)->setText(QString::fromStdString(preset.modulusText()));
    m_boxes.at(2)->setText(QString::fromStdString(preset.strengthText()));
}

InputTexts CalculationWindow::inputTexts() const
{
    InputTexts texts;
    texts.shape = m_layout.shape;
    for (const auto &[index, box] : m_boxes)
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
    return m_beamStatus->text();
}

bool CalculationWindow::beamStatusWarns() const
{
    return m_beamWarns;
}

void CalculationWindow::setBeamStatus(const QString &text, bool warns)
{
    m_beamWarns = warns;
    m_beamStatus->setText(text);
    // The whole line where the window is too narrow for it.
    m_beamStatus->setToolTip(text);
    // A screen reader reads the line's text itself; its caption stays the description.
    m_beamStatus->setAccessibleName(text.isEmpty() ? kStatusCaption : text);
    // Red and bold, as the window's own warnings of a failed verdict are; in
    // the window font whatever the line said before.
    QFont font = WindowFont();
    font.setBold(warns);
    m_beamStatus->setFont(font);
    m_beamStatus->setPalette(m_statusPalette);
    if (warns)
        MakeTextRed(m_beamStatus);
}

// Greys the results shown and names on the status line every change since they were calculated.
void CalculationWindow::markStale()
{
    setResultsStale(true);
    setBeamStatus(withChoice(StaleNotice(m_inputsChanged, m_criterionChanged).toStdString()), false);
}

bool CalculationWindow::anyResultShown() const
{
    return std::any_of(m_results.begin(), m_results.end(), [](const QLabel *l) { return !l->text().isEmpty(); });
}

void CalculationWindow::setResultsStale(bool stale)
{
    m_stale = stale;
    if (!stale)
        m_inputsChanged = m_criterionChanged = false;
    // Grey over the designed look (the verdict's red included) while stale.
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        QPalette palette = m_resultPalettes[i];
        if (stale)
            palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
        m_results[i]->setPalette(palette);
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
        m_boxes.at(index)->setText(QString::fromStdString(texts[index]));
    m_dataFile = *fileName;
}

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
            if (filled == m_filled.end() || m_boxes.at(field->index)->text() != filled->second)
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
        rows.strength =
            m_choice.strength && f && m_filled.count(f->index) && m_boxes.at(f->index)->text() == m_filled.at(f->index);
    }
    return rows;
}

double CalculationWindow::waterTemperature() const
{
    // A box that is not a number yet reads E at the catalogue's first temperature.
    const InputField *tw = FindFieldByKey(m_layout.shape, QuantityKey(Quantity::tw));
    const std::optional<float> water = tw ? ParseNumber(m_boxes.at(tw->index)->text().toStdString()) : std::nullopt;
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
    Q_EMIT m_source->pipeChosen();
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
    Q_EMIT m_source->pipeChosen();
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
        for (QAction *action : m_criteria->actions()) {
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
