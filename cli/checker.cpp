#include "cli/checker.h"

#include "cli/help.h"
#include "cli/json.h"
#include "cli/output.h"
#include "views/quantity_texts.h"
#include "views/report.h"
#include "views/trace_text.h"
#include "views/sha256.h"
#include "views/svg_chart.h"
#include "cli/system.h"
#include "core/beam_check.h"
#include "core/beam_text.h"
#include "core/check_record.h"
#include "core/design.h"
#include "core/evaluate.h"
#include "core/get_number.h"
#include "core/messages.h"
#include "files/input_file.h"
#include "files/output_file.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <exception>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <utility>
#include <variant>
#include <vector>

namespace dilatany::cli {
namespace {

using views::BeamRow;
using views::BeamRows;
using views::JsonValue;
using views::QuantityText;
using views::ReportData;
using views::ReportHtml;
using views::SevenDigits;
using views::Sha256Hex;
using views::SweepChartSvg;
using views::TextOf;

constexpr std::string_view kCannotReadStandardInput = "Soubor „%1“ nelze přečíst.";

enum class Task { Check, Trace, Solve, Sweep };

struct Settings {
    Shape shape = Shape::ULoop;
    Task mode = Task::Check;
    bool json = false;
    bool help = false;
    bool strict = false;                   // a failing beam check fails the file
    std::string gridArgument;                  // --solve or --sweep: NAME=FROM:TO:STEP or NAME
    const InputField *field = nullptr;     // NAME
    std::optional<design::Grid> grid;      // nothing: the default grid of each file
    std::optional<std::string> reserveText;
    std::optional<double> reserve;
    std::optional<std::string> plot;
    std::optional<std::string> report;
    std::vector<std::string> files;
};

// Checks the options that need the shape: NAME, the grid, the reserve.
bool ResolveDesignOptions(Settings &options, std::ostream &err)
{
    if (options.reserveText && options.mode != Task::Solve) {
        err << "dilatany-check: --reserve patří k --solve\n";
        return false;
    }
    if (options.plot && options.mode != Task::Sweep) {
        err << "dilatany-check: --plot patří k --sweep\n";
        return false;
    }
    if (options.report) {
        if (options.mode == Task::Solve || options.mode == Task::Trace) {
            err << "dilatany-check: --report nelze spojit s --solve ani --trace\n";
            return false;
        }
        if (options.files.size() != 1 || options.files.front() == "-") {
            err << "dilatany-check: --report bere právě jeden soubor (ne standardní vstup)\n";
            return false;
        }
    }
    if (options.mode == Task::Trace && options.json) {
        err << "dilatany-check: --trace je výpis pro čtení; veličiny v JSON dává samo --json\n";
        return false;
    }
    if (options.strict && options.mode != Task::Check && options.mode != Task::Trace) {
        err << "dilatany-check: --strict patří ke kontrole souborů a k --trace\n";
        return false;
    }
    if (options.mode == Task::Check || options.mode == Task::Trace)
        return true;
    const std::size_t equals = options.gridArgument.find('=');
    const std::string name = options.gridArgument.substr(0, equals);
    options.field = FindFieldByKey(options.shape, name);
    if (!options.field) {
        err << "dilatany-check: „" << EscapeText(name) << "“ není vstup tohoto dilatanu (vstupy: "
            << InputKeyList(options.shape) << ")\n";
        return false;
    }
    if (equals != std::string::npos) {
        const design::GridOrError grid = design::ParseGrid(std::string_view(options.gridArgument).substr(equals + 1));
        if (const auto *error = std::get_if<design::GridError>(&grid)) {
            err << "dilatany-check: mřížka „" << EscapeText(options.gridArgument.substr(equals + 1))
                << "“: " << design::GridErrorText(*error) << "\n";
            return false;
        }
        options.grid = std::get<design::Grid>(grid);
    }
    if (options.reserveText) {
        double reserve = 0;
        const std::string &text = *options.reserveText;
        const std::variant<design::Decimal, design::DecimalError> decimal = design::ReadDecimal(text);
        if (const auto *error = std::get_if<design::DecimalError>(&decimal)) {
            err << "dilatany-check: rezerva „" << EscapeText(text) << "“ "
                << (*error == design::DecimalError::TooManyDigits ? "má více než 17 platných číslic"
                                                                  : "není desetinné číslo")
                << "\n";
            return false;
        }
        const auto res = std::from_chars(text.data(), text.data() + text.size(), reserve);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
            err << "dilatany-check: rezerva „" << EscapeText(text) << "“ není desetinné číslo\n";
            return false;
        }
        options.reserve = reserve;
        options.reserveText = design::DecimalText(std::get<design::Decimal>(decimal));
    }
    if (options.mode == Task::Sweep && options.files.size() != 1) {
        err << "dilatany-check: --sweep bere právě jeden soubor\n";
        return false;
    }
    return true;
}

// An output that is an input file or the other output would destroy what the
// run reads or writes: refused before anything is read or written.
bool OutputsApart(const Settings &options, std::ostream &err)
{
    struct Output {
        std::string_view option;
        const std::optional<std::string> &name;
    };
    const Output outputs[] = {{"--plot", options.plot}, {"--report", options.report}};
    for (std::size_t o = 0; o < std::size(outputs); ++o) {
        if (!outputs[o].name)
            continue;
        const std::string &name = *outputs[o].name;
        const std::filesystem::path path = PathFromArgument(name);
        for (const std::string &file : options.files) {
            if (file != "-" && files::SameFile(path, PathFromArgument(file))) {
                err << "dilatany-check: " << outputs[o].option << " „" << EscapeText(name)
                    << "“ je týž soubor jako vstupní soubor „" << EscapeText(file) << "“\n";
                return false;
            }
        }
        for (std::size_t other = o + 1; other < std::size(outputs); ++other) {
            if (outputs[other].name && files::SameFile(path, PathFromArgument(*outputs[other].name))) {
                err << "dilatany-check: " << outputs[o].option << " a " << outputs[other].option << " míří do téhož souboru „"
                    << EscapeText(name) << "“\n";
                return false;
            }
        }
    }
    return true;
}

std::optional<Settings> ParseArgs(std::span<const std::string> args, std::ostream &err)
{
    Settings options;
    bool shapeSeen = false;
    bool optionsEnded = false;
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string &arg = args[a];
        // An option with a value: the value is the next argument.
        auto value = [&](std::optional<std::string> &into) {
            if (a + 1 >= args.size()) {
                err << "dilatany-check: u přepínače „" << arg << "“ chybí hodnota\n";
                return false;
            }
            into = args[++a];
            return true;
        };
        // An option that takes a value is given at most once.
        auto once = [&](const std::optional<std::string> &into) {
            if (into) {
                err << "dilatany-check: " << arg << " nelze opakovat\n";
                return false;
            }
            return true;
        };
        auto mode = [&](Task m) {
            std::optional<std::string> argument;
            if (options.mode != Task::Check) {
                err << "dilatany-check: --solve, --sweep a --trace nelze spojit ani opakovat\n";
                return false;
            }
            if (!value(argument))
                return false;
            options.mode = m;
            options.gridArgument = *argument;
            return true;
        };
        if (!optionsEnded && arg == "--help") {
            options.help = true;
        } else if (!optionsEnded && arg == "--json") {
            options.json = true;
        } else if (!optionsEnded && arg == "--strict") {
            options.strict = true;
        } else if (!optionsEnded && arg == "--trace") {
            if (options.mode != Task::Check) {
                err << "dilatany-check: --trace nelze spojit s --solve ani --sweep\n";
                return std::nullopt;
            }
            options.mode = Task::Trace;
        } else if (!optionsEnded && arg == "--solve") {
            if (!mode(Task::Solve))
                return std::nullopt;
        } else if (!optionsEnded && arg == "--sweep") {
            if (!mode(Task::Sweep))
                return std::nullopt;
        } else if (!optionsEnded && arg == "--reserve") {
            if (!once(options.reserveText) || !value(options.reserveText))
                return std::nullopt;
        } else if (!optionsEnded && (arg == "--report" || arg == "--plot")) {
            std::optional<std::string> &into = arg == "--report" ? options.report : options.plot;
            if (!once(into) || !value(into))
                return std::nullopt;
            if (*into == "-") {
                err << "dilatany-check: " << arg
                    << " potřebuje jméno souboru; „-“ nelze, standardní výstup nese řádky výsledků\n";
                return std::nullopt;
            }
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg != "-") {
            err << "dilatany-check: neznámý přepínač „" << EscapeText(arg) << "“\n";
            return std::nullopt;
        } else if (!shapeSeen) {
            shapeSeen = true;
            if (arg == "u" || arg == "U")
                options.shape = Shape::ULoop;
            else if (arg == "l" || arg == "L")
                options.shape = Shape::LBend;
            else {
                err << "dilatany-check: tvar dilatanu musí být „u“ nebo „l“, ne „" << EscapeText(arg) << "“\n";
                return std::nullopt;
            }
        } else {
            options.files.push_back(arg);
        }
    }
    if (options.help)
        return options;
    if (!shapeSeen) {
        err << "dilatany-check: chybí tvar dilatanu (u nebo l)\n";
        return std::nullopt;
    }
    if (options.files.empty()) {
        err << "dilatany-check: chybí vstupní soubor\n";
        return std::nullopt;
    }
    if (!ResolveDesignOptions(options, err))
        return std::nullopt;
    if (!OutputsApart(options, err))
        return std::nullopt;
    return options;
}

