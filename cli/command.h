// SPDX-License-Identifier: GPL-3.0-or-later
// One validated command per mode of dilatany-check, made from the arguments
// as given. Every refusal of a usage (unknown options, repeats, conflicts,
// options outside their modes, names, grids and reserves, outputs that would
// land on an input) is made here, in the order the arguments give them.
#pragma once

#include "cli/arguments.h"
#include "core/catalogue.h"
#include "core/criterion.h"
#include "core/design/design.h"
#include "core/design/design_record.h"
#include "views/sheet.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dilatany::cli {

/// Check each file and print one line per file; --report writes the sheet of its one file.
/// The sheet a command writes beside its output: its file and the project
/// block's lines given as options.
struct ReportRequest {
    std::string file;
    views::ProjectBlock project;
};

/// The material a check names, and the maker's arm constant where the
/// makers publish one for it.
struct MaterialChoice {
    const catalogue::Material *material = nullptr;
    const catalogue::ArmConstant *arm = nullptr;
};

struct CheckCommand {
    Shape shape;
    Criterion criterion;
    bool json;
    bool strict;
    std::vector<std::string> files;
    std::optional<ReportRequest> report;
    /// The catalogue the material is named by (the shipped one and the
    /// files of --catalogue-file), which `material` points into.
    std::shared_ptr<const catalogue::Catalogue> catalogue;
    /// --material: the material of the files and the maker whose arm rule
    /// is held against them.
    std::optional<MaterialChoice> material;
};

/// Print the whole calculation of each file.
struct TraceCommand {
    Shape shape;
    Criterion criterion;
    bool strict;
    std::vector<std::string> files;
};

/// The question of a design command: an input, and its grid where one is given
/// (otherwise the default grid of each file).
struct GridQuestion {
    const InputField *field;
    std::optional<design::Grid> grid;
};

struct SolveCommand {
    Shape shape;
    Criterion criterion;
    bool json;
    GridQuestion question;
    std::optional<design::MinimumReserve> reserve;
    std::vector<std::string> files;
};

struct SweepCommand {
    Shape shape;
    Criterion criterion;
    bool json;
    GridQuestion question;
    std::string file;
    std::optional<std::string> plot;
    std::optional<ReportRequest> report;
};

/// Check every compensator of one project file and print one line each;
/// --loads writes the loads table of its fixed points.
struct ProjectCommand {
    /// The criterion given; without one, the project's own.
    std::optional<Criterion> criterion;
    bool json;
    bool strict;
    std::string file;
    std::optional<std::string> loads;
    std::optional<std::string> report; // the project's sheet as HTML
    /// The catalogue the compensators' materials are named by.
    std::shared_ptr<const catalogue::Catalogue> catalogue;
};

/// List the catalogue of pipes: the shipped one and the files of --catalogue-file.
struct CatalogueCommand {
    bool json;
    std::shared_ptr<const catalogue::Catalogue> catalogue;
};

struct HelpCommand {};
struct VersionCommand {};

using Command = std::variant<CheckCommand, TraceCommand, SolveCommand, SweepCommand, ProjectCommand, CatalogueCommand,
                             HelpCommand, VersionCommand>;

/// The command of the arguments, or nothing after the refusal has been
/// written to `err` (one line, "dilatany-check: …").
std::optional<Command> MakeCommand(const RawArguments &arguments, std::ostream &err);

/// The catalogue the checker knows: the one shipped with the program, then
/// each of `userFiles` in turn, its rows marked as the user's. A refused row
/// is named on `err` ("dilatany-check: katalog FILE, řádek N: why") and left
/// out; a file that cannot be read at all is named too, and then nothing is
/// returned.
std::shared_ptr<const catalogue::Catalogue> LoadCheckerCatalogue(const std::vector<std::string> &userFiles,
                                                                 std::ostream &err);

} // namespace dilatany::cli
