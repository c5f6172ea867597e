// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculation sheet says, as sections, tables and paragraphs, before
// any page is drawn: the HTML page of views/report.h and the PDF of the
// windows render this one content, so the two sheets cannot drift apart.
#pragma once

#include "core/check_record.h"
#include "core/project_block.h"
#include "views/sheet_drawing.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dilatany::views {

/// The project block lives in the core, beside the project it heads; the
/// views name it as they always have.
using dilatany::ProjectBlock;

/// One field of the project block: its caption on the sheet and in the form
/// ("Příloha č."), the form's caption with its access key ("&Příloha č."),
/// the checker's option ("--priloha") with its value and help, where the
/// block keeps it, where the sheet shows it and how long the form keeps it.
struct ProjectField {
    enum class Place {
        Block,     // in the project block on page 1
        Signature, // under the lines to sign on
    };
    enum class Kept {
        BetweenRuns,  // in the user's settings
        WhileRunning, // the date: today's on every new run
        PerSheet,     // the mark: empty on every new form
    };
    std::string_view caption;
    std::string_view formCaption;
    std::string_view option;
    /// The option's value as the checker's help names it.
    std::string_view optionValue = "TEXT";
    /// What the option's help says after "Řádek „<caption>“ protokolu", in
    /// the help's markup (cli/help_text.h), before its full stop.
    std::string_view optionNote = {};
    std::string ProjectBlock::*member;
    Place place = Place::Block;
    Kept kept = Kept::BetweenRuns;
    bool running = false; // also in the running header of every page
};

/// The thirteen fields in the order of the form: Stavba, Objekt, Investor,
/// Zakázka, Stupeň dokumentace, Příloha č., Revize, Označení kompenzátoru,
/// Zpracovatel, Číslo autorizace, Vypracoval, Kontroloval, Datum.
std::span<const ProjectField> ProjectFields();

/// The pipe and material a window took from the catalogue, as page 1 names
/// them (views/catalogue_text.h writes each line), with the makers' arm rule.
struct SheetPipe {
    std::string pipe;     // "PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01, S02)" or "zadáno ručně"
    std::string material; // "PP-R: α = 0,00015 1/K (…); E = …" or "zadáno ručně"
    std::string strength; // the note of an informative strength f; empty where f was typed
    std::string armRule;  // the rule's sentence; empty where no rule applies
    /// The rule fails while the governing answer passes: red.
    bool armRuleWarns = false;
};

/// What a sheet is made from.
struct ReportData {
    /// The input file as the user named it; nothing for a set taken from the
    /// boxes of a window.
    std::optional<std::string> fileName;
    /// SHA-256 of the input set's bytes, 64 lowercase hex digits: of the file
    /// read, or of the file that a save of the window's boxes writes. Nothing
    /// where the boxes cannot be saved; `noHash` then says why.
    std::optional<std::string> sha256;
    std::string noHash;
    std::string when;                    // date and time of the calculation
    CheckRecord record;                  // the calculation of the set's texts
    std::optional<std::string> chartSvg; // a sweep chart to add, if any
    /// Where the pipe and material came from; nothing where the sheet cannot
    /// know (a file checked by the checker).
    std::optional<SheetPipe> pipe;
    ProjectBlock project;
};

/// A text from outside (a file name, a box text) cut into the characters that
/// print, which stand as they are, and escapes ("\x0b", "\xff") for each
/// character that does not print or byte that is no UTF-8, which a sheet marks
/// so that they cannot be taken for typed characters.
struct ShownPart {
    std::string text;
    bool escape = false;
    friend bool operator==(const ShownPart &, const ShownPart &) = default;
};
std::vector<ShownPart> ShownParts(std::string_view text);

enum class CellStyle {
    Text,
    Caption, // a field's caption beside its text: bold
    Verdict, // the governing verdict: bold
    Value,   // a number or a box text: right-aligned, fixed width
    Hash,    // the 64 hex digits
};

struct SheetCell {
    std::vector<ShownPart> parts;
    CellStyle style = CellStyle::Text;
    /// A verdict that fails: red. On the sheet red means a failure, whatever
    /// colours the windows give their labels.
    bool fails = false;
    /// All of the cell as one text, escapes as written.
    std::string Text() const;
};

struct SheetTable {
    bool meta = false;               // caption and value, no rules, no header
    std::vector<std::string> header; // column titles; empty: no header row
    std::vector<std::vector<SheetCell>> rows;
    /// The columns' shares of the width (they add up to 1); empty: as wide
    /// as their texts, the widest taking what is left.
    std::vector<double> shares = {};
};

