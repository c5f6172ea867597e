// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/project/project_window.h"

#include "core/shape.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "files/project_file.h"
#include "ui/controls.h"
#include "ui/design/check_source.h"
#include "ui/program_settings.h"
#include "ui/sheet/project_sheet_file.h"
#include "ui/sheet/remembered_block.h"
#include "ui/user_dialogs.h"
#include "ui/window_registry.h"
#include "ui/windows/calculation_window.h"
#include "ui/windows/shape_windows.h"
#include "views/criterion_text.h"
#include "views/loads_table.h"
#include "views/sheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

namespace dilatany::ui {
namespace {

const QString kTitle = QStringLiteral("Projekt");
const QString kFolderKey = QStringLiteral("projekt/slozka");

/// The red of a failing row, the red of the windows' failing verdict.
const QColor kFailRed(255, 0, 0);

QList<FileFilter> ProjectFilters()
{
    return {{QStringLiteral("projekt (*.dilatany)"), QStringLiteral("*.dilatany")},
            {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}};
}

QList<FileFilter> DataFilters()
{
    return {{QStringLiteral("data (*.dat)"), QStringLiteral("*.dat")},
            {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}};
}

/// A compensator of the shape with the texts its window starts with.
Compensator DefaultCompensator(Shape shape, std::string mark)
{
    Compensator compensator;
    compensator.mark = std::move(mark);
    compensator.texts = DefaultTexts(shape);
    return compensator;
}

/// A new project: the block last typed (without a mark), the user's criterion.
Project NewProject(Criterion criterion)
{
    Project project;
    project.block = RememberedBlock();
    project.block.oznaceni.clear();
    project.criterion = criterion;
    return project;
}

/// A calculation window's title for a compensator: "Dilatan U – K3".
QString RowWindowTitle(const Compensator &compensator)
{
    return FromUtf8(Describe(compensator.shape()).buttonText) + QStringLiteral(" – ") +
           QString::fromStdString(compensator.mark);
}

/// The mark a data file gives its compensator: its name without the suffix.
std::string MarkOfFile(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName().toStdString();
}

/// Why a data file fits no shape: its refusal where that is not about the
/// number of lines (the same for every shape), else the numbers each shape has.
QString NoShapeMessage(const QString &fileName, const std::optional<files::FileError> &other)
{
    if (other)
        return QString::fromStdString(other->message);
    QStringList counts;
    for (const ShapeDescription &shape : Shapes())
        counts << FromUtf8(shape.letter) + QLatin1Char(' ') + QString::number(shape.fileOrder.size());
    return QStringLiteral("Soubor „%1“ nemá počet řádků žádného tvaru (%2).")
        .arg(QDir::toNativeSeparators(fileName), counts.join(QStringLiteral(", ")));
}

} // namespace

ProjectWindow::ProjectWindow(WindowRegistry &windows)
    : m_windows(windows), m_project(NewProject(windows.criterion().value())), m_saved(m_project)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("projekt"));
    setFont(WindowFont());

    auto *client = new QWidget(this);
    setCentralWidget(client);
    auto *layout = new QVBoxLayout(client);
    layout->addWidget(buildBlock());

    auto *criterionRow = new QHBoxLayout;
    auto *criterionLabel = new QLabel(QStringLiteral("Posoudit po&dle:"), client);
    m_criterion = new QComboBox(client);
    m_criterion->setObjectName(QStringLiteral("kriterium"));
    for (Criterion criterion : Criteria())
        m_criterion->addItem(FromUtf8(CriterionName(criterion)), int(criterion));
    criterionLabel->setBuddy(m_criterion);
    criterionRow->addWidget(criterionLabel);
    criterionRow->addWidget(m_criterion);
    criterionRow->addStretch();
    layout->addLayout(criterionRow);
    connect(m_criterion, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_showing || index < 0)
            return;
        m_project.criterion = Criterion(m_criterion->itemData(index).toInt());
        projectChanged();
        for (QPointer<CalculationWindow> &window : m_rowWindows)
            if (window)
                window->projectCriterionChanged();
    });

    m_table = new QTableWidget(0, int(views::kProjectColumns), client);
    m_table->setObjectName(QStringLiteral("kompenzatory"));
    QStringList headings;
    for (std::string_view heading : views::ProjectColumnHeadings())
        headings << FromUtf8(heading);
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its heading or its widest usual text, fixed:
    // measuring every row on every change would cost more than the checks.
    const QFontMetrics metrics(m_table->font());
    QFont bold = m_table->font();
    bold.setBold(true);
    const QString widest[] = {QStringLiteral("K-sever-12"),
                              QStringLiteral("U"),
                              QStringLiteral("1016 × 12.5"),
                              QStringLiteral("1234.56"),
                              QStringLiteral("1234.56"),
                              QStringLiteral("-123"),
                              QString(),
                              QStringLiteral("!!! Nevyhovuje !!!")};
    for (int c = 0; c < int(std::size(widest)); ++c) {
        const int text = c == int(views::ProjectColumn::Verdict)
                             ? QFontMetrics(bold).horizontalAdvance(QStringLiteral("!!! Nevyhovuje !!!"))
                             : metrics.horizontalAdvance(widest[c]);
        const int heading = QFontMetrics(m_table->horizontalHeader()->font()).horizontalAdvance(headings.at(c));
        m_table->setColumnWidth(c, std::max(text, heading) + 16);
    }
    m_table->setMinimumSize(900, 240);
    layout->addWidget(m_table, 1);
    connect(m_table, &QTableWidget::cellChanged, this, &ProjectWindow::onMarkEdited);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });

    // The commands a designer uses on every compensator stand as buttons
    // below the table; all of them are in the menus too.
    auto *buttons = new QHBoxLayout;
    auto addButton = [this, client, buttons](const QString &name, const QString &text, auto slot) {
        auto *button = new QPushButton(text, client);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    for (const ShapeDescription &shape : Shapes())
        addButton(QStringLiteral("novy") + FromUtf8(shape.letter), QStringLiteral("Nový ") + FromUtf8(shape.letter),
                  [this, s = shape.shape] { addCompensator(s); });
    addButton(QStringLiteral("duplikovat"), QStringLiteral("Duplikovat"), [this] { duplicateRow(currentRow()); });
    addButton(QStringLiteral("odebrat"), QStringLiteral("Odebrat"), [this] { removeRow(currentRow()); });
    addButton(QStringLiteral("vypocet"), QStringLiteral("Výpočet…"), [this] { openRow(currentRow()); });
    buttons->addStretch();
    addButton(QStringLiteral("importovat"), QStringLiteral("Importovat data…"), &ProjectWindow::onImport);
    addButton(QStringLiteral("exportovat"), QStringLiteral("Exportovat data…"), &ProjectWindow::onExport);
    buttons->addStretch();
    addButton(QStringLiteral("tabulkaZatizeni"), QStringLiteral("Tabulka zatížení…"), &ProjectWindow::onLoadsTable);
    addButton(QStringLiteral("protokolProjektu"), QStringLiteral("Protokol projektu…"), &ProjectWindow::onSheet);
    layout->addLayout(buttons);

    buildMenus();
    showProject();
}

