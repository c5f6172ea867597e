// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "cli/help.h"
#include "cli/output.h"
#include "cli/system.h"
#include "core/shape.h"
#include "files/catalogue_file.h"
#include "files/output_file.h"
#include "views/catalogue_text.h"
#include "views/design_text.h"
#include "views/messages.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <set>

namespace dilatany::cli {
namespace {

// What the arguments hold, gathered in their order.
struct Given {
    const OptionEntry *modeOption = nullptr;
    std::string modeArgument;
    OptionValues values;
    std::set<const OptionEntry *> seen; // the flags and values given
    bool help = false;
    bool version = false;
    std::optional<Shape> shape;
    bool project = false; // the operand "project" in place of the shape
    std::vector<std::string> files;

    Mode mode() const
    {
        if (project)
            return Mode::Project;
        return modeOption ? static_cast<Mode>(modeOption->modes) : Mode::Check;
    }
    bool Has(const OptionEntry &option) const { return seen.contains(&option); }
};

class Refusal {
public:
    explicit Refusal(std::ostream &err) : m_err(err) {}
    std::ostream &operator()() { return m_err << "dilatany-check: "; }
    /// The same refusal continued.
    std::ostream &more() { return m_err; }

private:
    std::ostream &m_err;
};

void MissingValue(const GivenOption &option, Refusal &refuse)
{
    const std::string_view name = option.option->name;
    refuse() << "u přepínače „" << name << "“ chybí hodnota";
    if (option.nextIsOption)
        refuse.more() << " (hodnotu, která začíná „--“, zadejte jako " << name << "=--…)";
    refuse.more() << '\n';
}

// Whether the file name ends with one of the suffixes, letters in any case
// ("Graf.SVG" is an SVG file to every program that opens it), after at least
// one character of the name: ".svg" alone is a hidden file without a suffix.
bool EndsWithOneOf(std::string_view name, std::span<const std::string_view> suffixes)
{
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::any_of(suffixes.begin(), suffixes.end(), [&](std::string_view suffix) {
        if (name.size() <= suffix.size())
            return false;
        const std::string_view end = name.substr(name.size() - suffix.size());
        const char before = name[name.size() - suffix.size() - 1];
        return before != '/' && before != '\\' &&
               std::equal(suffix.begin(), suffix.end(), end.begin(), [&](char s, char n) { return s == lower(n); });
    });
}

// ".svg"; ".html nebo .htm".
std::string SuffixList(std::span<const std::string_view> suffixes)
{
    std::string text;
    for (std::size_t i = 0; i < suffixes.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == suffixes.size() ? " nebo " : ", ").append(suffixes[i]);
    return text;
}

// --help and --version answer only when they stand alone: anything beside
// them is a mistake the user should hear of, not a run that silently
// prints the help instead.
bool AloneIfAnswering(const RawArguments &arguments, Refusal &refuse)
{
    for (const Argument &argument : arguments.items) {
        const auto *option = std::get_if<GivenOption>(&argument);
        if (!option || (option->option->kind != OptionKind::Help && option->option->kind != OptionKind::Version))
            continue;
        if (arguments.items.size() == 1)
            return true;
        refuse() << option->option->name << " se zadává samo, bez dalších argumentů\n";
        return false;
    }
    return true;
}

// One argument after the other; the first refusal ends the walk.
std::optional<Given> Gather(const RawArguments &arguments, Refusal &refuse)
{
    Given given;
    for (const Argument &argument : arguments.items) {
        if (const auto *unknown = std::get_if<UnknownOption>(&argument)) {
            refuse() << "neznámý přepínač „" << EscapeText(unknown->text) << "“\n";
            return std::nullopt;
        }
        if (const auto *operand = std::get_if<Operand>(&argument)) {
            if (given.shape || given.project) {
                given.files.push_back(operand->text);
                continue;
            }
            std::string key = operand->text;
            for (char &c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (key == kProjectOperand) {
                given.project = true;
            } else if (const ShapeDescription *shape = FindShapeByKey(key)) {
                given.shape = shape->shape;
            } else {
                refuse() << "tvar dilatanu musí být „u“, „l“ nebo „z“, ne „" << EscapeText(operand->text) << "“\n";
                return std::nullopt;
            }
            continue;
        }
        const GivenOption &option = std::get<GivenOption>(argument);
        const OptionEntry &entry = *option.option;
        switch (entry.kind) {
        case OptionKind::Help: given.help = true; break;
        case OptionKind::Version: given.version = true; break;
        case OptionKind::Flag:
            if (!given.seen.insert(&entry).second) {
                refuse() << entry.name << " nelze opakovat\n";
                return std::nullopt;
            }
            given.values.*entry.flag = true;
            break;
        case OptionKind::Mode:
            if (given.modeOption) {
                refuse() << entry.refusal << '\n';
                return std::nullopt;
            }
            if (!entry.placeholder.empty() && !option.value) {
                MissingValue(option, refuse);
                return std::nullopt;
            }
            given.modeOption = &entry;
            given.modeArgument = option.value.value_or(std::string());
            break;
        case OptionKind::Value:
            if (given.Has(entry)) {
                refuse() << entry.name << " nelze opakovat\n";
                return std::nullopt;
            }
            if (!option.value) {
                MissingValue(option, refuse);
                return std::nullopt;
            }
            if (entry.writesFile && *option.value == "-") {
                refuse() << entry.name
                         << " potřebuje jméno souboru; „-“ nelze, standardní výstup nese řádky výsledků\n";
                return std::nullopt;
            }
            if (!entry.suffixes.empty() && !EndsWithOneOf(*option.value, entry.suffixes)) {
                refuse() << entry.name << " zapisuje " << entry.format << ", jméno souboru „"
                         << EscapeText(*option.value) << "“ proto musí mít příponu " << SuffixList(entry.suffixes)
                         << '\n';
                return std::nullopt;
            }
            given.seen.insert(&entry);
            if (entry.value)
                given.values.*entry.value = *option.value;
            else
                given.values.project.*entry.line = *option.value;
            break;
        case OptionKind::Values:
            if (!option.value) {
                MissingValue(option, refuse);
                return std::nullopt;
            }
            given.seen.insert(&entry);
            (given.values.*entry.values).push_back(*option.value);
            break;
        case OptionKind::EndOfOptions: break;
        }
    }
    return given;
}

// Whether the files suit the option's rule; refuses them where they do not.
bool FilesSuit(const OptionEntry &option, const std::vector<std::string> &files, Refusal &refuse)
{
    switch (option.files) {
    case FileRule::Any: return true;
    case FileRule::One:
        if (files.size() == 1)
            return true;
        refuse() << option.name << " bere právě jeden soubor\n";
        return false;
    case FileRule::OneNamed:
        if (files.size() == 1 && files.front() != "-")
            return true;
        refuse() << option.name << " bere právě jeden soubor (ne standardní vstup)\n";
        return false;
    }
    return true;
}

// NAME[=FROM:TO:STEP] of --solve or --sweep.
std::optional<GridQuestion> ReadQuestion(Shape shape, const std::string &argument, Refusal &refuse)
{
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    GridQuestion question{FindFieldByKey(shape, name), std::nullopt};
    if (!question.field) {
        refuse() << "„" << EscapeText(name) << "“ není vstup tohoto dilatanu (vstupy: " << InputKeyList(shape) << ")\n";
        return std::nullopt;
    }
    if (equals != std::string::npos) {
        const std::string_view text = std::string_view(argument).substr(equals + 1);
        design::GridOrError grid = design::ParseGrid(text);
        if (const auto *error = std::get_if<design::GridError>(&grid)) {
            refuse() << design::GridRefusal(EscapeText(text), *error) << '\n';
            return std::nullopt;
        }
        question.grid = std::move(std::get<design::Grid>(grid));
    }
    return question;
}

std::optional<design::MinimumReserve> ReadReserve(const std::string &text, Refusal &refuse)
{
    std::variant<design::MinimumReserve, design::ReserveError> reserve = design::ReadReserve(text);
    if (const auto *refusal = std::get_if<design::ReserveError>(&reserve)) {
        refuse() << design::ReserveRefusal(EscapeText(text), *refusal) << '\n';
        return std::nullopt;
    }
    return std::get<design::MinimumReserve>(reserve);
}

// An output that is an input file or the other output would destroy what the
// run reads or writes: refused before anything is read or written.
bool OutputsApart(const Given &given, Refusal &refuse)
{
    std::vector<std::pair<std::string_view, std::string>> outputs;
    for (const OptionEntry &option : Options())
        if (option.writesFile)
            if (const std::optional<std::string> &name = given.values.*option.value)
                outputs.emplace_back(option.name, *name);
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        const auto &[option, name] = outputs[o];
        const std::filesystem::path path = PathFromArgument(name);
        if (IsStandardOutput(path)) {
            refuse() << option << " „" << EscapeText(name) << "“ je týž soubor jako standardní výstup\n";
            return false;
        }
        for (const std::string &file : given.files) {
            if (file != "-" && files::SameFile(path, PathFromArgument(file))) {
                refuse() << option << " „" << EscapeText(name) << "“ je týž soubor jako vstupní soubor „"
                         << EscapeText(file) << "“\n";
                return false;
            }
        }
        for (std::size_t other = o + 1; other < outputs.size(); ++other) {
            if (files::SameFile(path, PathFromArgument(outputs[other].second))) {
                refuse() << option << " a " << outputs[other].first << " míří do téhož souboru „" << EscapeText(name)
                         << "“\n";
                return false;
            }
        }
    }
    return true;
}

// MATERIAL[:MAKER] of --material, by the keys of the checker's catalogue.
std::optional<MaterialChoice> ReadMaterial(const catalogue::Catalogue &known, const std::string &argument,
                                           Refusal &refuse)
{
    const std::size_t colon = argument.find(':');
    const std::string key = argument.substr(0, colon);
    MaterialChoice choice{known.FindMaterial(key), nullptr};
    if (!choice.material) {
        std::string keys;
        for (const catalogue::Material &m : known.Materials())
            keys.append(keys.empty() ? "" : ", ").append(m.key);
        refuse() << "materiál „" << EscapeText(key) << "“ není v katalogu (materiály: " << keys << ")\n";
        return std::nullopt;
    }
    if (colon == std::string::npos) {
        choice.arm = known.FindArmConstant(key);
        return choice;
    }
    const std::string maker = argument.substr(colon + 1);
    choice.arm = known.FindArmConstant(key, maker);
    if (!choice.arm) {
        std::string makers;
        for (const catalogue::ArmConstant *arm : known.ArmConstantsOf(key))
            makers.append(makers.empty() ? "" : ", ").append(arm->maker);
        refuse() << "výrobce „" << EscapeText(maker) << "“ neuvádí pravidlo ramene pro materiál „" << key
                 << "“ (výrobci: " << (makers.empty() ? "žádný" : makers) << ")\n";
        return std::nullopt;
    }
    return choice;
}

} // namespace

std::shared_ptr<const catalogue::Catalogue> LoadCheckerCatalogue(const std::vector<std::string> &userFiles,
                                                                 std::ostream &err)
{
    // The shipped catalogue is part of the program; a row of it refused is a
    // fault of the build, which the tests catch, not of the user's run.
    auto known = std::make_shared<catalogue::Catalogue>();
    std::vector<catalogue::Error> shippedErrors;
    known->Add(files::ShippedCatalogueText(), std::string(files::kShippedCatalogueName), catalogue::Origin::Shipped,
               shippedErrors);
    bool unreadable = false;
    for (const std::string &file : userFiles) {
        std::vector<catalogue::Error> errors;
        files::AddCatalogueFile(*known, PathFromArgument(file), catalogue::Origin::User, errors);
        for (catalogue::Error &error : errors) {
            // The file as the user named it, escaped as every name is.
            error.at.file = EscapeText(file);
            err << "dilatany-check: katalog " << views::ErrorText(error) << '\n';
            // Line 0: the file itself could not be read. Its rows would be
            // missing from every answer without a word on the line, so the
            // run does not go on; a refused row is named and left out, as
            // the windows leave it out.
            unreadable = unreadable || error.at.line == 0;
        }
    }
    if (unreadable)
        return nullptr;
    return known;
}

std::optional<Command> MakeCommand(const RawArguments &arguments, std::ostream &err)
{
    Refusal refuse(err);
    if (!AloneIfAnswering(arguments, refuse))
        return std::nullopt;
    const std::optional<Given> given = Gather(arguments, refuse);
    if (!given)
        return std::nullopt;
    if (given->help)
        return HelpCommand{};
    if (given->version)
        return VersionCommand{};
    if (given->mode() == Mode::Catalogue) {
        const bool alone = !given->shape && given->files.empty() &&
                           std::all_of(given->seen.begin(), given->seen.end(), [](const OptionEntry *option) {
                               return option->name == "--json" || option->values == &OptionValues::catalogueFiles;
                           });
        if (!alone) {
            refuse() << given->modeOption->refusal << '\n';
            return std::nullopt;
        }
        std::shared_ptr<const catalogue::Catalogue> known = LoadCheckerCatalogue(given->values.catalogueFiles, err);
        if (!known)
            return std::nullopt;
        return CatalogueCommand{given->values.json, std::move(known)};
    }
    if (!given->shape && !given->project) {
        refuse() << "chybí tvar dilatanu (u, l nebo z)\n";
        return std::nullopt;
    }
    if (given->files.empty()) {
        refuse() << (given->project ? "chybí soubor projektu\n" : "chybí vstupní soubor\n");
        return std::nullopt;
    }
    if (given->project && given->modeOption) {
        refuse() << "project nelze spojit s " << given->modeOption->name << '\n';
        return std::nullopt;
    }
    const Mode mode = given->mode();
    // Each option in its modes, with the files it allows, in the table's order.
    for (const OptionEntry &option : Options()) {
        if ((option.kind != OptionKind::Flag && option.kind != OptionKind::Value &&
             option.kind != OptionKind::Values) ||
            !given->Has(option))
            continue;
        if (mode == Mode::Project && !Has(option.modes, mode)) {
            refuse() << option.name << " nelze spojit s project\n";
            return std::nullopt;
        }
        if (!Has(option.modes, mode) || (option.needs && !(given->values.*option.needs))) {
            refuse() << option.refusal << '\n';
            return std::nullopt;
        }
        if (!FilesSuit(option, given->files, refuse))
            return std::nullopt;
    }

    std::optional<Criterion> asked;
    if (const std::optional<std::string> &key = given->values.criterion) {
        asked = CriterionFromKey(*key);
        if (!asked) {
            refuse() << "kritérium „" << EscapeText(*key) << "“ musí být method, beam nebo stricter\n";
            return std::nullopt;
        }
    }
    const Criterion criterion = asked.value_or(kDefaultCriterion);

    std::optional<Command> command;
    const OptionValues &values = given->values;
    // The catalogue a check or a project names its materials by: read only
    // where one is asked for, so that a run without materials reads no file.
    std::shared_ptr<const catalogue::Catalogue> known;
    if (mode == Mode::Check || mode == Mode::Project) {
        known = LoadCheckerCatalogue(values.catalogueFiles, err);
        if (!known)
            return std::nullopt;
    }
    std::optional<ReportRequest> report;
    if (values.report)
        report = ReportRequest{*values.report, values.project};
    if (mode == Mode::Project) {
        if (given->files.size() != 1 || given->files.front() == "-") {
            refuse() << "project bere právě jeden soubor projektu (ne standardní vstup)\n";
            return std::nullopt;
        }
        command = ProjectCommand{asked,        values.json,   values.strict,   given->files.front(),
                                 values.loads, values.report, std::move(known)};
    } else if (mode == Mode::Check) {
        std::optional<MaterialChoice> material;
        if (values.material) {
            material = ReadMaterial(*known, *values.material, refuse);
            if (!material)
                return std::nullopt;
        }
        command = CheckCommand{*given->shape, criterion, values.json,      values.strict,
                               given->files,  report,    std::move(known), material};
    } else if (mode == Mode::Trace) {
        command = TraceCommand{*given->shape, criterion, values.strict, given->files};
    } else {
        const Shape shape = *given->shape;
        std::optional<GridQuestion> question = ReadQuestion(shape, given->modeArgument, refuse);
        if (!question)
            return std::nullopt;
        if (mode == Mode::Solve) {
            std::optional<design::MinimumReserve> reserve;
            if (const std::optional<std::string> &text = values.reserve) {
                reserve = ReadReserve(*text, refuse);
                if (!reserve)
                    return std::nullopt;
            }
            command = SolveCommand{shape, criterion, values.json, std::move(*question), reserve, given->files};
        } else {
            if (!FilesSuit(*given->modeOption, given->files, refuse))
                return std::nullopt;
            command = SweepCommand{shape,       criterion, values.json, std::move(*question), given->files.front(),
                                   values.plot, report};
        }
    }
    if (!OutputsApart(*given, refuse))
        return std::nullopt;
    return command;
}

} // namespace dilatany::cli