std::variant<std::string, files::FileError> ReadStandardInput(std::istream &in)
{
    std::string bytes;
    // A read error (standard input is a folder, or closed) is reported by
    // the stream buffer as an exception or as badbit, depending on the library.
    bool failed = false;
    try {
        std::istreambuf_iterator<char> it(in), end;
        // Read one byte past the limit, so an oversized input is refused, not cut.
        for (; it != end && bytes.size() <= files::kMaxFileSize; ++it)
            bytes.push_back(*it);
        failed = in.bad();
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed) {
        in.clear(std::ios::badbit);
        return files::FileError{files::FileError::Kind::CannotOpen, FillMessage(kCannotReadStandardInput, {"-"})};
    }
    return bytes;
}

// One input file as read, once: its bytes (what the sheet hashes) and the set
// they hold, or why it was refused.
struct InputRead {
    std::string bytes;
    files::ReadResult set;
};

InputRead ReadOne(const Settings &options, const std::string &file, std::istream &in)
{
    std::variant<std::string, files::FileError> bytes =
        file == "-" ? ReadStandardInput(in) : files::ReadInputBytes(PathFromArgument(file), file);
    if (auto *refused = std::get_if<files::FileError>(&bytes))
        return {{}, std::move(*refused)};
    InputRead read{std::move(std::get<std::string>(bytes)), InputTexts{}};
    read.set = files::ParseInputData(read.bytes, options.shape, file);
    return read;
}

