// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/protocol_window.h"

#include "core/check_record.h"
#include "core/shape.h"
#include "files/input_file.h"
#include "files/output_file.h"
#include "ui/controls.h"
#include "ui/design/check_source.h"
#include "ui/design/sheet_chart_source.h"
#include "ui/program_fonts.h"
#include "ui/sheet/protocol_pdf.h"
#include "ui/sheet/remembered_block.h"
#include "ui/user_dialogs.h"
#include "views/escape.h"
#include "views/report.h"
#include "views/sha256.h"
#include "views/sheet_pipe.h"
#include "views/svg_chart.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#if DILATANY_PRINTING
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#endif
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <span>
#include <vector>

namespace dilatany::ui {
namespace {

const QString kTitle = QStringLiteral("Protokol");

/// The faces a typed text is written in on the sheet: the block's fields in
/// the sheet's own letters, the mark also in the bold of the title, the box
/// texts also in the fixed-width letters of the tables.
constexpr ProgramFace kBlockFaces[] = {ProgramFace::Sans};
constexpr ProgramFace kMarkFaces[] = {ProgramFace::Sans, ProgramFace::SansBold};
constexpr ProgramFace kBoxFaces[] = {ProgramFace::Sans, ProgramFace::Mono};

/// A character no carried font draws and the caption of the field it first
/// stands in.
using Undrawable = std::pair<char32_t, QString>;

/// Adds to `missing` each character of `text` that a face of `faces` cannot
/// draw and that is not there yet. Characters the sheet writes as escapes,
/// spaces and those that show nothing are drawn by no font and need none.
void AddUndrawable(const QString &text, const QString &caption, std::span<const ProgramFace> faces,
                   std::vector<Undrawable> &missing)
{
    for (const char32_t cp : text.toUcs4()) {
        if (!views::Prints(cp) || views::IsIgnorable(cp) || views::IsSpace(cp) ||
            std::any_of(missing.begin(), missing.end(), [cp](const Undrawable &seen) { return seen.first == cp; }))
            continue;
        if (std::any_of(std::begin(faces), std::end(faces),
                        [cp](ProgramFace face) { return !ProgramFontsDraw(cp, face); }))
            missing.emplace_back(cp, caption);
    }
}

std::optional<QString> Save(const QString &fileName, std::string_view bytes)
{
    if (const std::optional<std::string> reason = files::SaveOutputFile(ToPath(fileName), bytes))
        return QStringLiteral("Protokol nelze zapsat do „%1“: %2").arg(fileName, QString::fromStdString(*reason));
    return std::nullopt;
}

} // namespace

ProtocolWindow::ProtocolWindow(CheckSource &source, UserDialogs &dialogs,
                               std::optional<views::ProjectBlock> projectBlock)
    : QWidget(&source.window(), Qt::Window), m_source(source), m_dialogs(dialogs),
      m_remembers(!projectBlock.has_value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("protokol"));
    setWindowTitle(kTitle + QStringLiteral(" – ") + FromUtf8(Describe(source.shape()).name));
    setFont(WindowFont());

    const views::ProjectBlock block = projectBlock ? *projectBlock : RememberedBlock();

    auto *form = new QFormLayout;
    for (const views::ProjectField &field : views::ProjectFields()) {
        auto *edit = new QLineEdit(QString::fromStdString(block.*field.member), this);
        edit->setObjectName(BlockFieldName(field));
        edit->setAccessibleName(FromUtf8(field.caption));
        edit->setMinimumWidth(320);
        edit->setMaxLength(kLongestBlockField);
        auto *label = new QLabel(FromUtf8(field.formCaption), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, &ProtocolWindow::onFieldEdited);
        m_fields.push_back(edit);
    }