ProjectWindow::~ProjectWindow()
{
    // The rows' windows know this one through their links.
    for (QPointer<CalculationWindow> &window : m_rowWindows)
        delete window.data();
}

QWidget *ProjectWindow::buildBlock()
{
    auto *group = new QGroupBox(QStringLiteral("Hlavička protokolů"), this);
    group->setObjectName(QStringLiteral("hlavicka"));
    auto *grid = new QGridLayout(group);
    int n = 0;
    for (const views::ProjectField &field : views::ProjectFields()) {
        if (field.kept == views::ProjectField::Kept::PerSheet)
            continue; // the mark is each compensator's own
        auto *edit = new QLineEdit(group);
        edit->setObjectName(BlockFieldName(field));
        edit->setAccessibleName(FromUtf8(field.caption));
        edit->setMaxLength(kLongestBlockField);
        auto *label = new QLabel(FromUtf8(field.formCaption), group);
        label->setBuddy(edit);
        // Two columns of fields, in the order of the form "Protokol".
        const int row = n / 2;
        const int column = (n % 2) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        connect(edit, &QLineEdit::textChanged, this, [this, member = field.member](const QString &text) {
            if (m_showing)
                return;
            m_project.block.*member = text.toStdString();
            RememberBlock(m_project.block);
            updateTitle();
        });
        m_blockFields.push_back(edit);
        ++n;
    }
    return group;
}