// The error line of a file; returns its exit status.
int ErrorLine(const Settings &options, const std::string &file, const std::string &message, std::ostream &out)
{
    if (options.json)
        out << '{' << JsonFileMember(file) << ",\"status\":\"error\",\"message\":" << JsonString(message) << "}\n";
    else
        out << EscapeText(file) << "\terror\t" << EscapeText(message) << '\n';
    return kError;
}

// A JSON object of traced values.
std::string JsonObject(const std::vector<TraceValue> &values)
{
    std::string json = "{";
    for (const TraceValue &value : values) {
        if (json.size() > 1)
            json += ',';
        json += '"';
        json += value.key;
        json += "\":" + JsonValue(value);
    }
    return json + '}';
}

// ,"inputs":{…},"quantities":{…}[,"forces":{…}] of a check that ran.
std::string TraceMembers(const CheckRecord &record)
{
    std::string json = ",\"inputs\":" + JsonObject(record.inputsUsed) + ",\"quantities\":" + JsonObject(record.quantities);
    if (!record.loads.empty())
        json += ",\"forces\":" + JsonObject(record.loads);
    return json;
}

// ,"beam":{…} of a check that ran, where the beam check has something to say.
std::string BeamMember(const std::optional<BeamOutcome> &beam)
{
    if (!beam)
        return {};
    if (const auto *fault = std::get_if<BeamFault>(&*beam))
        return ",\"beam\":{\"status\":\"fault\",\"fault\":\"" + std::string(FaultName(fault->kind)) +
               "\",\"faultAt\":\"" + std::string(fault->at) + "\"}";
    const BeamResult &result = std::get<BeamResult>(*beam);
    std::string json = ",\"beam\":{\"status\":\"";
    json += result.fails ? "fail" : "pass";
    json += '"';
    for (const BeamRow &row : BeamRows(result))
        json += ",\"" + std::string(row.key) + "\":" + JsonValue({row.key, row.value, true});
    return json + ",\"verdict\":" + JsonString(result.fails ? kVerdictFail : kVerdictPass) + '}';
}