    auto *pdf = new QPushButton(QStringLiteral("Uložit PD&F…"), this);
    pdf->setObjectName(QStringLiteral("ulozitPdf"));
    pdf->setAccessibleName(QStringLiteral("Uložit PDF…"));
    connect(pdf, &QPushButton::clicked, this, [this] { save(true); });
    auto *html = new QPushButton(QStringLiteral("Uložit &HTML…"), this);
    html->setObjectName(QStringLiteral("ulozitHtml"));
    html->setAccessibleName(QStringLiteral("Uložit HTML…"));
    connect(html, &QPushButton::clicked, this, [this] { save(false); });
    auto *print = new QPushButton(QStringLiteral("T&isk…"), this);
    print->setObjectName(QStringLiteral("tisk"));
    print->setAccessibleName(QStringLiteral("Tisk…"));
    print->setToolTip(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText));
    connect(print, &QPushButton::clicked, this, &ProtocolWindow::print);
    auto *printShortcut = new QAction(this);
    printShortcut->setObjectName(QStringLiteral("tiskZkratka"));
    printShortcut->setShortcut(QKeySequence::Print);
    printShortcut->setShortcutContext(Qt::WindowShortcut);
    connect(printShortcut, &QAction::triggered, this, &ProtocolWindow::print);
    addAction(printShortcut);
    auto *close = new QPushButton(QStringLiteral("Zavří&t"), this);
    close->setObjectName(QStringLiteral("zavrit"));
    close->setAccessibleName(QStringLiteral("Zavřít"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *button : {pdf, html, print, close})
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pdf);
    buttons->addWidget(html);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    std::vector<QWidget *> order(m_fields.begin(), m_fields.end());
    order.insert(order.end(), {pdf, html, print, close});
    for (std::size_t n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
    m_fields.front()->setFocus();
    onFieldEdited();

    m_source.window().installEventFilter(this);
}

views::ProjectBlock ProtocolWindow::projectBlock() const
{
    views::ProjectBlock block;
    const auto fields = views::ProjectFields();
    for (std::size_t f = 0; f < fields.size(); ++f)
        block.*fields[f].member = m_fields[f]->text().toStdString();
    return block;
}

void ProtocolWindow::onFieldEdited()
{
    if (m_remembers)
        RememberBlock(projectBlock());
}

views::ReportData ProtocolWindow::sheetData() const
{
    const InputTexts texts = m_source.inputTexts();
    views::ReportData sheet;
    const auto bytes = files::EncodeInputData(texts);
    if (const auto *file = std::get_if<std::string>(&bytes))
        sheet.sha256 = views::Sha256Hex(*file);
    else
        sheet.noHash = std::get<files::FileError>(bytes).message;
    sheet.when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    sheet.record = m_source.record();
    if (const std::optional<chart::Layout> chart = OpenChart(m_source.window()))
        sheet.chartSvg = views::ChartSvg(*chart);
    sheet.project = projectBlock();
    // A window that never took a pipe or material from the catalogue writes
    // the sheet the checker writes for its set; one that did names both, each
    // as chosen or "zadáno ručně" where it was typed over.
    if (m_source.everChosen())
        sheet.pipe = views::SheetPipeOf(m_source.chosenRows(), sheet.record);
    return sheet;
}

std::optional<QString> ProtocolWindow::writeHtml(const QString &fileName) const
{
    return Save(fileName, views::ReportHtml(sheetData()));
}

