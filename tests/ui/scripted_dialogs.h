// SPDX-License-Identifier: GPL-3.0-or-later
// A UserDialogs whose answers a test scripts in advance. Every dialog the
// windows open is recorded; one that the script does not expect fails the
// running test and is answered No or Cancel, so that nothing ever waits.
#pragma once

#include "ui/user_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dilatany::ui {
class PipeDialog;
}

namespace dilatany::ui::testing {

enum class DialogKind { Question, OpenFile, OpenFiles, SaveFile, Choice, Message, Print, Pipe };

/// What a window asked for.
struct DialogCall {
    DialogKind kind;
    QString title;
    QString text; // question or message
    MessageIcon icon = MessageIcon::Information;
    FileDialogRequest request; // file dialogs
    QStringList items = {};    // the entries of a choice
};

class ScriptedDialogs final : public UserDialogs {
public:
    void answerYesNo(bool yes);
    /// Nothing means the user cancelled the dialog.
    void answerOpenFile(std::optional<QString> fileName);
    void answerSaveFile(std::optional<QString> fileName);
    /// The files chosen in a dialog of several; none means it was cancelled.
    void answerOpenFiles(QStringList fileNames);
    /// The entry chosen from a list, or nothing for a cancelled choice.
    void answerChoice(std::optional<int> index);
    void expectMessage();
    /// The print dialog: a PDF file the printer writes instead of paper, or
    /// nothing for a cancelled dialog.
    void answerPrint(std::optional<QString> pdfFile);
    /// The dialog "Potrubí a materiál": the real dialog is made and handed to
    /// `choose`, which sets its controls as a user would, and OK is pressed;
    /// no function stands for Storno.
    void answerPipe(std::function<void(PipeDialog &)> choose);

    /// Every dialog opened so far, oldest first.
    const QList<DialogCall> &calls() const { return m_calls; }

    /// Fails the running test when scripted answers were left unused, then
    /// forgets the script and the calls.
    void verifyAndReset();

    bool askYesNo(QWidget *parent, const QString &title, const QString &text) override;
    std::optional<QString> openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QStringList openFileNames(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<int> chooseItem(QWidget *parent, const QString &title, const QString &text,
                                  const QStringList &items) override;
    void showMessage(QWidget *parent, MessageIcon icon, const QString &title, const QString &text) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    std::optional<PipeChoice> choosePipe(QWidget *parent, SharedCatalogue &known, const PipeChoice &current) override;

private:
    struct Answer {
        DialogKind kind;
        bool yes = false;
        std::optional<QString> fileName;
        QStringList fileNames = {};
        std::optional<int> index = {};
        std::function<void(PipeDialog &)> choose = {};
    };
    /// The next scripted answer if it is of this kind; fails the test otherwise.
    std::optional<Answer> take(const DialogCall &call);

    QList<Answer> m_script;
    QList<DialogCall> m_calls;
};

} // namespace dilatany::ui::testing