// The warning of a file whose method passes where beam theory fails, and the
// file's status under --strict.
int WeighBeam(const Settings &options, const std::string &file, const Evaluation &evaluation,
              const std::optional<BeamOutcome> &beam, int status, std::ostream &err)
{
    const auto *result = std::get_if<CheckResult>(&evaluation);
    if (!result || !beam)
        return status;
    const BeamStanding standing = Standing(*result, *beam);
    if (standing == BeamStanding::OnlyBeamFails)
        err << "dilatany-check: " << EscapeText(file) << ": " << BeamSentence(*result, *beam) << '\n';
    if (options.strict && (standing == BeamStanding::OnlyBeamFails || standing == BeamStanding::BeamFaulted))
        return std::max(status, kSomeFailed);
    return status;
}

// One line of output per file; returns the file's exit status.
int CheckOne(const Settings &options, const std::string &file, const files::ReadResult &read, std::ostream &out,
             std::ostream &err)
{
    auto error = [&](const std::string &message) { return ErrorLine(options, file, message, out); };

    if (const auto *refused = std::get_if<files::FileError>(&read))
        return error(refused->message);

    const CheckRecord record = ComputeCheck(std::get<InputTexts>(read));
    const Evaluation &evaluation = record.evaluation;
    if (const auto *unreadable = std::get_if<UnreadableInputs>(&evaluation))
        return error(NotNumbersMessage(*unreadable));
    const std::optional<BeamOutcome> &beam = record.beam;

    if (const auto *fault = std::get_if<FpFault>(&evaluation)) {
        if (options.json)
            out << '{' << JsonFileMember(file) << ",\"status\":\"fault\",\"fault\":\"" << FaultName(*fault)
                << "\",\"message\":" << JsonString(FaultMessage(*fault)) << ",\"faultAt\":\"" << record.faultAt
                << '"' << TraceMembers(record) << BeamMember(beam) << "}\n";
        else
            out << EscapeText(file) << "\tfault\t" << FaultName(*fault) << '\n';
        return kSomeFailed;
    }

    const CheckResult &result = std::get<CheckResult>(evaluation);
    const ResultTexts texts = FormatResult(result);
    if (options.json) {
        out << '{' << JsonFileMember(file) << ",\"status\":\"" << (result.fails() ? "fail" : "pass")
            << "\",\"allowable\":" << JsonNumber(result.allowable) << ",\"stress\":" << JsonNumber(result.stress)
            << ",\"reserve\":" << JsonNumber(result.reserve) << ",\"allowableText\":" << JsonString(texts.allowable)
            << ",\"stressText\":" << JsonString(texts.stress) << ",\"reserveText\":" << JsonString(texts.reserve)
            << ",\"verdict\":" << JsonString(texts.verdict) << TraceMembers(record)
            << BeamMember(beam) << "}\n";
    } else {
        out << EscapeText(file) << '\t' << texts.allowable << '\t' << texts.stress << '\t' << texts.reserve << '\t'
            << texts.verdict << '\n';
    }
    return WeighBeam(options, file, evaluation, beam, result.fails() ? kSomeFailed : kAllPassed, err);
}