void ProjectWindow::buildMenus()
{
    menuBar()->setNativeMenuBar(false);
    auto add = [this](QMenu *menu, const char *name, const QString &text, QKeySequence keys, auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Soubor"));
    file->setObjectName(QStringLiteral("soubor"));
    add(file, "novyProjekt", QStringLiteral("&Nový projekt"), QKeySequence::New, &ProjectWindow::onNewProject);
    add(file, "otevrit", QStringLiteral("&Otevřít…"), QKeySequence::Open, &ProjectWindow::onOpen);
    add(file, "ulozit", QStringLiteral("&Uložit"), QKeySequence::Save, [this] { onSave(); });
    add(file, "ulozitJako", QStringLiteral("Uložit &jako…"), QKeySequence::SaveAs, [this] { onSaveAs(); });
    file->addSeparator();
    add(file, "protokolProjektu", QStringLiteral("&Protokol projektu…"), QKeySequence(), &ProjectWindow::onSheet);
    add(file, "tabulkaZatizeni", QStringLiteral("&Tabulka zatížení…"), QKeySequence(), &ProjectWindow::onLoadsTable);
    file->addSeparator();
    add(file, "zavrit", QStringLiteral("&Zavřít"), QKeySequence::Close, [this] { close(); });

    QMenu *rows = menuBar()->addMenu(QStringLiteral("&Kompenzátor"));
    rows->setObjectName(QStringLiteral("kompenzator"));
    for (const ShapeDescription &shape : Shapes()) {
        QAction *action = rows->addAction(QStringLiteral("Nový ") + FromUtf8(shape.compensator));
        action->setObjectName(QStringLiteral("novy") + FromUtf8(shape.letter));
        connect(action, &QAction::triggered, this, [this, s = shape.shape] { addCompensator(s); });
    }
    rows->addSeparator();
    add(rows, "duplikovat", QStringLiteral("&Duplikovat"), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { duplicateRow(currentRow()); });
    add(rows, "odebrat", QStringLiteral("&Odebrat"), QKeySequence(), [this] { removeRow(currentRow()); });
    add(rows, "vypocet", QStringLiteral("&Výpočet…"), QKeySequence(Qt::CTRL | Qt::Key_Return),
        [this] { openRow(currentRow()); });
    rows->addSeparator();
    add(rows, "importovat", QStringLiteral("&Importovat data…"), QKeySequence(), &ProjectWindow::onImport);
    add(rows, "exportovat", QStringLiteral("&Exportovat data…"), QKeySequence(), &ProjectWindow::onExport);
}

bool ProjectWindow::isModified() const
{
    return m_project != m_saved;
}

void ProjectWindow::showProject()
{
    m_showing = true;
    const auto fields = views::ProjectFields();
    std::size_t n = 0;
    for (const views::ProjectField &field : fields) {
        if (field.kept == views::ProjectField::Kept::PerSheet)
            continue;
        m_blockFields.at(n++)->setText(QString::fromStdString(m_project.block.*field.member));
    }
    m_criterion->setCurrentIndex(m_criterion->findData(int(m_project.criterion)));
    m_showing = false;
    m_rowWindows.assign(m_project.compensators.size(), nullptr);
    refreshRows();
    updateTitle();
    m_table->setFocus();
}

void ProjectWindow::refreshRows()
{
    m_records =
        CheckProject(m_project, m_project.criterion, NamesAMaterial(m_project) ? &m_windows.catalogue() : nullptr);
    const std::vector<views::ProjectRow> rows = views::MakeProjectRows(m_project, m_records);
    m_showing = true;
    m_table->setUpdatesEnabled(false);
    m_table->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const views::ProjectRow &row = rows[r];
        for (std::size_t c = 0; c < views::kProjectColumns; ++c) {
            QTableWidgetItem *item = m_table->item(int(r), int(c));
            if (!item) {
                item = new QTableWidgetItem;
                Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
                if (c == std::size_t(views::ProjectColumn::Mark))
                    flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                m_table->setItem(int(r), int(c), item);
            }
            item->setText(QString::fromStdString(row.texts[c]));
            item->setForeground(row.fails ? QBrush(kFailRed) : QBrush());
            QFont font = item->font();
            font.setBold(row.fails && c == std::size_t(views::ProjectColumn::Verdict));
            item->setFont(font);
            if (c == std::size_t(views::ProjectColumn::Verdict))
                item->setToolTip(QString::fromStdString(row.problem));
        }
    }
    m_table->setUpdatesEnabled(true);
    m_showing = false;
}

