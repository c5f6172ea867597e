// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/user_dialogs.h"

#include "ui/catalogue/pipe_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#if DILATANY_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#endif
#include <QStringList>

#include <memory>

namespace dilatany::ui {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

/// Qt takes a filter's pattern from the last parentheses of its text. Where the
/// shown text names another pattern, the real one is appended for Qt to read
/// and the combo box is given the shown text back afterwards.
QString QtFilterString(const FileFilter &filter)
{
    if (filter.text.endsWith(QLatin1Char('(') + filter.pattern + QLatin1Char(')')))
        return filter.text;
    return filter.text + QStringLiteral(" (") + filter.pattern + QLatin1Char(')');
}

/// The save dialog: before it asks whether to replace a file, a typed name
/// that does not end in the suffix of the filter chosen gets it, where the
/// request adds one ("K3 rev.2" becomes "K3 rev.2.pdf", "x." "x.pdf"; Qt's
/// own rule skips any name with a dot). A name that would make a hidden file
/// (".pdf") or lies in a folder that is not there is refused in Czech, and
/// the dialog stays open.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog(QWidget *parent, const FileDialogRequest &request) : QFileDialog(parent), m_request(request) {}

    void accept() override
    {
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text().trimmed() : QString();
        if (typed.isEmpty() || QFileInfo(directory().absoluteFilePath(typed)).isDir()) {
            QFileDialog::accept(); // nothing typed, or a folder to go into
            return;
        }
        QString name = typed;
        const QString suffix = chosenSuffix();
        if (!suffix.isEmpty() && !name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) {
            while (name.endsWith(QLatin1Char('.')))
                name.chop(1);
            name += QLatin1Char('.') + suffix;
        }
        const QFileInfo file(directory().absoluteFilePath(name));
        if (file.fileName().startsWith(QLatin1Char('.'))) {
            refuse(QStringLiteral("Název „%1“ začíná tečkou, soubor by byl skrytý. Zadejte jiný název.")
                       .arg(file.fileName()));
            return;
        }
        if (!file.absoluteDir().exists()) {
            refuse(QStringLiteral("Složka „%1“ neexistuje.").arg(QDir::toNativeSeparators(file.absolutePath())));
            return;
        }
        if (name != edit->text())
            edit->setText(name);
        QFileDialog::accept();
    }

private:
    // The suffix of the filter chosen ("pdf" of "*.pdf") where the request
    // adds one. Under a filter of every file none: a name keeps a suffix of
    // its own, and Qt's rule gives the request's to a name without a dot.
    QString chosenSuffix() const
    {
        if (m_request.defaultSuffix.isEmpty())
            return {};
        const QString chosen = selectedNameFilter();
        for (const FileFilter &filter : m_request.filters)
            if (chosen == QtFilterString(filter) || chosen == filter.text)
                return filter.pattern.startsWith(QStringLiteral("*.")) ? filter.pattern.mid(2) : QString();
        return {};
    }

    void refuse(const QString &text)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box.exec();
    }

    const FileDialogRequest &m_request;
};

std::optional<QString> RunFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    std::unique_ptr<QFileDialog> owned = mode == QFileDialog::AcceptSave ? std::make_unique<SaveDialog>(parent, request)
                                                                         : std::make_unique<QFileDialog>(parent);
    QFileDialog &dialog = *owned;
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QtUserDialogs::prepareFileDialog(dialog, request);
    // The name is the one the dialog accepted, confirmed and announced.
    // selectedFiles() asked afterwards recomputes it from the list: while a
    // whole path is typed, the completion selects the rows of the folders the
    // path passes through, and those stay selected beside the file, so its
    // first entry can be the folder (a chart then reported "není soubor").
    QString accepted;
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog,
                     [&accepted](const QString &file) { accepted = file; });
    if (dialog.exec() != QDialog::Accepted || accepted.isEmpty())
        return std::nullopt;
    return accepted;
}

} // namespace

QStringList QtUserDialogs::openFileNames(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    prepareFileDialog(dialog, request);
    QStringList accepted;
    QObject::connect(&dialog, &QFileDialog::filesSelected, &dialog,
                     [&accepted](const QStringList &files) { accepted = files; });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return accepted;
}

std::optional<int> QtUserDialogs::chooseItem(QWidget *parent, const QString &title, const QString &text,
                                             const QStringList &items)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (!items.isEmpty())
        dialog.setTextValue(items.first());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const auto chosen = items.indexOf(dialog.textValue());
    if (chosen < 0)
        return std::nullopt;
    return static_cast<int>(chosen);
}

bool QtUserDialogs::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtUserDialogs::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

void QtUserDialogs::showMessage(QWidget *parent, MessageIcon icon, const QString &title, const QString &text)
{
    QMessageBox box(ToQt(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtUserDialogs::choosePrinter(QWidget *parent, QPrinter &printer)
{
#if DILATANY_PRINTING
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    return dialog.exec() == QDialog::Accepted;
#else
    Q_UNUSED(parent);
    Q_UNUSED(printer);
    return false;
#endif
}

std::optional<PipeChoice> QtUserDialogs::choosePipe(QWidget *parent, SharedCatalogue &known, const PipeChoice &current)
{
    PipeDialog dialog(parent, known, current, *this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void QtUserDialogs::prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.title);
    dialog.setDirectory(request.directory);
    dialog.setDefaultSuffix(request.defaultSuffix);

    QStringList qtFilters;
    for (const FileFilter &filter : request.filters)
        qtFilters << QtFilterString(filter);
    dialog.setNameFilters(qtFilters);

    // The widget dialog keeps its filter choice in this combo box; without it
    // the user reads Qt's filter strings, which still filter correctly.
    if (auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < request.filters.size() && i < combo->count(); ++i)
            combo->setItemText(i, request.filters.at(i).text);
    }
    dialog.selectFile(request.fileName);
}

} // namespace dilatany::ui