// The calculation of one file as a person reads it; returns the exit status.
int TraceOne(const Settings &options, const std::string &file, const files::ReadResult &read, std::ostream &out,
             std::ostream &err)
{
    out << "Soubor " << EscapeText(file) << " ("
        << (options.shape == Shape::ULoop ? "U-dilatan" : "L-dilatan") << ")\n";
    if (const auto *refused = std::get_if<files::FileError>(&read)) {
        out << "  Chyba: " << EscapeText(refused->message) << "\n\n";
        return kError;
    }
    const CheckRecord record = ComputeCheck(std::get<InputTexts>(read));
    out << views::TraceText(record, views::TextsFrom::File);
    if (!record.ran())
        return kError;
    if (std::holds_alternative<FpFault>(record.evaluation))
        return kSomeFailed;
    const bool fails = std::get<CheckResult>(record.evaluation).fails();
    return WeighBeam(options, file, record.evaluation, record.beam, fails ? kSomeFailed : kAllPassed, err);
}

std::string Now()
{
    const std::time_t now = std::time(nullptr);
    char buf[64] = "";
    if (const std::tm *local = std::localtime(&now))
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", local);
    return buf;
}

// Writes the calculation sheet of the file from the bytes it was read from;
// the check line or the sweep has already been printed. Returns an error
// status or kAllPassed.
int WriteReport(const Settings &options, const std::string &file, const InputRead &read,
                const std::optional<std::string> &chartSvg, std::ostream &err)
{
    if (const auto *refused = std::get_if<files::FileError>(&read.set)) {
        err << "dilatany-check: protokol nelze sestavit: " << EscapeText(refused->message) << '\n';
        return kError;
    }
    ReportData data;
    data.fileName = file;
    data.sha256 = Sha256Hex(read.bytes);
    data.when = Now();
    data.record = ComputeCheck(std::get<InputTexts>(read.set));
    data.chartSvg = chartSvg;
    if (const std::optional<std::string> reason = files::SaveOutputFile(PathFromArgument(*options.report), ReportHtml(data))) {
        err << "dilatany-check: protokol nelze zapsat do „" << EscapeText(*options.report) << "“: " << *reason << '\n';
        return kError;
    }
    return kAllPassed;
}

constexpr std::string_view kNoDefaultGrid = "Výchozí mřížku pro %1 nelze určit: „%2“ není číslo.";

// The grid of a design command for one file: the one given, or the default
// around the file's value. Writes the error line where there is none.
std::optional<design::Grid> GridFor(const Settings &options, const std::string &file, const InputTexts &texts,
                                    std::ostream &out)
{
    if (options.grid)
        return options.grid;
    const std::string &text = texts[options.field->index];
    if (std::optional<design::Grid> grid = design::DefaultGrid(*options.field, text))
        return grid;
    ErrorLine(options, file, FillMessage(kNoDefaultGrid, {QuantityKey(options.field->quantity), text}), out);
    return std::nullopt;
}