void ProjectWindow::projectChanged()
{
    refreshRows();
    updateTitle();
}

void ProjectWindow::updateTitle()
{
    const QString name = m_fileName ? QFileInfo(*m_fileName).fileName() : QStringLiteral("nový");
    setWindowTitle(kTitle + QStringLiteral(" – ") + name + QStringLiteral("[*]"));
    setWindowModified(isModified());
}

int ProjectWindow::currentRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    if (!ranges.isEmpty())
        return ranges.first().topRow();
    return m_table->currentRow();
}

void ProjectWindow::selectRow(int row)
{
    if (row >= 0 && row < m_table->rowCount())
        m_table->selectRow(row);
    else
        m_table->clearSelection();
}

QString ProjectWindow::nextMark() const
{
    // The first "K<n>" above every mark of that form, where no mark is it
    // already (a number too long to count is passed over).
    constexpr qlonglong kCounted = 1'000'000'000;
    qlonglong highest = 0;
    for (const Compensator &compensator : m_project.compensators) {
        const QString mark = QString::fromStdString(compensator.mark);
        if (!mark.startsWith(QLatin1Char('K')))
            continue;
        bool number = false;
        const qlonglong n = mark.mid(1).toLongLong(&number);
        if (number && n < kCounted)
            highest = std::max(highest, n);
    }
    for (qlonglong n = highest + 1;; ++n)
        if (const QString mark = QStringLiteral("K%1").arg(n); rowOfMark(mark.toStdString()) < 0)
            return mark;
}

int ProjectWindow::rowOfMark(const std::string &mark) const
{
    for (std::size_t r = 0; r < m_project.compensators.size(); ++r)
        if (m_project.compensators[r].mark == mark)
            return int(r);
    return -1;
}

std::string ProjectWindow::uniqueMark(const std::string &wanted) const
{
    if (wanted.find_first_not_of(" \t\r\n") == std::string::npos)
        return nextMark().toStdString();
    std::string mark = wanted;
    for (int n = 2; rowOfMark(mark) >= 0; ++n)
        mark = wanted + " (" + std::to_string(n) + ")";
    return mark;
}

void ProjectWindow::addCompensator(Shape shape)
{
    m_project.compensators.push_back(DefaultCompensator(shape, nextMark().toStdString()));
    m_rowWindows.emplace_back();
    projectChanged();
    selectRow(int(m_project.compensators.size()) - 1);
    openRow(int(m_project.compensators.size()) - 1);
}

