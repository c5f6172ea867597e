// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_dialogs.h"

#include "ui/catalogue/pipe_dialog.h"

#if DILATANY_PRINTING
#include <QPrinter>
#endif
#include <QTest>

namespace dilatany::ui::testing {
namespace {

const char *Name(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Question: return "question";
    case DialogKind::OpenFile: return "open dialog";
    case DialogKind::OpenFiles: return "open dialog of several files";
    case DialogKind::SaveFile: return "save dialog";
    case DialogKind::Choice: return "choice";
    case DialogKind::Message: return "message";
    case DialogKind::Print: return "print dialog";
    case DialogKind::Pipe: return "pipe and material dialog";
    }
    return "dialog";
}

} // namespace

void ScriptedDialogs::answerYesNo(bool yes)
{
    m_script.append({DialogKind::Question, yes, std::nullopt});
}

void ScriptedDialogs::answerOpenFile(std::optional<QString> fileName)
{
    m_script.append({DialogKind::OpenFile, false, std::move(fileName)});
}

void ScriptedDialogs::answerSaveFile(std::optional<QString> fileName)
{
    m_script.append({DialogKind::SaveFile, false, std::move(fileName)});
}

void ScriptedDialogs::answerOpenFiles(QStringList fileNames)
{
    m_script.append({DialogKind::OpenFiles, false, std::nullopt, std::move(fileNames)});
}

void ScriptedDialogs::answerChoice(std::optional<int> index)
{
    m_script.append({DialogKind::Choice, false, std::nullopt, {}, index});
}

void ScriptedDialogs::answerPrint(std::optional<QString> pdfFile)
{
    m_script.append({DialogKind::Print, false, std::move(pdfFile)});
}

void ScriptedDialogs::answerPipe(std::function<void(PipeDialog &)> choose)
{
    m_script.append({DialogKind::Pipe, false, std::nullopt, {}, {}, std::move(choose)});
}

void ScriptedDialogs::expectMessage()
{
    m_script.append({DialogKind::Message, false, std::nullopt});
}

void ScriptedDialogs::verifyAndReset()
{
    if (!m_script.isEmpty()) {
        const QByteArray message = QByteArray("scripted answer not used: ") + Name(m_script.first().kind);
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    m_script.clear();
    m_calls.clear();
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(const DialogCall &call)
{
    m_calls.append(call);
    if (m_script.isEmpty() || m_script.first().kind != call.kind) {
        const QByteArray message =
            QByteArray("unexpected ") + Name(call.kind) + " \"" + call.title.toUtf8() + "\": " + call.text.toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_script.takeFirst();
}

bool ScriptedDialogs::askYesNo(QWidget *, const QString &title, const QString &text)
{
    const auto answer = take({DialogKind::Question, title, text, MessageIcon::Information, {}});
    return answer && answer->yes;
}

std::optional<QString> ScriptedDialogs::openFileName(QWidget *, const FileDialogRequest &request)
{
    const auto answer = take({DialogKind::OpenFile, request.title, {}, MessageIcon::Information, request});
    return answer ? answer->fileName : std::nullopt;
}

QStringList ScriptedDialogs::openFileNames(QWidget *, const FileDialogRequest &request)
{
    const auto answer = take({DialogKind::OpenFiles, request.title, {}, MessageIcon::Information, request});
    return answer ? answer->fileNames : QStringList();
}

std::optional<int> ScriptedDialogs::chooseItem(QWidget *, const QString &title, const QString &text,
                                               const QStringList &items)
{
    const auto answer = take({DialogKind::Choice, title, text, MessageIcon::Information, {}, items});
    return answer ? answer->index : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFileName(QWidget *, const FileDialogRequest &request)
{
    const auto answer = take({DialogKind::SaveFile, request.title, {}, MessageIcon::Information, request});
    return answer ? answer->fileName : std::nullopt;
}

void ScriptedDialogs::showMessage(QWidget *, MessageIcon icon, const QString &title, const QString &text)
{
    take({DialogKind::Message, title, text, icon, {}});
}

bool ScriptedDialogs::choosePrinter(QWidget *, QPrinter &printer)
{
    const auto answer = take({DialogKind::Print, QStringLiteral("Tisk"), {}, MessageIcon::Information, {}});
    if (!answer || !answer->fileName)
        return false;
#if DILATANY_PRINTING
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answer->fileName);
    return true;
#else
    Q_UNUSED(printer);
    return false;
#endif
}

} // namespace dilatany::ui::testing

namespace dilatany::ui::testing {

std::optional<PipeChoice> ScriptedDialogs::choosePipe(QWidget *parent, SharedCatalogue &known,
                                                      const PipeChoice &current)
{
    const auto answer =
        take({DialogKind::Pipe, QStringLiteral("Potrubí a materiál"), {}, MessageIcon::Information, {}});
    if (!answer || !answer->choose)
        return std::nullopt;
    PipeDialog dialog(parent, known, current, *this);
    answer->choose(dialog);
    return dialog.choice();
}

} // namespace dilatany::ui::testing