// Inputs other than NAME that are not numbers make every grid value fail the
// same way: that is an error of the file, not an answer.
std::optional<std::string> OtherInputsUnreadable(const Settings &options, const InputTexts &texts,
                                                 const design::Grid &grid)
{
    InputTexts probe = texts;
    probe[options.field->index] = grid.Text(0);
    const Evaluation evaluation = Evaluate(probe);
    const auto *unreadable = std::get_if<UnreadableInputs>(&evaluation);
    if (!unreadable)
        return std::nullopt;
    UnreadableInputs others;
    for (const InputField *field : unreadable->fields)
        if (field != options.field)
            others.fields.push_back(field);
    if (others.fields.empty())
        return std::nullopt;
    return NotNumbersMessage(others);
}

// A file read for a design command, with its grid.
struct GridRun {
    InputTexts texts;
    design::Grid grid;
};

// Reads the file of a design command and finds its grid; where either is
// refused, writes the error line and gives the exit status instead.
std::variant<GridRun, int> PrepareGridRun(const Settings &options, const std::string &file, const files::ReadResult &read,
                                          std::ostream &out)
{
    if (const auto *refused = std::get_if<files::FileError>(&read))
        return ErrorLine(options, file, refused->message, out);
    const InputTexts &texts = std::get<InputTexts>(read);
    std::optional<design::Grid> grid = GridFor(options, file, texts, out);
    if (!grid)
        return kError;
    if (const std::optional<std::string> message = OtherInputsUnreadable(options, texts, *grid))
        return ErrorLine(options, file, *message, out);
    return GridRun{texts, std::move(*grid)};
}

int SolveOne(const Settings &options, const std::string &file, const files::ReadResult &read, std::ostream &out)
{
    std::variant<GridRun, int> prepared = PrepareGridRun(options, file, read, out);
    if (const int *status = std::get_if<int>(&prepared))
        return *status;
    const InputTexts &texts = std::get<GridRun>(prepared).texts;
    const design::Grid *grid = &std::get<GridRun>(prepared).grid;

    const std::vector<design::PassingRun> runs = design::PassingRuns(texts, *options.field, *grid, options.reserve);
    const std::string_view name = QuantityKey(options.field->quantity);
    if (options.json) {
        out << '{' << JsonFileMember(file) << ",\"solve\":\"" << name << "\",\"unit\":"
            << JsonString(options.field->unit) << ",\"from\":\"" << DecimalText(grid->from()) << "\",\"to\":\""
            << DecimalText(grid->to()) << "\",\"step\":\"" << DecimalText(grid->step()) << "\",\"reserve\":"
            << (options.reserveText ? *options.reserveText : std::string("null")) << ",\"passing\":[";
        for (std::size_t r = 0; r < runs.size(); ++r)
            out << (r ? "," : "") << "[\"" << grid->Text(runs[r].first) << "\",\"" << grid->Text(runs[r].last)
                << "\"]";
        out << "],\"current\":" << JsonString(texts[options.field->index]) << ",\"currentPasses\":"
            << (design::Passes(Evaluate(texts), options.reserve) ? "true" : "false") << "}\n";
    } else {
        out << EscapeText(file) << '\t' << name << '\t';
        if (runs.empty())
            out << '-';
        for (std::size_t r = 0; r < runs.size(); ++r)
            out << (r ? "," : "") << grid->Text(runs[r].first) << ".." << grid->Text(runs[r].last);
        out << '\n';
    }
    return runs.empty() ? kSomeFailed : kAllPassed;
}