void ProjectWindow::duplicateRow(int row)
{
    if (row < 0 || row >= int(m_project.compensators.size()))
        return;
    Compensator copy = m_project.compensators[std::size_t(row)];
    copy.mark = nextMark().toStdString();
    m_project.compensators.insert(m_project.compensators.begin() + row + 1, std::move(copy));
    m_rowWindows.insert(m_rowWindows.begin() + row + 1, nullptr);
    projectChanged();
    selectRow(row + 1);
    openRow(row + 1);
}

void ProjectWindow::removeRow(int row)
{
    if (row < 0 || row >= int(m_project.compensators.size()))
        return;
    if (CalculationWindow *window = m_rowWindows[std::size_t(row)])
        window->close();
    m_project.compensators.erase(m_project.compensators.begin() + row);
    m_rowWindows.erase(m_rowWindows.begin() + row);
    projectChanged();
    selectRow(std::min(row, int(m_project.compensators.size()) - 1));
}

CalculationWindow *ProjectWindow::rowWindow(int row) const
{
    if (row < 0 || row >= int(m_rowWindows.size()))
        return nullptr;
    CalculationWindow *window = m_rowWindows[std::size_t(row)];
    return window && !window->isHidden() ? window : nullptr;
}

int ProjectWindow::rowOf(const CalculationWindow *window) const
{
    for (std::size_t r = 0; r < m_rowWindows.size(); ++r)
        if (window && m_rowWindows[r] == window)
            return int(r);
    return -1;
}

