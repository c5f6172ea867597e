#include "cli/checker.h"

#include "cli/help.h"
#include "cli/output.h"
#include "cli/printer.h"
#include "views/quantity_texts.h"
#include "views/report.h"
#include "views/trace_text.h"
#include "views/sha256.h"
#include "views/svg_chart.h"
#include "cli/system.h"
#include "core/beam_check.h"
#include "core/beam_text.h"
#include "core/chart_layout.h"
#include "core/check_record.h"
#include "core/design.h"
#include "core/design_record.h"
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

using views::ReportData;
using views::ReportHtml;
using views::Sha256Hex;
using views::SweepChartSvg;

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
    std::optional<design::MinimumReserve> minimumReserve;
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
        options.minimumReserve = design::MinimumReserve{std::get<design::Decimal>(decimal), reserve};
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


std::unique_ptr<Printer> PrinterFor(bool json, std::ostream &out)
{
    return json ? MakeJsonPrinter(out) : MakeTextPrinter(out);
}

// The exit status of a checked file, before the beam check is weighed.
int StatusOf(const CheckRecord &record)
{
    if (!record.ran())
        return kError;
    const auto *result = std::get_if<CheckResult>(&record.evaluation);
    return !result || result->fails() ? kSomeFailed : kAllPassed;
}

// The warning of a file whose method passes where beam theory fails, and the
// file's status under --strict.
int WeighBeam(bool strict, const std::string &file, const CheckRecord &record, std::ostream &err)
{
    const int status = StatusOf(record);
    const auto *result = std::get_if<CheckResult>(&record.evaluation);
    if (!result || !record.beam)
        return status;
    const BeamStanding standing = Standing(*result, *record.beam);
    if (standing == BeamStanding::OnlyBeamFails)
        err << "dilatany-check: " << EscapeText(file) << ": " << BeamSentence(*result, *record.beam) << '\n';
    if (strict && (standing == BeamStanding::OnlyBeamFails || standing == BeamStanding::BeamFaulted))
        return std::max(status, kSomeFailed);
    return status;
}

std::string Now()
{
    const std::time_t now = std::time(nullptr);
    char buf[64] = "";
    if (const std::tm *local = std::localtime(&now))
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", local);
    return buf;
}

// The sheet of a file that could not be read.
int ReportRefused(const std::string &message, std::ostream &err)
{
    err << "dilatany-check: protokol nelze sestavit: " << EscapeText(message) << '\n';
    return kError;
}

// Writes the calculation sheet of the file's record and of the bytes it was
// read from; its line or sweep has already been printed. Returns an error
// status or kAllPassed.
int WriteReport(const std::string &report, const std::string &file, const InputRead &read, const CheckRecord &record,
                const std::optional<std::string> &chartSvg, std::ostream &err)
{
    views::ReportData data;
    data.fileName = file;
    data.sha256 = views::Sha256Hex(read.bytes);
    data.when = Now();
    data.record = record;
    data.chartSvg = chartSvg;
    if (const std::optional<std::string> reason = files::SaveOutputFile(PathFromArgument(report), ReportHtml(data))) {
        err << "dilatany-check: protokol nelze zapsat do „" << EscapeText(report) << "“: " << *reason << '\n';
        return kError;
    }
    return kAllPassed;
}

int CheckFiles(const Settings &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    const std::unique_ptr<Printer> printer = PrinterFor(command.json, out);
    int status = kAllPassed;
    for (const std::string &file : command.files) {
        const InputRead read = ReadOne(command, file, in);
        const auto *refused = std::get_if<files::FileError>(&read.set);
        std::optional<CheckRecord> record;
        int one = kError;
        if (refused) {
            printer->Error(file, refused->message);
        } else {
            record = ComputeCheck(std::get<InputTexts>(read.set));
            printer->Check(file, *record);
            one = WeighBeam(command.strict, file, *record, err);
        }
        if (command.report) {
            // The sheet is written only once its line has reached the reader.
            if (!out.flush())
                return kOutputError;
            one = std::max(one, record ? WriteReport(*command.report, file, read, *record, std::nullopt, err)
                                       : ReportRefused(refused->message, err));
        }
        status = std::max(status, one);
        // Nothing more can reach the reader; main says why.
        if (!out)
            return kOutputError;
    }
    return status;
}