int SweepFile(const Settings &options, const std::string &file, const InputRead &read, std::ostream &out,
              std::ostream &err)
{
    std::variant<GridRun, int> prepared = PrepareGridRun(options, file, read.set, out);
    if (const int *status = std::get_if<int>(&prepared))
        return *status;
    const InputTexts &texts = std::get<GridRun>(prepared).texts;
    const design::Grid *grid = &std::get<GridRun>(prepared).grid;

    chart::SweepChart chart(*grid, options.field);
    bool anyPasses = false;
    // Once standard output has failed nobody reads the lines: stop computing.
    design::Sweep(texts, *options.field, *grid, [&](std::size_t, const std::string &text, const Evaluation &e) {
        const bool passes = design::Passes(e, std::nullopt);
        anyPasses = anyPasses || passes;
        chart.Add(e, passes);
        if (const auto *result = std::get_if<CheckResult>(&e)) {
            const ResultTexts t = FormatResult(*result);
            if (options.json)
                out << "{\"value\":\"" << text << "\",\"status\":\"" << (result->fails() ? "fail" : "pass")
                    << "\",\"allowable\":" << JsonNumber(result->allowable)
                    << ",\"stress\":" << JsonNumber(result->stress) << ",\"reserve\":" << JsonNumber(result->reserve)
                    << ",\"verdict\":" << JsonString(t.verdict) << "}\n";
            else
                out << text << '\t' << t.allowable << '\t' << t.stress << '\t' << t.reserve << '\t' << t.verdict << '\n';
        } else if (const auto *fault = std::get_if<FpFault>(&e)) {
            if (options.json)
                out << "{\"value\":\"" << text << "\",\"status\":\"fault\",\"fault\":\"" << FaultName(*fault)
                    << "\"}\n";
            else
                out << text << "\tfault\t" << FaultName(*fault) << '\n';
        } else {
            const std::string message = NotNumbersMessage(std::get<UnreadableInputs>(e));
            if (options.json)
                out << "{\"value\":\"" << text << "\",\"status\":\"error\",\"message\":" << JsonString(message)
                    << "}\n";
            else
                out << text << "\terror\t" << EscapeText(message) << '\n';
        }
        return static_cast<bool>(out);
    });
    // A chart or sheet of lines that never reached the reader would look
    // whole and be cut short: nothing is written once the output failed.
    if (!out.flush())
        return kOutputError;
    chart.current = ParseNumber(texts[options.field->index]);
    const std::string chartSvg = SweepChartSvg(chart);
    if (options.plot) {
        if (const std::optional<std::string> reason = files::SaveOutputFile(PathFromArgument(*options.plot), chartSvg)) {
            err << "dilatany-check: graf nelze zapsat do „" << EscapeText(*options.plot) << "“: " << *reason << '\n';
            return kError;
        }
    }
    if (options.report)
        if (const int status = WriteReport(options, file, read, chartSvg, err); status != kAllPassed)
            return status;
    return anyPasses ? kAllPassed : kSomeFailed;
}

} // namespace

int RunChecker(std::span<const std::string> args, std::istream &in, std::ostream &out, std::ostream &err)
{
    const std::optional<Settings> options = ParseArgs(args, err);
    if (!options) {
        err << UsageText();
        return kError;
    }
    if (options->help) {
        out << UsageText();
        return kAllPassed;
    }
    if (options->mode == Task::Sweep) {
        const std::string &file = options->files.front();
        const int status = SweepFile(*options, file, ReadOne(*options, file, in), out, err);
        return out ? status : kOutputError;
    }
    int status = kAllPassed;
    for (const std::string &file : options->files) {
        const InputRead read = ReadOne(*options, file, in);
        int one = kAllPassed;
        if (options->mode == Task::Solve)
            one = SolveOne(*options, file, read.set, out);
        else if (options->mode == Task::Trace)
            one = TraceOne(*options, file, read.set, out, err);
        else
            one = CheckOne(*options, file, read.set, out, err);
        if (options->report) {
            // The sheet is written only once its line has reached the reader.
            if (!out.flush())
                return kOutputError;
            one = std::max(one, WriteReport(*options, file, read, std::nullopt, err));
        }
        status = std::max(status, one);
        // Nothing more can reach the reader; main says why.
        if (!out)
            return kOutputError;
    }
    return status;
}

} // namespace dilatany::cli
