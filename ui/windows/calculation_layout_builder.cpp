// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/calculation_layout_builder.h"

#include "core/criterion.h"
#include "core/shape.h"
#include "ui/controls.h"
#include "ui/windows/drawing.h"
#include "views/criterion_text.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace dilatany::ui {
namespace {

/// The designed space between a result and its unit; a result that needs
/// more room keeps as much from its caption too.
constexpr int kResultGap = 105;

const QString kResultsCaption = QStringLiteral("Výsledky");

/// Builds one window's controls, keeping the boxes and buttons by their Tab
/// index until the focus chain is set.
class Builder {
public:
    Builder(QMainWindow &window, const CalculationLayout &layout) : m_window(window), m_layout(layout) {}

    CalculationControls build();

private:
    QGroupBox *buildInputGroup(QWidget *client, const InputGroupPlace &group);
    void buildResults(QWidget *client);
    void buildMenus();
    void buildStatusLine();
    void setUpFocusOrder();

    QMainWindow &m_window;
    const CalculationLayout &m_layout;
    CalculationControls m_controls;
    std::multimap<int, QWidget *> m_tabIndexes;
};

CalculationControls Builder::build()
{
    const ShapeDescription &described = Describe(m_layout.shape);
    m_window.setObjectName(QString::fromUtf8(described.windowName));
    m_window.setWindowTitle(QString::fromUtf8(described.buttonText));
    m_window.setFont(WindowFont());

    auto *client = new QWidget(&m_window);
    m_window.setCentralWidget(client);

    std::vector<QGroupBox *> groups;
    for (const InputGroupPlace &group : m_layout.groups)
        groups.push_back(buildInputGroup(client, group));

    m_controls.material =
        MakeButton(groups.at(static_cast<std::size_t>(m_layout.materialGroup)), QStringLiteral("Command2"),
                   QStringLiteral("Nápověda"), WindowFont(), m_layout.materialButton.rect);
    m_tabIndexes.emplace(m_layout.materialButton.tabIndex, m_controls.material);

    m_controls.calculate = MakeButton(client, QStringLiteral("Command1"), QStringLiteral("Výpočet"),
                                      ArialFont(kGroupPoints), m_layout.calculateButton.rect);
    m_tabIndexes.emplace(m_layout.calculateButton.tabIndex, m_controls.calculate);

    m_controls.exit = MakeButton(client, QStringLiteral("Command3"), QStringLiteral("Konec"), ArialFont(kGroupPoints),
                                 m_layout.exitButton.rect);
    m_tabIndexes.emplace(m_layout.exitButton.tabIndex, m_controls.exit);

    auto *picture = new Drawing(QStringLiteral(":/drawings/%1.svg").arg(QString::fromUtf8(described.drawing)), client);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(ToPixels(m_layout.picture));

    buildResults(client);
    buildMenus();
    setUpFocusOrder();
    buildStatusLine();

    // The client area has the design's size; the menu bar stands above it
    // and the status line below.
    m_window.resize(Px(m_layout.clientWidth), Px(m_layout.clientHeight) + m_window.menuBar()->sizeHint().height() +
                                                  m_window.statusBar()->sizeHint().height());
    return std::move(m_controls);
}

QGroupBox *Builder::buildInputGroup(QWidget *client, const InputGroupPlace &group)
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
        m_controls.boxes.emplace(place.index, box);
        m_tabIndexes.emplace(place.tabIndex, box);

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

void Builder::buildResults(QWidget *client)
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
        ResultControl &result = m_controls.results[i];
        result.label = label;
        result.font = font;
        result.palette = label->palette();

        const QRect design = ToPixels(place.rect);
        if (place.captionLabel < 0) {
            // The verdict has its own row, and its texts fit its place.
            result.room = {design, design.left(), design.left() + design.width()};
            // A screen reader reads the verdict with the group's caption.
            label->setAccessibleDescription(kResultsCaption);
            continue;
        }
        // A number may take the empty part of its row: from a gap after the
        // right-aligned caption to the same gap before the unit.
        result.room = {design, Px(place.captionRect.left + place.captionRect.width + kResultGap),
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

void Builder::buildMenus()
{
    QMenuBar *bar = m_window.menuBar();
    bar->setNativeMenuBar(false);
    QMenu *data = bar->addMenu(QStringLiteral("&Data"));
    data->setObjectName(QLatin1String(m_layout.menuName));
    m_controls.save = data->addAction(QString::fromUtf8(m_layout.saveCaption));
    m_controls.save->setObjectName(QStringLiteral("ulozit"));
    m_controls.load = data->addAction(QString::fromUtf8(m_layout.loadCaption));
    m_controls.load->setObjectName(QStringLiteral("nacist"));

    QMenu *design = bar->addMenu(QStringLiteral("&Návrh"));
    design->setObjectName(QStringLiteral("navrh"));
    const auto add = [](QMenu *menu, const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    m_controls.details = add(design, "podrobnosti", QStringLiteral("&Podrobnosti výpočtu…"));
    m_controls.range = add(design, "rozsah", QStringLiteral("&Rozsah vyhovujících hodnot…"));
    m_controls.chart = add(design, "prubeh", QStringLiteral("Průběh &napětí…"));
    m_controls.protocol = add(design, "protokol", QStringLiteral("P&rotokol…"));

    // Which answer counts: one choice for every window.
    design->addSeparator();
    QMenu *criteria = design->addMenu(QStringLiteral("Posoudit po&dle"));
    criteria->setObjectName(QStringLiteral("posouditPodle"));
    m_controls.criteria = new QActionGroup(&m_window);
    m_controls.criteria->setExclusive(true);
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
        QAction *action = add(criteria, choice.name, choice.text);
        action->setCheckable(true);
        action->setData(int(choice.criterion));
        action->setStatusTip(QStringLiteral("Výsledky, rozsah, průběh, zatížení a protokol podle: ") +
                             FromUtf8(CriterionName(choice.criterion)));
        m_controls.criteria->addAction(action);
    }

    design->addSeparator();
    m_controls.pipe = add(design, "potrubi", QStringLiteral("Potrubí a &materiál…"));
}

void Builder::buildStatusLine()
{
    // The status line stands below the client area, as the menu bar stands
    // above it; the designed layout between them is untouched.
    auto *status = new QLabel(&m_window);
    status->setObjectName(QStringLiteral("beamStatus"));
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QStatusBar *bar = m_window.statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    bar->addWidget(status, 1);
    status->setFont(WindowFont());
    m_controls.status = status;
}

void Builder::setUpFocusOrder()
{
    QWidget *previous = nullptr;
    for (const auto &[tabIndex, widget] : m_tabIndexes) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
        m_controls.tabOrder.push_back(widget);
    }
}

} // namespace

CalculationControls BuildCalculationControls(QMainWindow &window, const CalculationLayout &layout)
{
    return Builder(window, layout).build();
}

} // namespace dilatany::ui