int TraceFiles(const Settings &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    int status = kAllPassed;
    for (const std::string &file : command.files) {
        const InputRead read = ReadOne(command, file, in);
        int one = kError;
        if (const auto *refused = std::get_if<files::FileError>(&read.set)) {
            PrintTraceRefused(out, file, command.shape, refused->message);
        } else {
            const CheckRecord record = ComputeCheck(std::get<InputTexts>(read.set));
            PrintTrace(out, file, record);
            one = WeighBeam(command.strict, file, record, err);
        }
        status = std::max(status, one);
        if (!out)
            return kOutputError;
    }
    return status;
}

// The file of a design command on its grid, or its error line already printed.
std::optional<design::GridRun> PrepareGridRun(const Settings &question, const std::string &file,
                                              const files::ReadResult &set, Printer &printer)
{
    if (const auto *refused = std::get_if<files::FileError>(&set)) {
        printer.Error(file, refused->message);
        return std::nullopt;
    }
    std::variant<design::GridRun, std::string> run =
        design::PrepareGridRun(std::get<InputTexts>(set), *question.field, question.grid);
    if (const auto *message = std::get_if<std::string>(&run)) {
        printer.Error(file, *message);
        return std::nullopt;
    }
    return std::move(std::get<design::GridRun>(run));
}

int SolveFiles(const Settings &command, std::istream &in, std::ostream &out)
{
    const std::unique_ptr<Printer> printer = PrinterFor(command.json, out);
    int status = kAllPassed;
    for (const std::string &file : command.files) {
        const InputRead read = ReadOne(command, file, in);
        int one = kError;
        if (const std::optional<design::GridRun> run = PrepareGridRun(command, file, read.set, *printer)) {
            const design::SolveRecord record = design::ComputeSolve(*run, command.minimumReserve);
            printer->Solve(file, record);
            one = record.runs.empty() ? kSomeFailed : kAllPassed;
        }
        status = std::max(status, one);
        if (!out)
            return kOutputError;
    }
    return status;
}

int Sweep(const Settings &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    const std::unique_ptr<Printer> printer = PrinterFor(command.json, out);
    const InputRead read = ReadOne(command, command.files.front(), in);
    const std::optional<design::GridRun> run = PrepareGridRun(command, command.files.front(), read.set, *printer);
    if (!run)
        return kError;

    chart::SweepChart chart(run->grid, run->field);
    bool anyPasses = false;
    // Once standard output has failed nobody reads the lines: stop computing.
    design::ComputeSweep(*run, [&](const design::SweepRow &row) {
        anyPasses = anyPasses || row.passes;
        chart.Add(row.evaluation, row.passes);
        printer->Sweep(row);
        return static_cast<bool>(out);
    });
    // A chart or sheet of lines that never reached the reader would look
    // whole and be cut short: nothing is written once the output failed.
    if (!out.flush())
        return kOutputError;
    chart.current = ParseNumber(run->texts[run->field->index]);
    const std::string chartSvg = views::SweepChartSvg(chart);
    if (command.plot) {
        if (const std::optional<std::string> reason = files::SaveOutputFile(PathFromArgument(*command.plot), chartSvg)) {
            err << "dilatany-check: graf nelze zapsat do „" << EscapeText(*command.plot) << "“: " << *reason << '\n';
            return kError;
        }
    }
    if (command.report)
        if (const int status = WriteReport(*command.report, command.files.front(), read, ComputeCheck(run->texts), chartSvg, err);
            status != kAllPassed)
            return status;
    return anyPasses ? kAllPassed : kSomeFailed;
}

int SweepFile(const Settings &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    const int status = Sweep(command, in, out, err);
    return out ? status : kOutputError;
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
    switch (options->mode) {
    case Task::Check: return CheckFiles(*options, in, out, err);
    case Task::Trace: return TraceFiles(*options, in, out, err);
    case Task::Solve: return SolveFiles(*options, in, out);
    case Task::Sweep: return SweepFile(*options, in, out, err);
    }
    return kError;
}

} // namespace dilatany::cli
