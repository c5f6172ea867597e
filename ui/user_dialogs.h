// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs the windows put to the user, behind a small interface so
// that tests can script the answers instead of waiting for a person.
#pragma once

#include "ui/catalogue/pipe_choice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace dilatany::ui {

/// One entry of a file dialog's filter list: the text the user reads and the
/// pattern that decides which files are shown.
struct FileFilter {
    QString text;
    QString pattern;
    friend bool operator==(const FileFilter &, const FileFilter &) = default;
};

/// What a file dialog is opened with.
struct FileDialogRequest {
    QString title;
    QString directory;
    QList<FileFilter> filters; // the first is preselected
    /// Added to a typed name that has none ("pdf"), before the dialog asks
    /// whether to replace a file of that name; empty: names as typed.
    QString defaultSuffix = {};
    /// The name the file name field offers ("Z-2026-017_K3_U.pdf"); empty:
    /// the field starts empty.
    QString fileName = {};
};

enum class MessageIcon { Information, Warning, Critical };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    /// A modal question with the buttons Yes and No, Yes the default, and the
    /// question-mark icon. True when the user answers Yes.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text) = 0;

    /// A modal open dialog; the chosen file, or nothing when it was cancelled.
    virtual std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) = 0;

    /// A modal open dialog in which several files can be chosen at once; the
    /// files chosen, none when it was cancelled.
    virtual QStringList openFileNames(QWidget *parent, const FileDialogRequest &request) = 0;

    /// A modal save dialog that asks before it replaces an existing file; the
    /// chosen file, or nothing when it was cancelled.
    virtual std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;

    /// A modal choice of one of `items` (a list, the first preselected) with
    /// OK and Cancel; the index chosen, or nothing when it was cancelled.
    virtual std::optional<int> chooseItem(QWidget *parent, const QString &title, const QString &text,
                                          const QStringList &items) = 0;

    /// A modal message with an OK button.
    virtual void showMessage(QWidget *parent, MessageIcon icon, const QString &title, const QString &text) = 0;

    /// The system's print dialog for `printer`, which it sets to the
    /// printer, copies and pages chosen. True when the user chose to print.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;

    /// The dialog "Potrubí a materiál", opened on `current`: the pipe and
    /// material chosen from `known`, or nothing when it was cancelled. The
    /// dialog reads `known` again when the user changes the office's file,
    /// and asks for that file through these dialogs.
    virtual std::optional<PipeChoice> choosePipe(QWidget *parent, SharedCatalogue &known,
                                                 const PipeChoice &current) = 0;
};

/// The real dialogs: QMessageBox and Qt's own file dialog.
class QtUserDialogs final : public UserDialogs {
public:
    bool askYesNo(QWidget *parent, const QString &title, const QString &text) override;
    std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QStringList openFileNames(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<int> chooseItem(QWidget *parent, const QString &title, const QString &text,
                                  const QStringList &items) override;
    void showMessage(QWidget *parent, MessageIcon icon, const QString &title, const QString &text) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    std::optional<PipeChoice> choosePipe(QWidget *parent, SharedCatalogue &known, const PipeChoice &current) override;

    /// Sets up a file dialog for the request: title, directory, filters, the
    /// file name offered. Qt's own dialog is used rather than the desktop's, so that it
    /// speaks the program's language and shows each filter's text as given even
    /// where the text and the pattern differ ("všechny soubory (*.*)" showing "*").
    static void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request);
};

} // namespace dilatany::ui