std::optional<QString> ProtocolWindow::writePdf(const QString &fileName) const
{
    const QByteArray pdf = SheetPdf(views::BuildSheet(sheetData()), SheetPictures{OpenChart(m_source.window())});
    return Save(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

QStringList ProtocolWindow::undrawableCharacters() const
{
    std::vector<Undrawable> missing;
    const auto fields = views::ProjectFields();
    for (std::size_t f = 0; f < fields.size(); ++f)
        AddUndrawable(m_fields[f]->text(), FromUtf8(fields[f].caption),
                      fields[f].member == &views::ProjectBlock::oznaceni ? std::span<const ProgramFace>(kMarkFaces)
                                                                         : std::span<const ProgramFace>(kBlockFaces),
                      missing);
    const InputTexts texts = m_source.inputTexts();
    for (const InputField &field : Fields(texts.shape))
        AddUndrawable(QString::fromStdString(texts[field.index]), FromUtf8(TrimmedCaption(field)), kBoxFaces, missing);
    QStringList named;
    for (const auto &[cp, caption] : missing)
        named << QStringLiteral("„%1“ (U+%2) v poli %3")
                     .arg(QString::fromUcs4(&cp, 1),
                          QString::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                          caption);
    return named;
}

bool ProtocolWindow::drawableOrAccepted(const QString &question)
{
    const QStringList named = undrawableCharacters();
    if (named.isEmpty())
        return true;
    constexpr qsizetype kShown = 10;
    QString list = named.mid(0, kShown).join(QLatin1Char('\n'));
    if (named.size() > kShown)
        list += QStringLiteral("\na dalších %1").arg(named.size() - kShown);
    const ModalDialogs::Span span(m_modal);
    return m_dialogs.askYesNo(this, kTitle,
                              QStringLiteral("Písma, jimiž program protokol píše, tyto znaky nemají; v PDF by místo "
                                             "nich stály prázdné rámečky a v jeho textu by chyběly:\n%1\n\n%2")
                                  .arg(list, question));
}

bool ProtocolWindow::refuseDataFile(const QString &fileName)
{
    if (!m_source.isDataFile(fileName))
        return false;
    const ModalDialogs::Span span(m_modal);
    m_dialogs.showMessage(this, MessageIcon::Warning, kTitle,
                          QStringLiteral("„%1“ je soubor vstupních dat okna; protokol uložte do jiného souboru.")
                              .arg(QDir::toNativeSeparators(fileName)));
    return true;
}

#if DILATANY_PRINTING
std::optional<QString> ProtocolWindow::printOn(QPrinter &printer) const
{
    const views::Sheet sheet = views::BuildSheet(sheetData());
    const QString title = QString::fromStdString(sheet.title);
    const QString creator = QString::fromStdString(views::ProgramNameAndVersion());
    // A printer that writes a file (the print dialog's PDF printer) would
    // write it in place; its pages are painted by the same PDF engine into
    // memory instead, at the printer's resolution, and saved by the rules of
    // "Uložit PDF…": never a read-only file, whole or not at all.
    if (const QString fileName = printer.outputFileName(); !fileName.isEmpty()) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setTitle(title);
        writer.setCreator(creator);
        SetSheetPage(writer);
        if (!PaintSheet(writer, sheet, SheetPictures{OpenChart(m_source.window())}))
            return QStringLiteral("Protokol nelze vytisknout do „%1“.").arg(fileName);
        buffer.close();
        return Save(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    }
    printer.setDocName(title);
    printer.setCreator(creator);
    SetSheetPage(printer);
    if (!PaintSheet(printer, sheet, SheetPictures{OpenChart(m_source.window())}))
        return QStringLiteral("Protokol nelze vytisknout: tiskárnu nelze otevřít.");
    return std::nullopt;
}

void ProtocolWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    SetSheetPage(printer);
    bool chosen = false;
    {
        const ModalDialogs::Span span(m_modal);
        chosen = m_dialogs.choosePrinter(this, printer);
    }
    if (!chosen)
        return;
    if (!printer.outputFileName().isEmpty() && refuseDataFile(printer.outputFileName()))
        return;
    if (!drawableOrAccepted(QStringLiteral("Vytisknout protokol přesto?")))
        return;
    if (const std::optional<QString> error = printOn(printer)) {
        const ModalDialogs::Span span(m_modal);
        m_dialogs.showMessage(this, MessageIcon::Warning, kTitle, *error);
    }
}
#else
void ProtocolWindow::print()
{
    const ModalDialogs::Span span(m_modal);
    m_dialogs.showMessage(this, MessageIcon::Information, kTitle,
                          QStringLiteral("Tisk v tomto sestavení programu není; uložte protokol jako PDF a "
                                         "vytiskněte jej."));
}
#endif

void ProtocolWindow::save(bool pdf)
{
    const QString title = QStringLiteral("Uložit protokol");
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("html");
    const FileDialogRequest request{
        title,
        QDir::currentPath(),
        {pdf ? FileFilter{QStringLiteral("PDF (*.pdf)"), QStringLiteral("*.pdf")}
             : FileFilter{QStringLiteral("HTML (*.html)"), QStringLiteral("*.html")},
         {QStringLiteral("všechny soubory (*.*)"), QStringLiteral("*")}},
        suffix,
        QString::fromStdString(views::SheetFileName(projectBlock(), m_source.shape(), suffix.toStdString()))};
    std::optional<QString> fileName;
    {
        const ModalDialogs::Span span(m_modal);
        fileName = m_dialogs.saveFileName(this, request);
    }
    if (!fileName || refuseDataFile(*fileName))
        return;
    if (pdf && !drawableOrAccepted(QStringLiteral("Uložit protokol přesto?")))
        return;
    if (const std::optional<QString> error = pdf ? writePdf(*fileName) : writeHtml(*fileName)) {
        const ModalDialogs::Span span(m_modal);
        m_dialogs.showMessage(this, MessageIcon::Warning, kTitle, *error);
    }
}

bool ProtocolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_source.window() && event->type() == QEvent::Close && m_modal.putOff(m_source.window())) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ProtocolWindow::closeEvent(QCloseEvent *event)
{
    if (m_modal.putOff(*this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace dilatany::ui