enum class ParagraphStyle {
    Plain,
    Verdict, // red and large, as the window's verdict label
    Fault,   // red and bold
};

struct SheetParagraph {
    std::string text;
    ParagraphStyle style = ParagraphStyle::Plain;
};

/// A picture: the dimensioned drawing or the stress chart; `svg` is the SVG
/// document of it, which the HTML page inlines. The PDF paints the same
/// picture through Qt: the drawing from `sketch`, the chart from its layout.
struct SheetFigure {
    enum class Kind { Drawing, Chart } kind = Kind::Drawing;
    std::string svg;
    Sketch sketch = {};
};

/// The signature block: a column for "Vypracoval", "Kontroloval" and the
/// date, each with its text from the project block; under the first two a
/// line to sign on, under the date a box for the stamp.
struct SheetSignatures {
    struct Column {
        std::string caption;
        std::string text;
    };
    std::vector<Column> columns;
    std::string signCaption = "podpis";
    std::string stampCaption = "razítko";
};

using SheetItem = std::variant<SheetTable, SheetParagraph, SheetFigure, SheetSignatures>;

struct SheetSection {
    std::string title; // empty: the items follow the heading
    std::vector<SheetItem> items;
    bool newPage = false; // the appendix begins on a page of its own
    /// Page 1 can do without it: where page 1 cannot hold the signatures
    /// with it, it goes to the head of the appendix (MoveToAppendix).
    bool movable = false;
};

/// One entry of the running header: a caption and a text from the project
/// block, cut to one line on each page (the whole text is in the block).
struct RunningEntry {
    std::string caption;
    std::string text;
};

struct Sheet {
    Shape shape{};
    std::string title;   // of the document: "Posouzení kompenzátoru K3 – U-kompenzátor"
    std::string heading; // the same on page 1
    std::vector<RunningEntry> header;
    /// The foot of every page beside "Strana n z N": the program, the date
    /// and time of the calculation and the beginning of the SHA-256.
    std::string footer;
    std::vector<SheetSection> sections;
};

/// The sheet with the sections `moved` (indexes of movable sections of page
/// 1, ascending) taken off page 1 and put, in their order, at the head of
/// the appendix, which then begins with the first of them.
Sheet MoveToAppendix(Sheet sheet, std::span<const std::size_t> moved);

/// The program's name and version as the sheet states them.
std::string ProgramNameAndVersion();

/// The sentences on the method and what it leaves out.
std::span<const std::string_view> MethodSentences();

/// The shape's name on the sheet ("U-kompenzátor") and its letter in a
/// file name ("U").
std::string_view SheetShapeName(Shape shape);
std::string_view SheetShapeLetter(Shape shape);

/// The name a sheet is offered under: Zakázka, the mark and the shape's
/// letter joined by "_", with `extension` ("pdf"): "Z-2026-017_K3_U.pdf".
/// Characters a file name cannot hold on either system become "-", blanks
/// "_"; "protokol" stands for a block with neither Zakázka nor mark.
std::string SheetFileName(const ProjectBlock &project, Shape shape, std::string_view extension);

/// A text typed into the block as one line of a title: at most `longest`
/// characters, cut with "…" where it is longer, and kept from turning the
/// title's own words around where it holds text that runs right to left.
std::string TitleLine(std::string_view text, std::size_t longest);

/// The parts of a sheet that come from the project block and from where the
/// calculation came: the running header (the fields marked `running`), the
/// block's table on page 1 (`withMark`: with the compensator's mark), the
/// signature block and the foot of every page.
std::vector<RunningEntry> RunningHeader(const ProjectBlock &project);
SheetTable ProjectBlockTable(const ProjectBlock &project, bool withMark = true);
SheetSignatures SignatureBlock(const ProjectBlock &project);
std::string SheetFooter(std::string_view when, const std::optional<std::string> &sha256);

/// The whole content of the sheet. Page 1 is the summary: the title with the
/// mark and the shape, the project block, the dimensioned drawing and the
/// inputs once in the window's order (both movable), the results by both
/// checks, the loads on the fixed points, the expansion and the signature
/// block. The results and the loads keep one order of columns, the method's
/// before beam theory's, whatever the criterion, and "(rozhoduje)" marks the
/// governing one. The appendix follows on page 2: the inputs as used, every
/// quantity, the loads by both checks, the beam check, the chart where there
/// is one, the method and the inputs as typed with the set's name and hash.
Sheet BuildSheet(const ReportData &data);

} // namespace dilatany::views