CalculationWindow *ProjectWindow::openRow(int row)
{
    if (row < 0 || row >= int(m_project.compensators.size()))
        return nullptr;
    CalculationWindow *window = rowWindow(row);
    if (!window) {
        const Compensator &compensator = m_project.compensators[std::size_t(row)];
        window = WindowsOf(compensator.shape()).calculation(m_windows);
        for (const InputField &field : Fields(compensator.shape()))
            window->setInputText(field.index, QString::fromStdString(compensator.texts[field.index]));
        window->restorePipeChoice(compensator.choice);
        window->setWindowTitle(RowWindowTitle(compensator));
        window->linkToProject({[this, window] { return sheetBlock(window); }, [this] { return m_project.criterion; }});
        connect(&window->source(), &CheckSource::calculated, this,
                [this, window](const CheckRecord &record) { onRowCalculated(window, record); });
        m_rowWindows[std::size_t(row)] = window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ProjectWindow::onRowCalculated(CalculationWindow *window, const CheckRecord &record)
{
    const int row = rowOf(window);
    if (row < 0)
        return;
    Compensator &compensator = m_project.compensators[std::size_t(row)];
    const PipeChoice choice = window->keptPipeChoice();
    if (compensator.texts == record.texts && compensator.choice == choice)
        return;
    compensator.texts = record.texts;
    compensator.choice = choice;
    projectChanged();
}

ProjectBlock ProjectWindow::sheetBlock(const CalculationWindow *window) const
{
    ProjectBlock block = m_project.block;
    if (const int row = rowOf(window); row >= 0)
        block.oznaceni = m_project.compensators[std::size_t(row)].mark;
    return block;
}

void ProjectWindow::onMarkEdited(int row, int column)
{
    if (m_showing || column != int(views::ProjectColumn::Mark) || row < 0 || row >= int(m_project.compensators.size()))
        return;
    Compensator &compensator = m_project.compensators[std::size_t(row)];
    const std::string mark = m_table->item(row, column)->text().toStdString();
    // A project file names each compensator by a mark of its own.
    std::optional<QString> refused;
    if (mark.find_first_not_of(" \t\r\n") == std::string::npos)
        refused = QStringLiteral("Označení kompenzátoru nesmí být prázdné.");
    else if (const int other = rowOfMark(mark); other >= 0 && other != row)
        refused = QStringLiteral("Označení „%1“ má už kompenzátor na řádku %2.")
                      .arg(QString::fromStdString(mark))
                      .arg(other + 1);
    if (refused) {
        m_showing = true;
        m_table->item(row, column)->setText(QString::fromStdString(compensator.mark));
        m_showing = false;
        m_modal.run(
            [&] { m_windows.dialogs().showMessage(this, MessageIcon::Warning, QStringLiteral("Označení"), *refused); });
        return;
    }
    compensator.mark = mark;
    if (CalculationWindow *window = rowWindow(row))
        window->setWindowTitle(RowWindowTitle(compensator));
    updateTitle();
}

QString ProjectWindow::offeredName(const QString &suffix, const QString &addition) const
{
    const QString base = m_fileName ? QFileInfo(*m_fileName).completeBaseName() : QStringLiteral("projekt");
    return base + addition + QLatin1Char('.') + suffix;
}

QString ProjectWindow::dialogFolder() const
{
    if (m_fileName)
        return QFileInfo(*m_fileName).absolutePath();
    const QString last = ProgramSettings().value(kFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QDir::currentPath();
}

void ProjectWindow::rememberFolder(const QString &fileName)
{
    QSettings settings = ProgramSettings();
    settings.setValue(kFolderKey, QFileInfo(fileName).absolutePath());
}

bool ProjectWindow::dropChangesAsked(const QString &question)
{
    if (!isModified())
        return true;
    return m_modal.run([&] {
        return m_windows.dialogs().askYesNo(this, kTitle,
                                            QStringLiteral("Změny projektu nejsou uloženy. %1").arg(question));
    });
}

void ProjectWindow::onNewProject()
{
    if (!dropChangesAsked(QStringLiteral("Začít nový projekt bez nich?")))
        return;
    for (QPointer<CalculationWindow> &window : m_rowWindows)
        if (window)
            window->close();
    m_project = NewProject(m_windows.criterion().value());
    m_saved = m_project;
    m_fileName.reset();
    showProject();
}

bool ProjectWindow::openFile(const QString &fileName)
{
    if (!dropChangesAsked(QStringLiteral("Otevřít jiný projekt bez nich?")))
        return false;
    auto read = files::ReadProjectFile(ToPath(fileName), fileName.toStdString());
    if (const auto *error = std::get_if<files::ProjectError>(&read)) {
        m_modal.run([&] {
            m_windows.dialogs().showMessage(this, MessageIcon::Warning, QStringLiteral("Otevřít projekt"),
                                            QString::fromStdString(error->message));
        });
        return false;
    }
    for (QPointer<CalculationWindow> &window : m_rowWindows)
        if (window)
            window->close();
    m_project = std::move(std::get<Project>(read));
    m_saved = m_project;
    m_fileName = fileName;
    rememberFolder(fileName);
    showProject();
    return true;
}

void ProjectWindow::onOpen()
{
    const FileDialogRequest request{QStringLiteral("Otevřít projekt"), dialogFolder(), ProjectFilters()};
    const auto fileName = m_modal.run([&] { return m_windows.dialogs().openFileName(this, request); });
    if (fileName)
        openFile(*fileName);
}

bool ProjectWindow::saveTo(const QString &fileName)
{
    if (const auto error = files::WriteProjectFile(ToPath(fileName), m_project, fileName.toStdString())) {
        m_modal.run([&] {
            m_windows.dialogs().showMessage(this, MessageIcon::Warning, QStringLiteral("Uložit projekt"),
                                            QString::fromStdString(error->message));
        });
        return false;
    }
    m_saved = m_project;
    m_fileName = fileName;
    rememberFolder(fileName);
    updateTitle();
    return true;
}

bool ProjectWindow::onSave()
{
    return m_fileName ? saveTo(*m_fileName) : onSaveAs();
}

bool ProjectWindow::onSaveAs()
{
    const QString offered = m_fileName ? QFileInfo(*m_fileName).fileName() : offeredName(QStringLiteral("dilatany"));
    const FileDialogRequest request{QStringLiteral("Uložit projekt"), dialogFolder(), ProjectFilters(),
                                    QStringLiteral("dilatany"), offered};
    const auto fileName = m_modal.run([&] { return m_windows.dialogs().saveFileName(this, request); });
    return fileName && saveTo(*fileName);
}

void ProjectWindow::onImport()
{
    const FileDialogRequest request{QStringLiteral("Importovat vstupní data"), dialogFolder(), DataFilters()};
    const QStringList fileNames = m_modal.run([&] { return m_windows.dialogs().openFileNames(this, request); });
    if (!fileNames.isEmpty())
        importDataFiles(fileNames);
}

void ProjectWindow::importDataFiles(const QStringList &fileNames)
{
    struct Reading {
        QString fileName;
        std::vector<InputTexts> sets; // one per shape that reads the file
    };
    std::vector<Reading> readings;
    QStringList refused;
    for (const QString &fileName : fileNames) {
        const std::string display = fileName.toStdString();
        const auto bytes = files::ReadInputBytes(ToPath(fileName), display);
        if (const auto *error = std::get_if<files::FileError>(&bytes)) {
            refused << QString::fromStdString(error->message);
            continue;
        }
        Reading reading{fileName, {}};
        std::optional<files::FileError> other;
        for (const ShapeDescription &shape : Shapes()) {
            auto parsed = files::ParseInputData(std::get<std::string>(bytes), shape.shape, display);
            if (auto *texts = std::get_if<InputTexts>(&parsed))
                reading.sets.push_back(std::move(*texts));
            else if (auto &error = std::get<files::FileError>(parsed);
                     error.kind != files::FileError::Kind::WrongFieldCount && !other)
                other = std::move(error);
        }
        if (reading.sets.empty())
            refused << NoShapeMessage(fileName, other);
        else
            readings.push_back(std::move(reading));
    }

    // The files more than one shape reads take the shape asked for, once for all of them.
    std::set<Shape> possible;
    QStringList undecided;
    for (const Reading &reading : readings)
        if (reading.sets.size() > 1) {
            undecided << QFileInfo(reading.fileName).fileName();
            for (const InputTexts &texts : reading.sets)
                possible.insert(texts.shape);
        }
    std::optional<Shape> chosen;
    if (!possible.empty()) {
        const std::vector<Shape> shapes(possible.begin(), possible.end());
        QStringList names;
        for (Shape shape : shapes)
            names << FromUtf8(Describe(shape).compensator);
        const auto index = m_modal.run([&] {
            return m_windows.dialogs().chooseItem(
                this, QStringLiteral("Importovat vstupní data"),
                QStringLiteral("Počet řádků souborů %1 odpovídá více tvarům. Jakého tvaru jsou?")
                    .arg(undecided.join(QStringLiteral(", "))),
                names);
        });
        if (index && *index >= 0 && std::size_t(*index) < shapes.size())
            chosen = shapes[std::size_t(*index)];
    }

    const int first = int(m_project.compensators.size());
    for (Reading &reading : readings) {
        auto set = reading.sets.begin();
        if (reading.sets.size() > 1) {
            set = std::find_if(reading.sets.begin(), reading.sets.end(),
                               [&](const InputTexts &texts) { return chosen && texts.shape == *chosen; });
            if (set == reading.sets.end()) {
                refused << QStringLiteral("Soubor „%1“ nebyl načten: jeho tvar nebyl zvolen.")
                               .arg(QDir::toNativeSeparators(reading.fileName));
                continue;
            }
        }
        Compensator compensator;
        compensator.mark = uniqueMark(MarkOfFile(reading.fileName));
        compensator.texts = std::move(*set);
        m_project.compensators.push_back(std::move(compensator));
        m_rowWindows.emplace_back();
    }
    if (!fileNames.isEmpty())
        rememberFolder(fileNames.first());
    if (int(m_project.compensators.size()) > first) {
        projectChanged();
        selectRow(first);
    }
    if (!refused.isEmpty())
        m_modal.run([&] {
            m_windows.dialogs().showMessage(this, MessageIcon::Warning, QStringLiteral("Importovat vstupní data"),
                                            QStringLiteral("Tyto soubory nelze načíst:\n") +
                                                refused.join(QLatin1Char('\n')));
        });
}

// Asks for the file, keeps its folder, refuses the project file itself
// (`what`: what the user is told to save elsewhere, "data") and writes it;
// `write` returns why it could not.
void ProjectWindow::exportTo(const FileDialogRequest &request, const QString &what,
                             const std::function<std::optional<QString>(const QString &)> &write)
{
    const auto fileName = m_modal.run([&] { return m_windows.dialogs().saveFileName(this, request); });
    if (!fileName)
        return;
    rememberFolder(*fileName);
    std::optional<QString> error;
    if (m_fileName && files::SameFile(ToPath(*fileName), ToPath(*m_fileName)))
        error = QStringLiteral("„%1“ je soubor projektu; %2 uložte do jiného souboru.")
                    .arg(QDir::toNativeSeparators(*fileName), what);
    else
        error = write(*fileName);
    if (error)
        m_modal.run([&] { m_windows.dialogs().showMessage(this, MessageIcon::Warning, request.title, *error); });
}

void ProjectWindow::onExport()
{
    const int row = currentRow();
    if (row < 0 || row >= int(m_project.compensators.size()))
        return;
    const Compensator &compensator = m_project.compensators[std::size_t(row)];
    exportTo({QStringLiteral("Exportovat vstupní data"), dialogFolder(), DataFilters(), QStringLiteral("dat"),
              QString::fromStdString(compensator.mark) + QStringLiteral(".dat")},
             QStringLiteral("data"), [&](const QString &fileName) -> std::optional<QString> {
                 if (const auto failed =
                         files::WriteInputFile(ToPath(fileName), compensator.texts, fileName.toStdString()))
                     return QString::fromStdString(failed->message);
                 return std::nullopt;
             });
}

void ProjectWindow::onSheet()
{
    exportTo({QStringLiteral("Protokol projektu"),
              dialogFolder(),
              {{QStringLiteral("PDF (*.pdf)"), QStringLiteral("*.pdf")},
               {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}},
              QStringLiteral("pdf"),
              offeredName(QStringLiteral("pdf"))},
             QStringLiteral("protokol"), [&](const QString &fileName) {
                 return WriteProjectSheetPdf(m_project, m_records, m_windows.catalogue(), fileName, m_fileName);
             });
}

void ProjectWindow::onLoadsTable()
{
    exportTo({QStringLiteral("Tabulka zatížení"),
              dialogFolder(),
              {{QStringLiteral("CSV (*.csv)"), QStringLiteral("*.csv")},
               {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}},
              QStringLiteral("csv"),
              offeredName(QStringLiteral("csv"), QStringLiteral("_zatizeni"))},
             QStringLiteral("tabulku"), [&](const QString &fileName) -> std::optional<QString> {
                 if (const auto reason =
                         files::SaveOutputFile(ToPath(fileName), views::LoadsCsv(LoadRows(m_project, m_records))))
                     return QStringLiteral("Tabulku nelze zapsat do „%1“: %2")
                         .arg(QDir::toNativeSeparators(fileName), QString::fromStdString(*reason));
                 return std::nullopt;
             });
}

void ProjectWindow::closeEvent(QCloseEvent *event)
{
    if (m_modal.putOff(*this)) {
        event->ignore();
        return;
    }
    if (!dropChangesAsked(QStringLiteral("Zavřít projekt bez nich?"))) {
        event->ignore();
        return;
    }
    for (QPointer<CalculationWindow> &window : m_rowWindows)
        if (window)
            window->close();
    QMainWindow::closeEvent(event);
}

} // namespace dilatany::ui
