// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculation sheet says, as sections, tables and paragraphs, before
// any page is drawn: the HTML page of views/report.h and the PDF of the
// windows render this one content, so the two sheets cannot drift apart.
#pragma once

#include "core/check_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dilatany::views {

/// The project block: what a designer writes on every sheet they file.
struct ProjectBlock {
    std::string stavba;
    std::string objekt;
    std::string zakazka;
    std::string priloha;
    std::string revize;
    std::string vypracoval;
    std::string kontroloval;
    std::string datum;
    friend bool operator==(const ProjectBlock &, const ProjectBlock &) = default;
};

/// One field of the project block: its caption on the sheet and in the form
/// ("Příloha č."), the form's caption with its access key ("&Příloha č."),
/// the checker's option ("--priloha") and where the block keeps it.
struct ProjectField {
    std::string_view caption;
    std::string_view formCaption;
    std::string_view option;
    std::string ProjectBlock::*member;
};

/// The eight fields in the order of the form and the sheet: Stavba, Objekt,
/// Zakázka, Příloha č., Revize, Vypracoval, Kontroloval, Datum.
std::span<const ProjectField> ProjectFields();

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
    Value, // a number or a box text: right-aligned, fixed width
    Hash,  // the 64 hex digits
};

struct SheetCell {
    std::vector<ShownPart> parts;
    CellStyle style = CellStyle::Text;
    /// All of the cell as one text, escapes as written.
    std::string Text() const;
};

struct SheetTable {
    bool meta = false;               // caption and value, no rules, no header
    std::vector<std::string> header; // column titles; empty: no header row
    std::vector<std::vector<SheetCell>> rows;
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

/// A picture: the shape's drawing or the stress chart; `svg` is the SVG
/// document of it, which the HTML page inlines. The PDF paints the same
/// picture through Qt.
struct SheetFigure {
    enum class Kind { Drawing, Chart } kind = Kind::Drawing;
    std::string svg;
};

/// The lines to sign on: for "Vypracoval" and "Kontroloval", each with the
/// name from the project block.
struct SheetSignatures {
    struct Line {
        std::string caption;
        std::string name;
    };
    std::vector<Line> lines;
};

using SheetItem = std::variant<SheetTable, SheetParagraph, SheetFigure, SheetSignatures>;

struct SheetSection {
    std::string title; // empty: the items follow the heading
    std::vector<SheetItem> items;
};

struct Sheet {
    Shape shape = Shape::ULoop;
    std::string title;   // of the document: "Výpočet U-dilatan – a.dat"
    std::string heading; // "Kontrola napětí – U-dilatan"
    std::vector<SheetSection> sections;
};

/// The program's name and version as the sheet states them.
std::string ProgramNameAndVersion();

/// The sentences on the method and what it leaves out.
std::span<const std::string_view> MethodSentences();

/// The whole content of the sheet: the program and the set (name and hash),
/// the project block, the drawing, the method, the inputs as typed and as
/// used, every quantity, the loads, the results and the verdict (or the fault,
/// or the boxes that hold no number), the beam check, the chart where there is
/// one, and the lines for the signatures.
Sheet BuildSheet(const ReportData &data);

} // namespace dilatany::views
