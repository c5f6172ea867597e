// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checker.h"

#include "cli/command.h"
#include "cli/help.h"
#include "cli/input.h"
#include "cli/json.h"
#include "cli/output.h"
#include "cli/printer.h"
#include "cli/system.h"
#include "core/design/grid_answer.h"
#include "core/project.h"
#include "files/output_file.h"
#include "files/project_file.h"
#include "version.h"
#include "views/catalogue_text.h"
#include "views/criterion_text.h"
#include "views/design_text.h"
#include "views/loads_table.h"
#include "views/messages.h"
#include "views/report.h"
#include "views/sha256.h"
#include "views/svg_chart.h"

#include <algorithm>
#include <ctime>
#include <ostream>

namespace dilatany::cli {
namespace {

std::unique_ptr<LinePrinter> PrinterFor(bool json, std::ostream &out, bool armRule = false)
{
    return json ? MakeJsonPrinter(out, armRule) : MakeTextPrinter(out);
}

// The line on standard error of a file whose makers' arm rule fails: a
// warning beside the checks, or under "stricter" the reason its line says
// "!!! Nevyhovuje !!!" (its status follows the line, as the record judged it).
void ArmRuleNotice(const std::string &file, const CheckRecord &record, std::ostream &err)
{
    if (record.armRule && !record.armRule->passes())
        err << "dilatany-check: " << EscapeText(file) << ": " << views::ArmRuleSentence(record) << '\n';
}

// The line on standard error of a compensator whose material or maker the
// catalogue does not know: its makers' rule cannot be held to it, and under
// "stricter" could not fail it, so the reader must hear of it.
void UnknownChoiceNotice(const std::string &name, const PipeChoice &choice, const catalogue::Catalogue &known,
                         std::ostream &err)
{
    if (choice.material.empty())
        return;
    if (!known.FindMaterial(choice.material)) {
        err << "dilatany-check: " << EscapeText(name) << ": materiál „" << EscapeText(choice.material)
            << "“ není v katalogu; pravidlo výrobců nelze použít\n";
    } else if (!choice.maker.empty() && !known.FindArmConstant(choice.material, choice.maker) &&
               !known.ArmConstantsOf(choice.material).empty()) {
        err << "dilatany-check: " << EscapeText(name) << ": výrobce „" << EscapeText(choice.maker)
            << "“ neuvádí v katalogu pravidlo ramene pro materiál „" << EscapeText(choice.material)
            << "“; pravidlo výrobců nelze použít\n";
    }
}

// Reads each file in turn and hands it to `one`, which prints what it has to
// say of it and returns its status; the run's status is the highest. Nothing
// more is read once standard output has failed: nobody reads the answers.
template <class One>
int EachFile(const std::vector<std::string> &files, Shape shape, std::istream &in, std::ostream &out, One one)
{
    int status = kAllPassed;
    for (const std::string &file : files) {
        status = std::max(status, one(file, ReadInput(file, shape, in)));
        // main says why.
        if (!out)
            return kOutputError;
    }
    return status;
}

// The exit status of a checked file by its governing answer, before the
// other answer is weighed.
int StatusOf(const CheckRecord &record)
{
    if (!record.ran())
        return kError;
    return record.judgement.Passes() ? kAllPassed : kSomeFailed;
}

// The warning of a file whose governing answer passes where the other one
// fails, or whose other answer cannot be finished, and the file's status
// under --strict, which counts either as failing.
int WeighOther(bool strict, const std::string &file, const CheckRecord &record, std::ostream &err)
{
    const int status = StatusOf(record);
    const Judgement &judgement = record.judgement;
    if (!judgement.governing.result || !judgement.other)
        return status;
    if (judgement.OtherWarns() || judgement.other->fault)
        err << "dilatany-check: " << EscapeText(file) << ": " << StatusSentence(judgement) << '\n';
    if (strict && (judgement.OtherWarns() || judgement.other->fault))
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
int WriteReport(const ReportRequest &request, const std::string &file, const InputRead &read, const CheckRecord &record,
                const std::optional<std::string> &chartSvg, std::ostream &err)
{
    const std::string &report = request.file;
    views::ReportData data;
    data.project = request.project;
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

// The check of each file, printed, and where asked for its sheet.
int CheckFiles(const std::vector<std::string> &files, Shape shape, Criterion criterion, bool strict,
               const std::optional<ReportRequest> &report, Printer &printer, std::istream &in, std::ostream &out,
               std::ostream &err, const catalogue::ArmConstant *arm = nullptr)
{
    return EachFile(files, shape, in, out, [&](const std::string &file, const InputRead &read) {
        const auto *refused = std::get_if<files::FileError>(&read.set);
        std::optional<CheckRecord> record;
        int status = kError;
        if (refused) {
            printer.Error(file, refused->message);
        } else {
            record = ComputeCheck(std::get<InputTexts>(read.set), criterion, arm);
            printer.Check(file, *record);
            if (!record->unusual.empty())
                err << "dilatany-check: " << EscapeText(file) << ": " << UnusualInputsNotice(record->unusual) << '\n';
            status = WeighOther(strict, file, *record, err);
            ArmRuleNotice(file, *record, err);
        }
        if (report) {
            // The sheet is written only once its line has reached the reader.
            if (!out.flush())
                return kOutputError;
            status = std::max(status, record ? WriteReport(*report, file, read, *record, std::nullopt, err)
                                             : ReportRefused(refused->message, err));
        }
        return status;
    });
}

int Run(const CheckCommand &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    const catalogue::ArmConstant *arm = command.material ? command.material->arm : nullptr;
    return CheckFiles(command.files, command.shape, command.criterion, command.strict, command.report,
                      *PrinterFor(command.json, out, command.material.has_value()), in, out, err, arm);
}

int Run(const TraceCommand &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    return CheckFiles(command.files, command.shape, command.criterion, command.strict, std::nullopt,
                      *MakeTracePrinter(out, command.shape), in, out, err);
}

// The file of a design command on its grid, or its error line already printed.
std::optional<design::GridRun> PrepareGridRun(const GridQuestion &question, Criterion criterion,
                                              const std::string &file, const files::ReadResult &set,
                                              LinePrinter &printer)
{
    if (const auto *refused = std::get_if<files::FileError>(&set)) {
        printer.Error(file, refused->message);
        return std::nullopt;
    }
    std::variant<design::GridRun, design::GridRunRefusal> run =
        design::PrepareGridRun(std::get<InputTexts>(set), *question.field, question.grid, criterion);
    if (const auto *refusal = std::get_if<design::GridRunRefusal>(&run)) {
        printer.Error(file, design::GridRunRefusalText(*refusal, QuantityKey(question.field->quantity)));
        return std::nullopt;
    }
    return std::move(std::get<design::GridRun>(run));
}

int Run(const SolveCommand &command, std::istream &in, std::ostream &out, std::ostream &)
{
    const std::unique_ptr<LinePrinter> printer = PrinterFor(command.json, out);
    return EachFile(command.files, command.shape, in, out, [&](const std::string &file, const InputRead &read) {
        const std::optional<design::GridRun> run =
            PrepareGridRun(command.question, command.criterion, file, read.set, *printer);
        if (!run)
            return kError;
        const design::SolveRecord record = design::ComputeSolve(*run, command.reserve);
        printer->Solve(file, record);
        return record.runs.empty() ? kSomeFailed : kAllPassed;
    });
}

int Sweep(const SweepCommand &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    const std::unique_ptr<LinePrinter> printer = PrinterFor(command.json, out);
    const InputRead read = ReadInput(command.file, command.shape, in);
    const std::optional<design::GridRun> run =
        PrepareGridRun(command.question, command.criterion, command.file, read.set, *printer);
    if (!run)
        return kError;

    bool anyPasses = false;
    // Once standard output has failed nobody reads the lines: stop computing.
    const design::GridAnswer answer =
        design::AnswerGrid(*run, std::nullopt, {.runs = false, .chart = true}, [&](const design::SweepRow &row) {
            anyPasses = anyPasses || row.passes;
            printer->Sweep(row);
            return static_cast<bool>(out);
        });
    // A chart or sheet of lines that never reached the reader would look
    // whole and be cut short: nothing is written once the output failed.
    if (!out.flush() || !answer.current)
        return kOutputError;
    const std::string chartSvg = views::SweepChartSvg(*answer.chart);
    if (command.plot) {
        if (const std::optional<std::string> reason =
                files::SaveOutputFile(PathFromArgument(*command.plot), chartSvg)) {
            err << "dilatany-check: graf nelze zapsat do „" << EscapeText(*command.plot) << "“: " << *reason << '\n';
            return kError;
        }
    }
    if (command.report)
        if (const int status = WriteReport(*command.report, command.file, read, *answer.current, chartSvg, err);
            status != kAllPassed)
            return status;
    return anyPasses ? kAllPassed : kSomeFailed;
}

int Run(const SweepCommand &command, std::istream &in, std::ostream &out, std::ostream &err)
{
    const int status = Sweep(command, in, out, err);
    return out ? status : kOutputError;
}

// Every compensator of the project file, a line each as the check of a file
// prints it, named "FILE#MARK"; the run's status is the highest of theirs.
// The loads table is written once every line has reached the reader.
int Run(const ProjectCommand &command, std::istream &, std::ostream &out, std::ostream &err)
{
    const std::unique_ptr<LinePrinter> printer = PrinterFor(command.json, out);
    const std::string &file = command.file;
    std::string bytes;
    const files::ProjectResult read = files::ReadProjectFile(PathFromArgument(file), file, &bytes);
    if (const auto *refused = std::get_if<files::ProjectError>(&read)) {
        printer->Error(file, refused->message);
        return out ? kError : kOutputError;
    }
    const Project &project = std::get<Project>(read);
    const Criterion criterion = command.criterion.value_or(project.criterion);
    // A compensator whose material the catalogue gave is held to its maker's
    // arm rule, as a file checked with --material is.
    const std::vector<CheckRecord> records = CheckProject(project, criterion, command.catalogue.get());
    int status = kAllPassed;
    for (std::size_t n = 0; n < records.size(); ++n) {
        const CheckRecord &record = records[n];
        const Compensator &compensator = project.compensators[n];
        const std::string name = file + "#" + compensator.mark;
        printer->CheckCompensator(file, compensator.mark, record, !compensator.choice.material.empty());
        if (!record.unusual.empty())
            err << "dilatany-check: " << EscapeText(name) << ": " << UnusualInputsNotice(record.unusual) << '\n';
        status = std::max(status, WeighOther(command.strict, name, record, err));
        ArmRuleNotice(name, record, err);
        UnknownChoiceNotice(name, compensator.choice, *command.catalogue, err);
        if (!out)
            return kOutputError;
    }
    if (!out.flush())
        return kOutputError;
    if (command.loads) {
        const std::string csv = views::LoadsCsv(LoadRows(project, records));
        if (const std::optional<std::string> reason = files::SaveOutputFile(PathFromArgument(*command.loads), csv)) {
            err << "dilatany-check: tabulku zatížení nelze zapsat do „" << EscapeText(*command.loads)
                << "“: " << *reason << '\n';
            return kError;
        }
    }
    if (command.report) {
        const std::string html =
            views::ProjectReportHtml(project, records, *command.catalogue, file, Now(), views::Sha256Hex(bytes));
        if (const std::optional<std::string> reason = files::SaveOutputFile(PathFromArgument(*command.report), html)) {
            err << "dilatany-check: protokol nelze zapsat do „" << EscapeText(*command.report) << "“: " << *reason
                << '\n';
            return kError;
        }
    }
    return status;
}

// One line per size of the catalogue: the shipped one, then the user's
// files'. A size of the user's says so in a last field ("origin": "user").
int Run(const CatalogueCommand &command, std::istream &, std::ostream &out, std::ostream &)
{
    const catalogue::Catalogue &known = *command.catalogue;
    for (const catalogue::PipeSize &size : known.Sizes()) {
        const catalogue::System &system = *known.FindSystem(size.system);
        const bool users = size.origin != catalogue::Origin::Shipped;
        if (command.json) {
            JsonWriter json(out);
            json.Open().Key("system").String(system.key).Key("size").String(size.Key());
            json.Key("name").String(system.name).Key("series").String(system.series);
            json.Key("material").String(system.material);
            json.Key("D").Number(static_cast<float>(size.diameter)).Key("s").Number(static_cast<float>(size.wall));
            json.Key("sources").OpenArray();
            for (const std::string &id : size.sources)
                json.String(id);
            json.CloseArray();
            if (users)
                json.Key("origin").String("user");
            json.Close();
            out << '\n';
        } else {
            std::string sources;
            for (const std::string &id : size.sources)
                sources.append(sources.empty() ? "" : " ").append(id);
            out << EscapeText(system.key) << '\t' << EscapeText(size.Key()) << '\t' << EscapeText(system.name) << '\t'
                << EscapeText(system.series) << '\t' << EscapeText(size.diameterText) << '\t'
                << EscapeText(size.wallText) << '\t' << EscapeText(sources);
            if (users)
                out << '\t' << views::OriginText(size.origin);
            out << '\n';
        }
    }
    return out ? kAllPassed : kOutputError;
}

int Run(const HelpCommand &, std::istream &, std::ostream &out, std::ostream &)
{
    out << UsageText();
    return kAllPassed;
}

int Run(const VersionCommand &, std::istream &, std::ostream &out, std::ostream &)
{
    out << VersionText();
    return kAllPassed;
}

} // namespace

std::string VersionText()
{
    return std::string("dilatany-check (Dilatany) ") + DILATANY_VERSION +
           "\n"
           "Licence GNU GPL verze 3 nebo pozdější (GPL-3.0-or-later), bez jakékoli záruky.\n";
}

int RunChecker(std::span<const std::string> args, std::istream &in, std::ostream &out, std::ostream &err)
{
    const std::optional<Command> command = MakeCommand(ParseArguments(args), err);
    if (!command) {
        err << UsageText();
        return kError;
    }
    return std::visit([&](const auto &c) { return Run(c, in, out, err); }, *command);
}

} // namespace dilatany::cli
