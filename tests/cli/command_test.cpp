// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments as given become one validated command per mode.
#include "cli/command.h"
#include "views/sheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dilatany::cli {
namespace {

std::optional<Command> Make(const std::vector<std::string> &args, std::string *refusal = nullptr)
{
    std::ostringstream err;
    std::optional<Command> command = MakeCommand(ParseArguments(args), err);
    if (refusal)
        *refusal = err.str();
    return command;
}

TEST(MakeCommand, each_mode_gives_its_own_command_with_what_it_needs)
{
    const std::optional<Command> check = Make({"L", "--strict", "a.dat", "--json", "b.dat"});
    ASSERT_TRUE(check && std::holds_alternative<CheckCommand>(*check));
    const CheckCommand &c = std::get<CheckCommand>(*check);
    EXPECT_EQ(c.shape, Shape::LBend);
    EXPECT_TRUE(c.json);
    EXPECT_TRUE(c.strict);
    EXPECT_EQ(c.files, (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_FALSE(c.report);

    const std::optional<Command> solve = Make({"u", "--reserve", "12.50", "--solve", "L2=0:3000:10", "a.dat"});
    ASSERT_TRUE(solve && std::holds_alternative<SolveCommand>(*solve));
    const SolveCommand &s = std::get<SolveCommand>(*solve);
    EXPECT_EQ(QuantityKey(s.question.field->quantity), "L2");
    ASSERT_TRUE(s.question.grid);
    EXPECT_EQ(s.question.grid->size(), 301u);
    ASSERT_TRUE(s.reserve);
    EXPECT_EQ(s.reserve->percent, 12.5);
    EXPECT_EQ(design::DecimalText(s.reserve->decimal), "12.5");

    const std::optional<Command> sweep = Make({"u", "--sweep", "R", "--plot", "g.svg", "--report", "p.html", "a.dat"});
    ASSERT_TRUE(sweep && std::holds_alternative<SweepCommand>(*sweep));
    const SweepCommand &w = std::get<SweepCommand>(*sweep);
    EXPECT_FALSE(w.question.grid) << "no grid given: each file's default grid";
    EXPECT_EQ(w.file, "a.dat");
    EXPECT_EQ(w.plot, "g.svg");
    ASSERT_TRUE(w.report);
    EXPECT_EQ(w.report->file, "p.html");

    const std::optional<Command> trace = Make({"u", "--trace", "--", "--json"});
    ASSERT_TRUE(trace && std::holds_alternative<TraceCommand>(*trace));
    EXPECT_EQ(std::get<TraceCommand>(*trace).files, std::vector<std::string>{"--json"});

    const std::optional<Command> help = Make({"--help"});
    EXPECT_TRUE(help && std::holds_alternative<HelpCommand>(*help));
}

// "--name=value" gives any option its value, one that begins with "--"
// included; a value beginning with a single "-" is still taken as it comes.
TEST(MakeCommand, takes_a_value_after_an_equals_sign)
{
    const std::optional<Command> check =
        Make({"u", "--report=r.html", "--datum=--x", "--stavba", "-5 °C", "--objekt=a=b", "a.dat"});
    ASSERT_TRUE(check && std::holds_alternative<CheckCommand>(*check));
    const CheckCommand &c = std::get<CheckCommand>(*check);
    ASSERT_TRUE(c.report);
    EXPECT_EQ(c.report->file, "r.html");
    EXPECT_EQ(c.report->project.datum, "--x");
    EXPECT_EQ(c.report->project.stavba, "-5 °C");
    EXPECT_EQ(c.report->project.objekt, "a=b");

    const std::optional<Command> solve = Make({"u", "--solve=L2=0:10:1", "--reserve=-5", "a.dat"});
    ASSERT_TRUE(solve && std::holds_alternative<SolveCommand>(*solve));
    EXPECT_TRUE(std::get<SolveCommand>(*solve).question.grid);
    ASSERT_TRUE(std::get<SolveCommand>(*solve).reserve);
    EXPECT_EQ(std::get<SolveCommand>(*solve).reserve->percent, -5.0);
}

// Each option of the table that carries a value puts it in one typed field,
// and each line of the sheet's project block has its own option.
TEST(OptionTable, each_flag_and_value_has_its_own_field)
{
    for (const OptionEntry &option : Options()) {
        SCOPED_TRACE(std::string(option.name));
        const int targets = (option.flag != nullptr) + (option.value != nullptr) + (option.values != nullptr) +
                            (option.line != nullptr);
        const bool carries =
            option.kind == OptionKind::Flag || option.kind == OptionKind::Value || option.kind == OptionKind::Values;
        EXPECT_EQ(option.values != nullptr, option.kind == OptionKind::Values);
        EXPECT_EQ(targets, carries ? 1 : 0);
        EXPECT_EQ(option.flag != nullptr, option.kind == OptionKind::Flag);
        if (option.writesFile) {
            EXPECT_NE(option.value, nullptr) << "an output is checked against the inputs by its field";
            EXPECT_FALSE(option.suffixes.empty());
            EXPECT_FALSE(option.format.empty());
            EXPECT_TRUE(option.placeholder.ends_with(option.suffixes.front())) << option.placeholder;
            for (const std::string_view suffix : option.suffixes) {
                EXPECT_NE(option.help.find("`" + std::string(suffix) + "`"), std::string_view::npos)
                    << "the help names the suffix " << suffix;
            }
        } else {
            EXPECT_TRUE(option.suffixes.empty());
        }
    }
    for (const views::ProjectField &field : views::ProjectFields()) {
        SCOPED_TRACE(std::string(field.option));
        const OptionEntry *option = FindOption(field.option);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->line, field.member);
        // Given alone, it fills its line and no other.
        const std::optional<Command> command =
            Make({"u", "--report", "r.html", std::string(field.option), "X", "a.dat"});
        ASSERT_TRUE(command && std::holds_alternative<CheckCommand>(*command));
        views::ProjectBlock expected;
        expected.*field.member = "X";
        EXPECT_EQ(std::get<CheckCommand>(*command).report->project, expected);
    }
    // An item of a usage line that looks like an option is one.
    for (const SynopsisLine &line : Synopsis()) {
        for (const SynopsisItem &item : line.items) {
            if (item.option.starts_with("--")) {
                EXPECT_NE(FindOption(item.option), nullptr) << item.option;
            }
        }
    }
}

// A chart's name ends in .svg and a sheet's in .html or .htm, in any case; a
// suffix that merely contains, follows or precedes one of these is another.
TEST(MakeCommand, an_output_is_named_for_the_format_it_is_written_in)
{
    const std::string chart = "dilatany-check: --plot zapisuje graf ve formátu SVG, jméno souboru „";
    const std::string chartEnd = "“ proto musí mít příponu .svg\n";
    const std::string sheet = "dilatany-check: --report zapisuje protokol ve formátu HTML, jméno souboru „";
    const std::string sheetEnd = "“ proto musí mít příponu .html nebo .htm\n";
    struct Names {
        std::string option;
        std::string refusalEnd;
        std::vector<std::string> accepted, refused;
    };
    const Names table[] = {
        {"--plot",
         chartEnd,
         {"graf.svg", "GRAF.SVG", "složka.png/Graf.Svg"},
         // .svgz is compressed SVG, which the checker does not write; ".svg"
         // alone is a hidden file without a suffix.
         {"graf.png", "graf.svgz", "graf.svg.png", "graf_svg", "svg", ".svg", "graf/.svg", "graf.svg/", "graf.html"}},
        {"--report",
         sheetEnd,
         {"p.html", "p.htm", "P.HtMl", "p.HTM"},
         {"p.pdf", "p.PDF", "p.xhtml", "p.html.pdf", "p.svg", "p"}},
    };
    for (const Names &names : table) {
        for (const bool accepted : {true, false}) {
            for (const std::string &name : accepted ? names.accepted : names.refused) {
                SCOPED_TRACE(names.option + " " + name);
                for (const bool joined : {false, true}) {
                    std::vector<std::string> args{"u", "--sweep", "L2"};
                    if (joined) {
                        args.push_back(names.option + "=" + name);
                    } else {
                        args.push_back(names.option);
                        args.push_back(name);
                    }
                    args.push_back("a.dat");
                    std::string refusal;
                    const std::optional<Command> command = Make(args, &refusal);
                    EXPECT_EQ(command.has_value(), accepted) << refusal;
                    EXPECT_EQ(refusal, accepted ? std::string()
                                                : (names.option == "--plot" ? chart : sheet) + name + names.refusalEnd);
                }
            }
        }
    }
    // The name as it is shown elsewhere: a control character escaped.
    std::string refusal;
    EXPECT_FALSE(Make({"u", "--report", "a\tb.pdf", "a.dat"}, &refusal));
    EXPECT_EQ(refusal, sheet + "a\\tb.pdf" + sheetEnd);
}

// The first problem in the order of the arguments is the one refused, then
// the options outside their modes in the order of the option table.
TEST(MakeCommand, refuses_the_first_problem_once)
{
    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    const Case cases[] = {
        {{"u", "--reserve", "1", "--reserve", "2", "--bogus"}, "dilatany-check: --reserve nelze opakovat\n"},
        {{"u", "--bogus", "--reserve", "1", "--reserve", "2"}, "dilatany-check: neznámý přepínač „--bogus“\n"},
        {{"u", "--trace", "--solve", "L2", "a"},
         "dilatany-check: --solve, --sweep a --trace nelze spojit ani opakovat\n"},
        {{"u", "--solve", "L2", "--trace", "a"}, "dilatany-check: --trace nelze spojit s --solve ani --sweep\n"},
        {{"u", "a", "--plot"}, "dilatany-check: u přepínače „--plot“ chybí hodnota\n"},
        {{"u", "--sweep", "L2", "--strict", "--report", "r.html", "a", "b"},
         "dilatany-check: --report bere právě jeden soubor (ne standardní vstup)\n"},
        {{"u", "--sweep", "Q", "a", "b"},
         "dilatany-check: „Q“ není vstup tohoto dilatanu (vstupy: D, s, R, L1, L2, L3, Lf, alpha, E, f, tw, tm)\n"},
        {{"u", "--sweep", "L2", "a", "b"}, "dilatany-check: --sweep bere právě jeden soubor\n"},
        // --help and --version answer only alone.
        {{"--help", "x"}, "dilatany-check: --help se zadává samo, bez dalších argumentů\n"},
        {{"--version", "extra"}, "dilatany-check: --version se zadává samo, bez dalších argumentů\n"},
        {{"u", "--version"}, "dilatany-check: --version se zadává samo, bez dalších argumentů\n"},
        {{"u", "a", "--help", "--bogus"}, "dilatany-check: --help se zadává samo, bez dalších argumentů\n"},
        // A flag, like a value, once.
        {{"u", "--json", "--json", "a"}, "dilatany-check: --json nelze opakovat\n"},
        {{"u", "--strict", "--strict", "a"}, "dilatany-check: --strict nelze opakovat\n"},
        // The next option is no value, however the value is spelled.
        {{"u", "--report", "r.html", "--datum", "--stavba", "S", "a"},
         "dilatany-check: u přepínače „--datum“ chybí hodnota (hodnotu, která začíná „--“, zadejte jako "
         "--datum=--…)\n"},
        {{"u", "--solve", "--json", "a"},
         "dilatany-check: u přepínače „--solve“ chybí hodnota (hodnotu, která "
         "začíná „--“, zadejte jako --solve=--…)\n"},
        {{"u", "--json=yes", "a"}, "dilatany-check: neznámý přepínač „--json=yes“\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::string refusal;
        EXPECT_FALSE(Make(c.args, &refusal));
        EXPECT_EQ(refusal, c.refusal);
    }
}

// "project" stands where the shape would, takes one named project file and
// the options that make sense for a whole project.
TEST(MakeCommand, project_checks_one_project_file_with_its_own_options)
{
    const std::optional<Command> plain = Make({"PROJECT", "p.dilatany"});
    ASSERT_TRUE(plain && std::holds_alternative<ProjectCommand>(*plain));
    const ProjectCommand &p = std::get<ProjectCommand>(*plain);
    EXPECT_EQ(p.file, "p.dilatany");
    EXPECT_FALSE(p.criterion) << "no criterion given: the project's own";
    EXPECT_FALSE(p.json || p.strict || p.loads || p.report);

    const std::optional<Command> full = Make({"project", "--json", "--strict", "--criterion", "stricter",
                                              "--loads=z.CSV", "--report", "r.htm", "p.dilatany"});
    ASSERT_TRUE(full && std::holds_alternative<ProjectCommand>(*full));
    const ProjectCommand &f = std::get<ProjectCommand>(*full);
    EXPECT_EQ(f.criterion, Criterion::Stricter);
    EXPECT_TRUE(f.json && f.strict);
    EXPECT_EQ(f.loads, "z.CSV");
    EXPECT_EQ(f.report, "r.htm");

    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    const Case cases[] = {
        {{"project"}, "dilatany-check: chybí soubor projektu\n"},
        {{"project", "a.dilatany", "b.dilatany"},
         "dilatany-check: project bere právě jeden soubor projektu (ne standardní vstup)\n"},
        {{"project", "-"}, "dilatany-check: project bere právě jeden soubor projektu (ne standardní vstup)\n"},
        {{"project", "--trace", "a.dilatany"}, "dilatany-check: project nelze spojit s --trace\n"},
        {{"project", "--sweep", "L2", "a.dilatany"}, "dilatany-check: project nelze spojit s --sweep\n"},
        {{"project", "--report", "r.pdf", "a.dilatany"},
         "dilatany-check: --report zapisuje protokol ve formátu HTML, jméno souboru „r.pdf“ proto musí mít příponu "
         ".html nebo .htm\n"},
        {{"project", "--stavba", "S", "a.dilatany"}, "dilatany-check: --stavba nelze spojit s project\n"},
        {{"project", "--reserve", "5", "a.dilatany"}, "dilatany-check: --reserve nelze spojit s project\n"},
        {{"project", "--criterion", "nosnik", "a.dilatany"},
         "dilatany-check: kritérium „nosnik“ musí být method, beam nebo stricter\n"},
        {{"u", "--loads", "z.csv", "a.dat"}, "dilatany-check: --loads patří k project\n"},
        {{"project", "--loads", "z.xlsx", "a.dilatany"},
         "dilatany-check: --loads zapisuje tabulku zatížení ve formátu CSV, jméno souboru „z.xlsx“ proto musí mít "
         "příponu .csv\n"},
        {{"project", "--loads", "-", "a.dilatany"},
         "dilatany-check: --loads potřebuje jméno souboru; „-“ nelze, standardní výstup nese řádky výsledků\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::string refusal;
        EXPECT_FALSE(Make(c.args, &refusal));
        EXPECT_EQ(refusal, c.refusal);
    }
}

} // namespace
} // namespace dilatany::cli
