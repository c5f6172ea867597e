// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checker.h"
#include "cli/exit_status.h"
#include "cli/help.h"
#include "cli/help_text.h"
#include "cli/json.h"
#include "cli/option_table.h"
#include "cli/output.h"
#include "core/design/design.h"
#include "core/evaluate.h"
#include "core/project.h"
#include "core/utf8.h"
#include "files/input_file.h"
#include "files/project_file.h"
#include "tests/views/markup.h"
#include "views/quantity_texts.h"
#include "views/report.h"
#include "views/sha256.h"
#include "views/svg_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ios>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace dilatany::cli {
namespace {

using namespace dilatany::views;
using namespace dilatany::test;

namespace fs = std::filesystem;

// Input data files in a fresh folder, written byte by byte as the save command does.
class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("dilatany-checker-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    static std::string Content(std::initializer_list<const char *> texts)
    {
        std::string bytes;
        for (const char *t : texts)
            bytes += std::string("\"") + t + "\"\r\n";
        return bytes;
    }

    // The name with forward slashes on every platform: the output escapes a
    // backslash, so a Windows path would come out with each one doubled.
    std::string Write(const std::string &name, const std::string &bytes)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.generic_string();
    }

    // U-loop file order: α, E, f, t_w, t_m, L_f, L3, L2, L1, R, s, D.
    std::string ULoop(const std::string &name, const char *Lf = "60", const char *f = "27", const char *E = "1150")
    {
        return Write(name, Content({"0.00012", E, f, "90", "10", Lf, "700", "1500", "1000", "200", "4.5", "159"}));
    }
    std::string LBend(const std::string &name)
    {
        return Write(name, Content({"0.00012", "1150", "27", "90", "10", "5", "15", "200", "4.5", "159"}));
    }

    struct Run {
        int status;
        std::string out;
        std::string err;
    };
    static Run Check(std::vector<std::string> args, const std::string &input = {})
    {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = RunChecker(args, in, out, err);
        return {status, out.str(), err.str()};
    }

    fs::path m_dir;
};

TEST_F(CheckerTest, prints_the_result_label_texts_of_each_file)
{
    const std::string u = ULoop("u.dat");
    const std::string far = ULoop("far.dat", "300");
    const Run run = Check({"u", u, far});
    EXPECT_EQ(run.out, u + "\t20.00\t5.33\t73\tVyhovuje\n" + far + "\t20.00\t26.63\t-33\t!!! Nevyhovuje !!!\n");
    EXPECT_EQ(run.status, kSomeFailed);

    const std::string l = LBend("l.dat");
    const Run lrun = Check({"l", l});
    EXPECT_EQ(lrun.out, l + "\t20.00\t7.01\t65\tVyhovuje\n");
    EXPECT_EQ(lrun.status, kAllPassed);
}

TEST_F(CheckerTest, reports_a_fault_by_its_kind)
{
    const std::string file = ULoop("fault.dat", "60", "0");
    const Run run = Check({"u", file});
    EXPECT_EQ(run.out, file + "\tfault\tdivision-by-zero\n");
    EXPECT_EQ(run.status, kSomeFailed);
}

TEST_F(CheckerTest, an_empty_box_is_an_error_not_a_zero)
{
    const std::string file = ULoop("empty-modulus.dat", "60", "27", "");
    const Run run = Check({"u", file});
    EXPECT_EQ(run.out, file + "\terror\tTyto údaje nejsou čísla: Modul pružnosti\n");
    EXPECT_EQ(run.status, kError);
}

TEST_F(CheckerTest, refused_files_are_errors_and_the_others_are_still_checked)
{
    const std::string missing = (m_dir / "missing.dat").generic_string();
    const std::string lfile = LBend("l.dat");
    const std::string u = ULoop("u.dat");
    const Run run = Check({"u", missing, lfile, u});
    EXPECT_EQ(run.out, missing + "\terror\tSoubor „" + missing + "“ nelze otevřít.\n" + lfile + "\terror\tSoubor „" +
                           lfile + "“ neobsahuje data tohoto dilatanu (počet hodnot: 10, potřebný počet: 12).\n" + u +
                           "\t20.00\t5.33\t73\tVyhovuje\n");
    EXPECT_EQ(run.status, kError);
}

TEST_F(CheckerTest, reads_standard_input_for_a_dash)
{
    const Run run = Check({"l", "-"}, "0.00012,1150,27,90,10,5,15,200,4.5,159\r\n");
    EXPECT_EQ(run.out, "-\t20.00\t7.01\t65\tVyhovuje\n");
    EXPECT_EQ(run.status, kAllPassed);

    const Run big = Check({"l", "-"}, std::string(70000, ','));
    EXPECT_EQ(big.out, "-\terror\tSoubor „-“ je příliš velký.\n");
    EXPECT_EQ(big.status, kError);
}

TEST_F(CheckerTest, json_lines_carry_the_numbers_and_the_texts)
{
    const std::string u = ULoop("u.dat");
    const std::string fault = ULoop("fault.dat", "60", "0");
    const Run run = Check({"u", "--json", u, fault});
    EXPECT_EQ(run.out, "{\"file\":" + JsonString(u) +
                           ",\"status\":\"pass\",\"allowable\":20,\"stress\":5.325394,\"reserve\":73.37303,"
                           "\"allowableText\":\"20.00\",\"stressText\":\"5.33\",\"reserveText\":\"73\","
                           "\"verdict\":\"Vyhovuje\",\"inputs\":{\"D\":0.159,\"s\":0.0045,\"R\":0.2,\"L1\":1,"
                           "\"L2\":1.5,\"L3\":0.7,\"Lf\":60,\"alpha\":0.00012,\"E\":1.15e+09,\"f\":27,\"tw\":90,"
                           "\"tm\":10},\"quantities\":{\"I\":6.52268e-06,\"lambda\":0.15081535,\"i\":3.1764753,"
                           "\"k\":7.353131,\"dL\":0.576,\"Ls\":14.940217,\"yc\":0.8673372,\"B\":21.197787410019856,"
                           "\"Ix\":32.436924,\"F\":133.20076,\"y2\":1.0326627,\"ymax\":1.0326627,\"M\":137.55147},"
                           "\"forces\":{\"F\":133.20076},"
                           // The beam check beside it: F, M and σ of beam theory.
                           "\"beam\":{\"status\":\"pass\",\"F\":430.15502380893423,\"M1\":373.08945924222905,"
                           "\"M2\":-444.2050885586697,\"Mbend\":-444.20508855866973,\"M\":-444.20508855866973,"
                           "\"sigma\":17.197687986439313,\"reserve\":14.01156006780343,\"verdict\":\"Vyhovuje\"},"
                           "\"criterion\":\"method\",\"governing\":{\"source\":\"method\",\"status\":\"pass\","
                           "\"allowable\":20,\"stress\":5.325394,\"reserve\":73.37303,\"verdict\":\"Vyhovuje\","
                           "\"stressText\":\"5.33\",\"reserveText\":\"73\",\"forces\":{\"F\":133.20076}}}\n"
                           "{\"file\":" +
                           JsonString(fault) +
                           ",\"status\":\"fault\",\"fault\":\"division-by-zero\","
                           "\"message\":\"Výpočet nelze dokončit: dělení nulou.\",\"faultAt\":\"reserve\","
                           "\"inputs\":{\"D\":0.159,\"s\":0.0045,\"R\":0.2,\"L1\":1,"
                           "\"L2\":1.5,\"L3\":0.7,\"Lf\":60,\"alpha\":0.00012,\"E\":1.15e+09,\"f\":0,\"tw\":90,"
                           "\"tm\":10},\"quantities\":{\"I\":6.52268e-06,\"lambda\":0.15081535,\"i\":3.1764753,"
                           "\"k\":7.353131,\"dL\":0.576,\"Ls\":14.940217,\"yc\":0.8673372,\"B\":21.197787410019856,"
                           "\"Ix\":32.436924,\"F\":133.20076,\"y2\":1.0326627,\"ymax\":1.0326627,\"M\":137.55147},"
                           "\"beam\":{\"status\":\"fault\",\"fault\":\"division-by-zero\",\"faultAt\":\"sigma_a\"},"
                           "\"criterion\":\"method\",\"governing\":{\"source\":\"method\",\"status\":\"fault\","
                           "\"fault\":\"division-by-zero\",\"faultAt\":\"reserve\"}}\n");
    EXPECT_EQ(run.status, kSomeFailed);
}

TEST(CheckerUsage, errors_print_the_usage_and_exit_with_2)
{
    const std::vector<std::vector<std::string>> cases = {
        {}, {"u"}, {"x", "a.dat"}, {"u", "--verbose", "a.dat"}, {"--json"},
    };
    for (const auto &args : cases) {
        std::istringstream in;
        std::ostringstream out, err;
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(RunChecker(args, in, out, err), kError);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("Použití:"), std::string::npos);
    }
}

TEST(CheckerUsage, help_prints_the_usage_and_checks_nothing)
{
    const std::vector<std::string> args{"--help"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunChecker(args, in, out, err), kAllPassed);
    EXPECT_EQ(out.str(), UsageText());
}

// Runs of blanks, tabs and line ends as one blank: the words of a text
// whatever its wrapping.
std::string Collapsed(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// Every option with its value and its whole help, and every exit status with
// its meaning, stand in --help word for word, however wrapped.
TEST(CheckerUsage, help_shows_every_option_and_exit_status_from_their_tables)
{
    const std::string help = Collapsed(UsageText());
    for (const OptionEntry &option : Options()) {
        SCOPED_TRACE(std::string(option.name));
        std::string entry(option.name);
        if (!option.placeholder.empty())
            entry.append(" ").append(option.placeholder);
        EXPECT_NE(help.find(" " + entry + " " + Collapsed(PlainText(option.help)) + " "), std::string::npos) << help;
    }
    for (const ExitStatus &status : kExitStatuses) {
        const bool last = &status == &std::end(kExitStatuses)[-1];
        EXPECT_NE(
            help.find(" " + std::to_string(status.status) + " " + std::string(status.meaning) + (last ? "." : ";")),
            std::string::npos)
            << status.status;
    }
    for (const HelpSection &section : HelpSections())
        EXPECT_NE(help.find(std::string(section.title) + ":"), std::string::npos) << section.title;
}

// No line of --help is wider than a terminal of 80 columns: tabs of the
// examples' output taken to the next multiple of 8, a Czech letter one column.
TEST(CheckerUsage, help_keeps_to_80_columns)
{
    std::istringstream lines(UsageText());
    for (std::string line; std::getline(lines, line);) {
        std::size_t column = 0;
        for (const char c : line) {
            if (c == '\t')
                column = column / 8 * 8 + 8;
            else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                ++column;
        }
        EXPECT_LE(column, 80u) << line;
        EXPECT_FALSE(line.ends_with(' ')) << line;
    }
}

// The markup the description is written in, read the same way by --help
// and by the manual page.
TEST(CheckerUsage, help_markup_is_read_into_runs_and_plain_text)
{
    struct Case {
        const char *name;
        std::string_view text;
        std::vector<std::pair<MarkupKind, std::string_view>> runs;
        std::string plain;
    };
    const Case cases[] = {
        {"plain text alone",
         "Řádek „Datum“ protokolu.",
         {{MarkupKind::Plain, "Řádek „Datum“ protokolu."}},
         "Řádek „Datum“ protokolu."},
        {"a literal and a placeholder inside the text",
         "s `--reserve` aspoň <P>~%",
         {{MarkupKind::Plain, "s "},
          {MarkupKind::Literal, "--reserve"},
          {MarkupKind::Plain, " aspoň "},
          {MarkupKind::Placeholder, "P"},
          {MarkupKind::Plain, "~%"}},
         "s --reserve aspoň P %"},
        {"runs side by side", "`\\x`<HH>", {{MarkupKind::Literal, "\\x"}, {MarkupKind::Placeholder, "HH"}}, "\\xHH"},
        {"an unclosed literal runs to the end",
         "a `--json",
         {{MarkupKind::Plain, "a "}, {MarkupKind::Literal, "--json"}},
         "a --json"},
        {"nothing", "", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<MarkupKind, std::string_view>> runs;
        for (const MarkupSpan &span : ParseMarkup(c.text))
            runs.emplace_back(span.kind, span.text);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(PlainText(c.text), c.plain);
    }
}

// Czech keeps a one-letter word (v, s, k, a, i, U in "U F") on the line of
// the word after it; longer words and the last word are left alone.
TEST(CheckerUsage, help_keeps_one_letter_words_with_the_next)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tlačítko v okně", "tlačítko v~okně"},
        {"U F [N] v ose", "U~F~[N] v~ose"},
        {"(s `--reserve` i dost)", "(s~`--reserve` i~dost)"},
        {"síla á b", "síla á~b"},
        {"ramenem 1 a 2", "ramenem 1~a~2"},
        {"č. protokolu", "č. protokolu"},
        {"konec a", "konec a"},
        {"`u`: vstupní", "`u`: vstupní"},
    };
    for (const auto &[text, kept] : cases)
        EXPECT_EQ(KeepOneLetterWords(text), kept) << text;
}

// "faultAt" names a step; the help lists the steps that are not among the
// "quantities" (the conversions of the inputs and the three results), and must
// not forget one that a check adds.
TEST(CheckerUsage, help_names_every_fault_step_beyond_the_quantities)
{
    const std::string json = PlainText(FindOption("--json")->help);
    const std::size_t from = json.find("„faultAt“");
    ASSERT_NE(from, std::string::npos);
    const std::string paragraph = json.substr(from);
    for (const CheckTrace &trace : {CheckTrace{ULoopTrace{}}, CheckTrace{LBendTrace{}}}) {
        const Shape shape = std::holds_alternative<ULoopTrace>(trace) ? Shape::ULoop : Shape::LBend;
        const std::vector<TraceValue> quantities = TraceQuantities(trace);
        for (const std::string_view key : FaultStepKeys(shape)) {
            if (std::any_of(quantities.begin(), quantities.end(), [&](const TraceValue &q) { return q.key == key; }))
                continue;
            SCOPED_TRACE(std::string(key));
            EXPECT_TRUE(std::regex_search(paragraph, std::regex("[ \n]" + std::string(key) + "[ ,.]"))) << paragraph;
        }
    }
}

// --version answers alone and checks no file; with anything else on the
// line it is refused, and still checks nothing. That it gives the project's
// version is held by the version_agrees test.
TEST(CheckerUsage, version_prints_the_version_and_checks_nothing)
{
    {
        std::istringstream in("not read");
        std::ostringstream out, err;
        const std::vector<std::string> args{"--version"};
        EXPECT_EQ(RunChecker(args, in, out, err), kAllPassed);
        EXPECT_EQ(out.str(), VersionText());
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(in.tellg(), 0);
    }
    const std::vector<std::vector<std::string>> refused{
        {"u", "--version", "no-such-file.dat"},
        {"--version", "--json", "l", "-"},
    };
    for (const auto &args : refused) {
        SCOPED_TRACE(::testing::PrintToString(args));
        std::istringstream in("not read");
        std::ostringstream out, err;
        EXPECT_EQ(RunChecker(args, in, out, err), kError);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str().rfind("dilatany-check: --version se zadává samo, bez dalších argumentů\n", 0), 0u)
            << err.str();
        EXPECT_EQ(in.tellg(), 0);
    }
    EXPECT_TRUE(
        std::regex_search(VersionText(), std::regex("^dilatany-check \\(Dilatany\\) [0-9]+\\.[0-9]+\\.[0-9]+\n")));
    EXPECT_NE(VersionText().find("GPL-3.0-or-later"), std::string::npos);
    // After --, it is a file name.
    const std::vector<std::string> asFile{"u", "--", "--version"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunChecker(asFile, in, out, err), kError);
    EXPECT_EQ(out.str().find("Dilatany"), std::string::npos);
}

TEST(Json, strings_are_escaped_and_always_valid_utf8)
{
    EXPECT_EQ(JsonString("a\"b\\c\td"), "\"a\\\"b\\\\c\\u0009d\"");
    // Every control character as four lowercase hex digits, the NUL included.
    EXPECT_EQ(JsonString(std::string_view("\0\x01\n\x1f\x20", 5)), "\"\\u0000\\u0001\\u000a\\u001f \"");
    EXPECT_EQ(JsonString("Pevnost ěš"), "\"Pevnost ěš\"");
    EXPECT_EQ(JsonString("bad\xff\xc3"), "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(JsonNumber(-0.08958063f), "-0.08958063");
    EXPECT_EQ(JsonNumber(20.0f), "20");
    EXPECT_EQ(JsonNumber(std::numeric_limits<float>::infinity()), "null");
}

TEST(Json, the_writer_puts_commas_between_members_and_elements_only)
{
    struct Case {
        const char *name;
        void (*write)(JsonWriter &);
        const char *json;
    };
    const Case cases[] = {
        {"empty object", [](JsonWriter &j) { j.Open().Close(); }, "{}"},
        {"empty array in an object", [](JsonWriter &j) { j.Open().Key("a").OpenArray().CloseArray().Close(); },
         "{\"a\":[]}"},
        {"members of every kind",
         [](JsonWriter &j) {
             j.Open().Key("s").String("x\"y").Key("n").Number(0.5f).Key("l").Literal("1.15e+09");
             j.Key("t").Bool(true).Key("f").Bool(false).Key("z").Null().Close();
         },
         "{\"s\":\"x\\\"y\",\"n\":0.5,\"l\":1.15e+09,\"t\":true,\"f\":false,\"z\":null}"},
        {"nested objects and arrays",
         [](JsonWriter &j) {
             j.Open().Key("runs").OpenArray();
             j.OpenArray().String("1").String("2").CloseArray().OpenArray().String("5").String("5").CloseArray();
             j.CloseArray().Key("o").Open().Key("k").Number(1).Close().Key("after").Number(2).Close();
         },
         "{\"runs\":[[\"1\",\"2\"],[\"5\",\"5\"]],\"o\":{\"k\":1},\"after\":2}"},
        {"a file name in UTF-8", [](JsonWriter &j) { j.Open().FileMembers("a ě.dat").Close(); },
         "{\"file\":\"a ě.dat\"}"},
        {"a file name that is not UTF-8 also gives its bytes",
         [](JsonWriter &j) { j.Open().FileMembers("a\xff\t").Key("x").Number(1).Close(); },
         "{\"file\":\"a\xEF\xBF\xBD\\u0009\",\"fileBytes\":\"61ff09\",\"x\":1}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        JsonWriter json(out);
        c.write(json);
        EXPECT_EQ(out.str(), c.json);
    }
}

// A stream buffer whose reads fail as a folder or a closed descriptor on
// standard input do: by an exception, or by reporting end of input with badbit.
class FailingReadBuffer : public std::streambuf {
protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }
};

// A stream buffer that takes `room` bytes and then refuses every write.
class FullWriteBuffer : public std::streambuf {
public:
    explicit FullWriteBuffer(std::size_t room) : m_room(room) {}
    std::string written;

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()) || written.size() >= m_room)
            return traits_type::eof();
        written += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t m_room;
};

TEST_F(CheckerTest, an_unreadable_standard_input_is_an_error_line_and_earlier_lines_stay)
{
    const std::string u = ULoop("u.dat");
    FailingReadBuffer buffer;
    std::istream in(&buffer);
    std::ostringstream out, err;
    const std::vector<std::string> args{"u", u, "-", u};
    EXPECT_EQ(RunChecker(args, in, out, err), kError);
    EXPECT_EQ(out.str(), u + "\t20.00\t5.33\t73\tVyhovuje\n-\terror\tSoubor „-“ nelze přečíst.\n" + u +
                             "\t20.00\t5.33\t73\tVyhovuje\n");
}

TEST_F(CheckerTest, output_that_cannot_be_written_stops_the_run_with_its_own_status)
{
    const std::string u = ULoop("u.dat");
    FullWriteBuffer buffer(10);
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    const std::vector<std::string> args{"u", u, u, u};
    EXPECT_EQ(RunChecker(args, in, out, err), kOutputError);
    EXPECT_EQ(buffer.written, u.substr(0, 10));
}

TEST(OutputFailed, a_closed_pipe_is_quiet_and_other_failures_are_reported)
{
    std::ostringstream quiet, loud;
    EXPECT_EQ(OutputFailed(EPIPE, quiet), kOutputError);
    EXPECT_EQ(quiet.str(), "");
    EXPECT_EQ(OutputFailed(ENOSPC, loud), kOutputError);
    EXPECT_EQ(loud.str(), "dilatany-check: výsledky nelze zapsat na standardní výstup: na zařízení není volné místo\n");
}

// The arguments arrive as UTF-8 on every platform; on Windows the name must
// reach the file system as UTF-16, not through the ANSI code page.
TEST_F(CheckerTest, a_name_with_czech_letters_opens_the_file)
{
    const std::string name = "žluťoučký kůň.dat";
    const fs::path path = m_dir / fs::path(std::u8string(name.begin(), name.end()));
    {
        std::ofstream file(path, std::ios::binary);
        file << Content({"0.00012", "1150", "27", "90", "10", "60", "700", "1500", "1000", "200", "4.5", "159"});
    }
    const std::u8string dir = m_dir.generic_u8string();
    const std::string arg = std::string(dir.begin(), dir.end()) + "/" + name;
    const Run run = Check({"u", arg});
    EXPECT_EQ(run.out, arg + "\t20.00\t5.33\t73\tVyhovuje\n");
    EXPECT_EQ(run.status, kAllPassed);
}

// File names that only POSIX systems allow: a line break, a tab, bytes that
// are not UTF-8. Windows refuses such names.
#ifndef _WIN32
TEST_F(CheckerTest, a_name_with_a_line_break_prints_one_line)
{
    const std::string file = ULoop("a\nb.dat");
    const Run run = Check({"u", file});
    EXPECT_EQ(run.out, EscapeText(file) + "\t20.00\t5.33\t73\tVyhovuje\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);

    const std::string missing = (m_dir / "x\ty.dat").string();
    const Run refused = Check({"u", missing});
    EXPECT_EQ(refused.out, EscapeText(missing) + "\terror\tSoubor „" + EscapeText(missing) + "“ nelze otevřít.\n");
}

TEST_F(CheckerTest, json_names_that_are_not_utf8_carry_their_bytes)
{
    const std::string ff = ULoop("\xff.dat");
    const std::string fe = ULoop("\xfe.dat");
    const Run run = Check({"u", "--json", ff, fe});
    std::istringstream lines(run.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_NE(first, second);
    auto hex = [](const std::string &name) {
        std::string out;
        for (const char c : name) {
            char buf[3];
            std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(c));
            out += buf;
        }
        return out;
    };
    EXPECT_EQ(first.rfind("{\"file\":" + JsonString(ff) + ",\"fileBytes\":\"" + hex(ff) + "\",\"status\":\"pass\"", 0),
              0u)
        << first;
}
#endif

TEST_F(CheckerTest, solve_prints_the_runs_of_passing_values)
{
    const std::string u = ULoop("u.dat");
    const std::string far = ULoop("far.dat", "300");
    const Run run = Check({"u", "--solve", "L2=0:3000:10", u, far});
    EXPECT_EQ(run.out, u + "\tL2\t270..3000\n" + far + "\tL2\t1970..3000\n");
    EXPECT_EQ(run.status, kAllPassed);
    const Run none = Check({"u", "--solve", "L2=0:1000:10", u, far});
    EXPECT_EQ(none.out, u + "\tL2\t270..1000\n" + far + "\tL2\t-\n");
    EXPECT_EQ(none.status, kSomeFailed);

    // The stress grows with the distance between the fixed points: five times
    // the distance needs a reserve of 80 % at 60 m, as the JSON test shows.
    // NAME alone takes the default grid around the file's value: 0:3000:10 here.
    EXPECT_EQ(Check({"u", "--solve", "L2", u}).out, u + "\tL2\t270..3000\n");
    EXPECT_EQ(Check({"u", "--solve", "L2", u}).status, kAllPassed);

    const Run twoRuns = Check({"l", "--solve", "R=0:400:1", "--reserve", "40", LBend("l.dat")});
    EXPECT_EQ(twoRuns.out, m_dir.generic_string() + "/l.dat\tR\t0..79,94..400\n");
}

TEST_F(CheckerTest, solve_json_gives_the_grid_the_runs_and_the_current_value)
{
    const std::string u = ULoop("u.dat");
    const Run run = Check({"u", "--json", "--solve", "L2=0:3000:10", u});
    EXPECT_EQ(run.out, "{\"file\":" + JsonString(u) +
                           ",\"solve\":\"L2\",\"unit\":\"[mm]\",\"from\":\"0\",\"to\":\"3000\",\"step\":\"10\","
                           "\"reserve\":null,\"passing\":[[\"270\",\"3000\"]],\"current\":\"1500\","
                           "\"currentPasses\":true,\"criterion\":\"method\"}\n");
    const Run reserve = Check({"u", "--json", "--solve", "L2=0:3000:10", "--reserve", "080.0", u});
    EXPECT_NE(reserve.out.find("\"reserve\":80,\"passing\":[[\"1970\",\"3000\"]],\"current\":\"1500\","
                               "\"currentPasses\":false,\"criterion\":\"method\"}"),
              std::string::npos)
        << reserve.out;
}

TEST_F(CheckerTest, solve_refusals)
{
    const std::string u = ULoop("u.dat");
    struct Case {
        const char *name;
        std::vector<std::string> args;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"an unknown name",
         {"u", "--solve", "X=0:1:1", u},
         "„X“ není vstup tohoto dilatanu (vstupy: D, s, R, L1, L2, L3, Lf, alpha, E, f, tw, tm)"},
        {"a U-loop name on the L-bend",
         {"l", "--solve", "L3=0:1:1", u},
         "(vstupy: D, s, R, L1, L2, alpha, E, f, tw, tm)"},
        {"a bad grid", {"u", "--solve", "L2=0:3000", u}, "desetinná čísla"},
        {"a zero step", {"u", "--solve", "L2=0:3000:0", u}, "KROK musí být větší než 0"},
        {"a grid too large", {"u", "--solve", "L2=0:1000000:1", u}, "více než 1 000 000 hodnot"},
        {"a bad reserve", {"u", "--solve", "L2", "--reserve", "5%", u}, "rezerva „5%“"},
        {"a reserve without solve", {"u", "--reserve", "5", u}, "--reserve patří k --solve"},
        {"no value", {"u", u, "--solve"}, "chybí hodnota"},
        {"solve and sweep", {"u", "--solve", "L2", "--sweep", "L2", u}, "nelze spojit"},
        {"a sweep of two files", {"u", "--sweep", "L2", u, u}, "právě jeden soubor"},
        {"a plot without a sweep", {"u", "--plot", "x.svg", u}, "--plot patří k --sweep"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = Check(c.args);
        EXPECT_EQ(run.status, kError);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(CheckerTest, solve_reports_refused_files_and_other_unreadable_inputs_as_errors)
{
    const std::string l = LBend("l.dat");
    const std::string emptyModulus = ULoop("e.dat", "60", "27", "");
    const std::string emptyLeg =
        Write("leg.dat", Content({"0.00012", "1150", "27", "90", "10", "60", "700", "", "1000", "200", "4.5", "159"}));
    const Run run = Check({"u", "--solve", "L2=0:3000:10", l, emptyModulus, emptyLeg});
    EXPECT_EQ(run.out, l + "\terror\tSoubor „" + l +
                           "“ neobsahuje data tohoto dilatanu (počet hodnot: 10, potřebný počet: 12).\n" +
                           emptyModulus + "\terror\tTyto údaje nejsou čísla: Modul pružnosti\n" + emptyLeg +
                           "\tL2\t270..3000\n");
    EXPECT_EQ(run.status, kError);
    // Without a grid the box's own value is needed.
    EXPECT_EQ(Check({"u", "--solve", "L2", emptyLeg}).out,
              emptyLeg + "\terror\tVýchozí mřížku pro L2 nelze určit: „“ není číslo.\n");
}

// The governing criterion decides the line, the exit status, the warning of
// an answer not shown that fails, and --strict.
TEST_F(CheckerTest, the_criterion_decides_the_line_the_status_and_the_warning)
{
    const std::string u = ULoop("u.dat");
    const std::string steelAlpha = std::string(DILATANY_EXAMPLES) + "/u-steel.dat";
    struct Case {
        const char *criterion;
        std::string file;
        bool strict;
        std::string line;
        int status;
        std::string warning; // a part of standard error, or "" for none
    };
    const Case cases[] = {
        {"method", u, false, "\t20.00\t5.33\t73\tVyhovuje\n", kAllPassed, ""},
        {"beam", u, false, "\t20.00\t17.20\t14\tVyhovuje\n", kAllPassed, ""},
        {"stricter", u, false, "\t20.00\t17.20\t14\tVyhovuje\n", kAllPassed, ""},
        {"method", steelAlpha, false, "\t174.07\t97.25\t44\tVyhovuje\n", kAllPassed,
         "Pozor: podle teorie nosníků dilatan nevyhovuje (napětí 314.04 MPa, rezerva -80 %)"},
        {"method", steelAlpha, true, "\t174.07\t97.25\t44\tVyhovuje\n", kSomeFailed, "Pozor"},
        {"beam", steelAlpha, false, "\t174.07\t314.04\t-80\t!!! Nevyhovuje !!!\n", kSomeFailed, ""},
        {"stricter", steelAlpha, true, "\t174.07\t314.04\t-80\t!!! Nevyhovuje !!!\n", kSomeFailed, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.criterion) + (c.strict ? " --strict " : " ") + c.file);
        std::vector<std::string> args{"u", "--criterion", c.criterion, c.file};
        if (c.strict)
            args.insert(args.begin() + 1, "--strict");
        const Run run = Check(args);
        EXPECT_EQ(run.out, c.file + c.line);
        EXPECT_EQ(run.status, c.status);
        if (c.warning.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
    }

    // Under beam theory a file the method fails warns, and --strict fails it.
    const std::string legs = Write("legs.dat", "\"0.00012\"\r\n\"1150\"\r\n\"27\"\r\n\"90\"\r\n\"10\"\r\n\"5\"\r\n"
                                               "\"1.5\"\r\n\"200\"\r\n\"4.5\"\r\n\"159\"\r\n");
    const Run beam = Check({"l", "--criterion=beam", legs});
    EXPECT_EQ(beam.out, legs + "\t20.00\t5.61\t72\tVyhovuje\n");
    EXPECT_EQ(beam.status, kAllPassed);
    EXPECT_EQ(beam.err, "dilatany-check: " + legs +
                            ": Pozor: posouzeno podle teorie nosníků; metoda programu: napětí 20.42 MPa, rezerva -2 %, "
                            "nevyhovuje.\n");
    EXPECT_EQ(Check({"l", "--strict", "--criterion", "beam", legs}).status, kSomeFailed);

    const Run bad = Check({"u", "--criterion", "both", u});
    EXPECT_EQ(bad.status, kError);
    EXPECT_EQ(bad.err.rfind("dilatany-check: kritérium „both“ musí být method, beam nebo stricter\n", 0), 0u)
        << bad.err;
}

// The sets a designer must never sign: each gives one answer in the line,
// the status and standard error.
TEST_F(CheckerTest, impossible_pipes_are_refused_and_overflows_are_faults_in_every_mode)
{
    struct Case {
        const char *shape;
        const char *criterion;
        std::string file;
        std::string line; // after the name
        int status;
        std::string err; // a part of standard error, or "" for none
    };
    // File orders: U α E f t_w t_m L_f L3 L2 L1 R s D; L α E f t_w t_m L2 L1 R s D;
    // Z α E f t_w t_m L3 L2 L1 R s D.
    const Case cases[] = {
        {"z", "method",
         Write("z-d0.dat", Content({"0.00012", "1150", "27", "90", "10", "5", "2", "5", "200", "4.5", "0"})),
         "\terror\tTyto údaje nepopisují žádnou trubku: Vnější pruměr potrubí (musí být větší než 0)\n", kError, ""},
        {"l", "method",
         Write("l-wall.dat", Content({"0.00012", "1150", "27", "70", "10", "1.2", "6", "0", "25", "40"})),
         "\terror\tTyto údaje nepopisují žádnou trubku: Tloušťka stěny potrubí (musí být menší než polovina "
         "vnějšího průměru)\n",
         kError, ""},
        {"l", "stricter",
         Write("l-negative.dat", Content({"0.00012", "23000", "-27", "90", "10", "5", "15", "200", "4.5", "-159"})),
         "\terror\tTyto údaje nepopisují žádnou trubku: Vnější pruměr potrubí (musí být větší než 0), Pevnost "
         "(nesmí být menší než 0)\n",
         kError, ""},
        {"z", "method",
         Write("z-overflow.dat", Content({"3e38", "1150", "27", "90", "10", "5", "2", "5", "200", "4.5", "159"})),
         "\tfault\toverflow\n", kSomeFailed, ""},
        {"u", "beam",
         Write("u-overflow.dat",
               Content({"3e38", "1150", "27", "90", "10", "60", "700", "1500", "1000", "200", "4.5", "159"})),
         "\tfault\toverflow\n", kSomeFailed, ""},
        // The method overflows where beam theory, which decides, passes: said on standard error.
        {"u", "beam",
         Write("u-long.dat",
               Content({"0.00012", "1150", "27", "90", "10", "60", "700", "1e30", "1000", "200", "4.5", "159"})),
         "", kAllPassed, "metoda programu: výpočet nelze dokončit (přetečení)"},
        // A leg typed in millimetres where metres are asked is computed, and noted.
        {"l", "method",
         Write("l-mm.dat", Content({"0.00012", "1150", "27", "90", "10", "5", "1200", "200", "4.5", "159"})), "",
         kSomeFailed, "Délka L1 je delší než 300 m (zadáno v milimetrech místo v metrech?)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const Run run = Check({c.shape, "--criterion", c.criterion, c.file});
        if (!c.line.empty()) {
            EXPECT_EQ(run.out, c.file + c.line);
        }
        EXPECT_EQ(run.status, c.status);
        if (c.err.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // No mode shows a number that is not one.
        for (const char *mode : {"--json", "--trace"}) {
            const Run other = Check({c.shape, mode, "--criterion", c.criterion, c.file});
            for (const char *word : {"inf", "Inf", "nan", "NaN"})
                EXPECT_EQ(other.out.find(word), std::string::npos) << mode << "\n" << other.out;
        }
    }
    const Run json =
        Check({"z", "--json",
               Write("z.json.dat", Content({"3e38", "1150", "27", "90", "10", "5", "2", "5", "200", "4.5", "159"}))});
    EXPECT_NE(json.out.find("\"governing\":{\"source\":\"beam\",\"status\":\"fault\""), std::string::npos) << json.out;
}

// A pipe that cools is judged as the same pipe warming, and says that it shortens.
TEST_F(CheckerTest, a_cooling_pipe_is_judged_by_the_size_of_its_length_change)
{
    const std::string warm =
        Write("warm.dat",
              Content({"0.000012", "210000", "235", "90", "10", "60", "700", "300", "1000", "200", "4.5", "159"}));
    const std::string cold =
        Write("cold.dat",
              Content({"0.000012", "210000", "235", "10", "90", "60", "700", "300", "1000", "200", "4.5", "159"}));
    for (const char *criterion : {"method", "beam", "stricter"}) {
        const Run a = Check({"u", "--criterion", criterion, warm});
        const Run b = Check({"u", "--criterion", criterion, cold});
        EXPECT_EQ(a.out.substr(warm.size()), b.out.substr(cold.size())) << criterion;
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(b.status, kSomeFailed);
    }
    const Run trace = Check({"u", "--trace", cold});
    EXPECT_NE(trace.out.find("tepelné zkrácení mezi pevnými body"), std::string::npos) << trace.out;
    EXPECT_NE(trace.out.find(ShorteningSentence()), std::string::npos);
    EXPECT_EQ(Check({"u", "--trace", warm}).out.find("zkrácení"), std::string::npos);
}

// --json gains "criterion" and "governing", the loads by the check that decides.
TEST_F(CheckerTest, json_names_the_criterion_and_the_governing_answer)
{
    const std::string u = ULoop("u.dat");
    const Run run = Check({"u", "--json", "--criterion", "beam", u});
    EXPECT_NE(run.out.find(",\"criterion\":\"beam\",\"governing\":{\"source\":\"beam\",\"status\":\"pass\","
                           "\"allowable\":20,\"stress\":17.197687986439313,\"reserve\":14.01156006780343,"
                           "\"verdict\":\"Vyhovuje\",\"stressText\":\"17.20\",\"reserveText\":\"14\","
                           "\"forces\":{\"F\":430.15502380893423,\"M1\":373.08945924222905}}}\n"),
              std::string::npos)
        << run.out;
    // Every member the method's line had stays as it was.
    EXPECT_EQ(run.out.find("\"status\":\"pass\",\"allowable\":20,\"stress\":5.325394"), run.out.find("\"status\""));
}

// --solve by beam theory: the runs are the grid values whose beam check
// passes, value by value as --json gives its "beam" verdict.
TEST_F(CheckerTest, solve_by_beam_theory_agrees_with_the_beam_verdict_of_every_value)
{
    struct Case {
        const char *shape;
        std::string file;
        const char *grid; // of L2
    };
    const Case cases[] = {{"u", ULoop("u.dat"), "0:3000:50"}, {"l", LBend("l.dat"), "0:8:0.25"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        const Run solve = Check({c.shape, "--solve", std::string("L2=") + c.grid, "--criterion", "beam", c.file});
        const std::string runs = solve.out.substr(solve.out.rfind('\t') + 1);
        const Run sweep = Check({c.shape, "--json", "--sweep", std::string("L2=") + c.grid, c.file});
        // Each sweep line's own beam verdict, as the check of that value gives it in --json.
        std::istringstream lines(sweep.out);
        std::string line, passing;
        std::string first, last;
        auto close = [&] {
            if (!first.empty())
                passing += (passing.empty() ? "" : ",") + first + ".." + last;
            first.clear();
        };
        while (std::getline(lines, line)) {
            const std::string value = line.substr(10, line.find('"', 10) - 10);
            InputTexts texts = std::get<InputTexts>(
                files::ReadInputFile(c.file, c.shape[0] == 'u' ? Shape::ULoop : Shape::LBend, c.file));
            texts[FindFieldByKey(texts.shape, "L2")->index] = value;
            const std::string one = Write("one.dat", std::get<std::string>(files::EncodeInputData(texts)));
            const Run check = Check({c.shape, "--json", one});
            const bool passes = check.out.find("\"beam\":{\"status\":\"pass\"") != std::string::npos;
            if (passes) {
                if (first.empty())
                    first = value;
                last = value;
            } else {
                close();
            }
        }
        close();
        EXPECT_EQ(runs, (passing.empty() ? "-" : passing) + "\n");
    }
}

TEST_F(CheckerTest, sweep_prints_every_grid_value)
{
    const std::string u = ULoop("u.dat");
    const Run run = Check({"u", "--sweep", "f=0:27:13.5", u});
    EXPECT_EQ(run.out, "0\tfault\tdivision-by-zero\n"
                       "13.5\t10.00\t5.33\t47\tVyhovuje\n"
                       "27\t20.00\t5.33\t73\tVyhovuje\n");
    EXPECT_EQ(run.status, kAllPassed);
    const Run json = Check({"u", "--json", "--sweep", "f=0:27:27", u});
    EXPECT_EQ(json.out, "{\"value\":\"0\",\"status\":\"fault\",\"fault\":\"division-by-zero\","
                        "\"criterion\":\"method\",\"governing\":{\"source\":\"method\",\"status\":\"fault\","
                        "\"fault\":\"division-by-zero\",\"faultAt\":\"reserve\"}}\n"
                        "{\"value\":\"27\",\"status\":\"pass\",\"allowable\":20,\"stress\":5.325394,"
                        "\"reserve\":73.37303,\"verdict\":\"Vyhovuje\",\"criterion\":\"method\","
                        "\"governing\":{\"source\":\"method\",\"status\":\"pass\",\"allowable\":20,"
                        "\"stress\":5.325394,\"reserve\":73.37303,\"verdict\":\"Vyhovuje\",\"stressText\":\"5.33\","
                        "\"reserveText\":\"73\"}}\n");
    EXPECT_EQ(Check({"u", "--sweep", "Lf=300:400:100", u}).status, kSomeFailed);
}

TEST_F(CheckerTest, sweep_plot_is_svg_with_the_series_and_the_passing_range)
{
    const std::string u = ULoop("u.dat");
    const std::string svgPath = (m_dir / "chart.svg").string();
    // Values 0 .. 3000 step 250: 0 and 250 fail, the rest pass; L2 = 0 computes.
    const Run run = Check({"u", "--sweep", "L2=0:3000:250", "--plot", svgPath, u});
    ASSERT_EQ(run.status, kAllPassed) << run.err;
    std::ifstream file(svgPath);
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<XmlElement> elements = ParseXml(svg);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].name, "svg");
    EXPECT_EQ(elements[0].attributes.at("version"), "1.1");

    std::map<std::string, XmlElement> byId;
    for (const XmlElement &e : elements)
        if (e.attributes.count("id"))
            byId[e.attributes.at("id")] = e;
    ASSERT_TRUE(byId.count("stress") && byId.count("allowable") && byId.count("pass-1") && byId.count("current"));
    EXPECT_FALSE(byId.count("pass-2"));
    EXPECT_FALSE(byId.count("stress-2"));

    auto points = [](const std::string &list) {
        std::vector<std::pair<double, double>> out;
        std::istringstream in(list);
        std::string pair;
        while (in >> pair)
            out.emplace_back(std::stod(pair.substr(0, pair.find(','))), std::stod(pair.substr(pair.find(',') + 1)));
        return out;
    };
    const auto stress = points(byId["stress"].attributes.at("points"));
    const auto allowable = points(byId["allowable"].attributes.at("points"));
    ASSERT_EQ(stress.size(), 13u);
    ASSERT_EQ(allowable.size(), 13u);
    // Equal steps in x; the allowable stress is a flat line; the stress falls
    // as the leg grows and crosses the allowable line between 250 and 500.
    for (std::size_t n = 1; n < stress.size(); ++n) {
        EXPECT_NEAR(stress[n].first - stress[n - 1].first, stress[1].first - stress[0].first, 0.02);
        EXPECT_DOUBLE_EQ(allowable[n].second, allowable[0].second);
        EXPECT_GT(stress[n].second, stress[n - 1].second); // SVG y grows downwards
    }
    EXPECT_LT(stress[1].second, allowable[1].second);
    EXPECT_GT(stress[2].second, allowable[2].second);
    // The shaded range starts between 250 and 500 and runs to the end.
    const double x0 = std::stod(byId["pass-1"].attributes.at("x"));
    EXPECT_GT(x0, stress[1].first);
    EXPECT_LT(x0, stress[2].first);
    // The file's own value, 1500 mm, is the seventh grid value.
    EXPECT_NEAR(std::stod(byId["current"].attributes.at("x1")), stress[6].first, 0.02);
    EXPECT_NE(svg.find("Délka L2 [mm]"), std::string::npos);
    EXPECT_NE(svg.find("Napětí [MPa]"), std::string::npos);
}

TEST_F(CheckerTest, json_of_the_l_bend_carries_the_legs_after_the_exchange_and_the_loads)
{
    // Leg 1 typed as the shorter one: the check exchanges them.
    const std::string l =
        Write("swapped.dat", Content({"0.00012", "1150", "27", "90", "10", "15", "5", "50", "4.5", "159"}));
    const Run run = Check({"l", "--json", l});
    // R = 50 mm is below D/2: a sharp corner, R used as 0.
    EXPECT_NE(run.out.find("\"inputs\":{\"D\":0.159,\"s\":0.0045,\"R\":0,\"L1\":15,\"L2\":5,"), std::string::npos)
        << run.out;
    // F1 = 43.20623 N, F2 = −5.440784 N; F = √(F1² + F2²) in double, rounded once.
    const double f1 = 43.206226f, f2 = -5.440784f;
    EXPECT_NE(run.out.find("\"M2\":219.63165"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"forces\":{\"F1\":43.206226,\"F2\":-5.440784,\"F\":" +
                           JsonNumber(static_cast<float>(std::sqrt(f1 * f1 + f2 * f2))) + ",\"M2\":219.63165}"),
              std::string::npos)
        << run.out;
}

TEST_F(CheckerTest, json_fault_lines_name_the_step_and_keep_only_the_values_before_it)
{
    struct Case {
        const char *name;
        Shape shape;
        std::vector<const char *> texts;
        const char *faultAt;
        const char *quantities;
    };
    const std::vector<Case> cases = {
        {"U-loop wall 0: a power of λ = 0",
         Shape::ULoop,
         {"0.00012", "1150", "27", "90", "10", "60", "700", "1500", "1000", "200", "0", "159"},
         "i",
         "\"quantities\":{\"I\":0,\"lambda\":0},\"criterion\""},
        {"L-bend straight line: the determinant",
         Shape::LBend,
         {"0.00012", "1150", "27", "90", "10", "0", "15", "0", "4.5", "159"},
         "F1",
         nullptr},
        {"U-loop modulus beyond single precision",
         Shape::ULoop,
         {"0.00012", "1e33", "27", "90", "10", "60", "700", "1500", "1000", "200", "4.5", "159"},
         "E",
         "\"quantities\":{},\"criterion\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        for (const char *t : c.texts)
            bytes += std::string("\"") + t + "\"\r\n";
        const std::string file = Write("fault.dat", bytes);
        const Run run = Check({c.shape == Shape::ULoop ? "u" : "l", "--json", file});
        EXPECT_EQ(run.status, kSomeFailed);
        EXPECT_NE(run.out.find(std::string("\"faultAt\":\"") + c.faultAt + "\""), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("\"forces\""), std::string::npos);
        if (c.quantities) {
            EXPECT_NE(run.out.find(c.quantities), std::string::npos) << run.out;
        }
    }
}

TEST_F(CheckerTest, trace_prints_the_inputs_every_step_the_loads_and_the_results)
{
    const std::string u = ULoop("u.dat");
    const Run run = Check({"u", "--trace", u});
    EXPECT_EQ(run.status, kAllPassed);
    for (const char *line : {
             "  Délka L2                          1500        [mm]\n",
             "  λ       0.1508154      –     charakteristika poddajnosti oblouku\n",
             "  k       7.353131       –     součinitel poddajnosti oblouku\n",
             "  B       21.19779       m³    moment čáry dilatanu k ose potrubí\n",
             "  M       137.5515       N·m   největší ohybový moment\n",
             "Zatížení pevných bodů:\n  F       133.2008       N     ",
             "  Napětí na dilatanu    5.33      MPa\n  Rezerva napětí        73        %\n  Vyhovuje\n",
         }) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }

    const std::string fault = Write(
        "fault.dat", Content({"0.00012", "1150", "27", "90", "10", "60", "700", "1500", "1000", "200", "0", "159"}));
    const Run faulted = Check({"u", "--trace", fault});
    EXPECT_EQ(faulted.status, kSomeFailed);
    EXPECT_NE(faulted.out.find("Výpočet nelze dokončit: dělení nulou. Krok: i (součinitel zvýšení napětí v oblouku)\n"),
              std::string::npos)
        << faulted.out;
    EXPECT_EQ(faulted.out.find("  k "), std::string::npos) << "no value after the faulting step";
    EXPECT_EQ(faulted.out.find("Výsledky"), std::string::npos);

    const Run refused = Check({"u", "--trace", LBend("l.dat")});
    EXPECT_EQ(refused.status, kError);
    EXPECT_NE(refused.out.find("  Chyba: Soubor „"), std::string::npos);
}

std::string ReadAll(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(CheckerTest, report_holds_every_input_quantity_load_and_result)
{
    // A file name and a box text with characters HTML must escape. Windows
    // refuses < and > in a file name; there the name holds & and ' instead.
#ifdef _WIN32
    const char *name = "a'b&c.dat";
#else
    const char *name = "a<b>&c.dat";
#endif
    const std::string file =
        Write(name, Content({"0.00012", "1150", "27", "90", "10", "60", "700", "1500", "1000", "200", "4.5", "159 "}));
    const std::string page = (m_dir / "report.html").string();
    const Run run = Check({"u", "--report", page, file});
    ASSERT_EQ(run.status, kAllPassed) << run.err;
    const std::string html = ReadAll(page);
    ParseXml(html); // balanced, attributes quoted
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("http://www.w3.org/2000/svg\"", 0) != std::string::npos, true);
    EXPECT_EQ(html.find(" src="), std::string::npos) << "no external resources";
    EXPECT_EQ(html.find(" href="), std::string::npos) << "no external resources";
    EXPECT_NE(html.find("@page { size: A4"), std::string::npos);

    const std::vector<std::string> cells = Cells(html);
    EXPECT_TRUE(HasRow(cells, {"Program:", ProgramNameAndVersion()}));
    EXPECT_TRUE(HasRow(cells, {"Vstupní soubor:", file}));
    EXPECT_TRUE(HasRow(cells, {"SHA-256 souboru:", Sha256Hex(ReadAll(file))}));
    EXPECT_TRUE(HasRow(cells, {"Vnější průmer potrubí", "159 ", "[mm]"}));
    EXPECT_TRUE(HasRow(cells, {"Délka L2", "1500", "[mm]"}));
    // Numbers in Czech notation, the digits of the details of the calculation.
    EXPECT_TRUE(HasRow(cells, {"D", "vnější průměr potrubí", "0,159", "m"}));
    EXPECT_TRUE(HasRow(cells, {"λ", "charakteristika poddajnosti oblouku", "0,1508154", "–"}));
    EXPECT_TRUE(HasRow(cells, {"B", "moment čáry dilatanu k ose potrubí", "21,19779", "m³"}));
    EXPECT_TRUE(HasRow(cells, {"M", "největší ohybový moment", "137,5515", "N·m"}));
    EXPECT_TRUE(HasRow(cells, {"F", "síla v ose potrubí, která vyrovná prodloužení", "133,2008", "N"}));
    EXPECT_TRUE(HasRow(cells, {"E", "modul pružnosti", "1\u202f150\u202f000\u202f000", "Pa"}));
    // The results by the method and beside them by beam theory, on page 1.
    EXPECT_TRUE(HasRow(cells, {"σ_a – Dovolené napětí", "20,00", "20,00", "MPa"}));
    EXPECT_TRUE(HasRow(cells, {"σ – Napětí na dilatanu", "5,33", "17,20", "MPa"}));
    EXPECT_TRUE(HasRow(cells, {"Rezerva napětí", "73", "14", "%"}));
    EXPECT_TRUE(HasRow(cells, {"Využití σ/σ_a", "26,6", "86,0", "%"}));
    EXPECT_NE(html.find("<td class=\"verdict\">Vyhovuje</td>"), std::string::npos);
    // The inputs once, in the window's order, with the typed texts in Czech notation.
    EXPECT_TRUE(HasRow(
        cells, {"D", "Vnější průmer potrubí", "159 ", "mm", "α", "Součinitel teplotní roztažnosti", "0,00012", "1/K"}));
    EXPECT_TRUE(HasRow(cells, {"L2", "Délka L2", "1\u202f500", "mm", "t_m", "Teplota montáže", "10", "°C"}));
    // The dimensioned drawing, inline, with the lengths as typed.
    EXPECT_NE(html.find(">L3 = 700 mm</text>"), std::string::npos);
    EXPECT_NE(html.find(">ΔL = 576,0 mm</text>"), std::string::npos);
    EXPECT_EQ(html.find("<?xml", html.find("<body>")), std::string::npos);
}

TEST_F(CheckerTest, project_report_is_the_projects_sheet_with_its_hash)
{
    const std::string project =
        Write("budova.dilatany", files::EncodeProject([] {
                  Project p;
                  p.block.stavba = "Bytový dům <Luční>";
                  for (const auto &[mark, shape] : {std::pair{"K1", Shape::ULoop}, std::pair{"K2", Shape::LBend}}) {
                      Compensator c;
                      c.mark = mark;
                      c.texts = DefaultTexts(shape);
                      p.compensators.push_back(c);
                  }
                  // A second leg of a metre: the L-bend fails.
                  p.compensators[1].texts[FindFieldByKey(Shape::LBend, "L2")->index] = "1";
                  return p;
              }()));
    const std::string page = (m_dir / "projekt.html").string();
    const Run run = Check({"project", "--report", page, project});
    ASSERT_EQ(run.status, kSomeFailed) << run.err << run.out;
    const std::string html = ReadAll(page);
    ParseXml(html);
    // The cover names the building, escaped, and counts the verdicts; then
    // each compensator's own sheet, with the project file's name and hash.
    EXPECT_NE(html.find("Bytový dům &lt;Luční&gt;"), std::string::npos);
    EXPECT_NE(html.find("Vyhovuje: 1 z 2 kompenzátorů, nevyhovuje: 1."), std::string::npos);
    const std::vector<std::string> cells = Cells(html);
    EXPECT_TRUE(HasRow(cells, {"SHA-256 souboru:", Sha256Hex(ReadAll(project))}));
    EXPECT_LT(html.find("K1"), html.find("K2"));
    // Refused like any other sheet: never over the project it reads.
    const Run over = Check({"project", "--report", project, project});
    EXPECT_EQ(over.status, kError);
}

// The checker finds each compensator's pipe and material in the shipped
// catalogue, as a window finds them in the catalogue it reads.
TEST_F(CheckerTest, project_report_names_each_compensators_pipe_and_material)
{
    const std::string project =
        Write("stoupacka.dilatany", files::EncodeProject([] {
                  Project p;
                  Compensator riser;
                  riser.mark = "S1";
                  riser.texts = DefaultTexts(Shape::LBend);
                  for (const auto &[key, text] : {std::pair<std::string_view, std::string_view>{"D", "40"},
                                                  {"s", "5.5"},
                                                  {"alpha", "0.00015"},
                                                  {"E", "850"},
                                                  {"tw", "70"}})
                      riser.texts[FindFieldByKey(Shape::LBend, key)->index] = text;
                  riser.choice = {"ppr-s32", "40x5.5", "ppr", "", false};
                  Compensator typed = riser;
                  typed.mark = "K2";
                  typed.choice = {};
                  Compensator gone = riser;
                  gone.mark = "K3";
                  gone.choice.size = "41x5.5";
                  p.compensators = {riser, typed, gone};
                  return p;
              }()));
    const std::string page = (m_dir / "stoupacka.html").string();
    const Run run = Check({"project", "--report", page, project});
    ASSERT_NE(run.status, kError) << run.err << run.out;
    const std::string html = ReadAll(page);
    const std::vector<std::string> cells = Cells(html);
    const std::string material = "PP-R: α = 0,00015 1/K (S02, S20, S21, S23); E = 850 MPa při 23 °C (S02)";
    EXPECT_TRUE(
        HasRow(cells, {"Potrubí", "PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01, S02)", "Materiál", material}));
    EXPECT_TRUE(HasRow(cells, {"Potrubí", "zadáno ručně", "Materiál", "zadáno ručně"}));
    EXPECT_TRUE(HasRow(cells, {"Potrubí", "ppr-s32, 41x5.5 – není v katalogu", "Materiál", material}));
    // In the order of the project.
    EXPECT_LT(html.find("40 × 5,5 (zdroje"), html.find("zadáno ručně"));
    EXPECT_LT(html.find("zadáno ručně"), html.find("41x5.5"));
}

TEST_F(CheckerTest, report_takes_the_project_block_as_options_and_states_the_method)
{
    const std::string in = ULoop("in.dat");
    const std::string page = (m_dir / "r.html").generic_string();
    const Run run = Check({"u",
                           "--report",
                           page,
                           "--stavba",
                           "Teplovod Žižkov",
                           "--objekt",
                           "Předávací stanice",
                           "--investor",
                           "Městská část Praha 3",
                           "--zakazka",
                           "Z-17",
                           "--stupen",
                           "DPS",
                           "--priloha",
                           "4.2",
                           "--revize",
                           "B",
                           "--oznaceni",
                           "K3",
                           "--zpracovatel",
                           "Teplo Projekt s.r.o.",
                           "--autorizace",
                           "ČKAIT 0012345",
                           "--vypracoval",
                           "Ing. Dvořáková",
                           "--kontroloval",
                           "Ing. Říha",
                           "--datum",
                           "11. 12. 2026",
                           in});
    ASSERT_EQ(run.status, kAllPassed) << run.err;
    EXPECT_EQ(run.out, in + "\t20.00\t5.33\t73\tVyhovuje\n") << "the check line stays as it was";
    const std::string html = ReadAll(page);
    ParseXml(html);
    const std::vector<std::string> cells = Cells(html);
    for (const auto &[caption, text] :
         std::vector<std::pair<std::string, std::string>>{{"Stavba", "Teplovod Žižkov"},
                                                          {"Objekt", "Předávací stanice"},
                                                          {"Investor", "Městská část Praha 3"},
                                                          {"Zakázka", "Z-17"},
                                                          {"Stupeň dokumentace", "DPS"},
                                                          {"Příloha č.", "4.2"},
                                                          {"Revize", "B"},
                                                          {"Označení kompenzátoru", "K3"},
                                                          {"Zpracovatel", "Teplo Projekt s.r.o."},
                                                          {"Číslo autorizace", "ČKAIT 0012345"}})
        EXPECT_TRUE(HasRow(cells, {caption, text})) << caption;
    EXPECT_NE(html.find("<h1>Posouzení kompenzátoru K3 – U-kompenzátor</h1>"), std::string::npos);
    EXPECT_NE(html.find("<span>Stavba: Teplovod Žižkov</span><span>Zakázka: Z-17</span><span>Příloha č.: 4.2</span>"
                        "<span>Revize: B</span>"),
              std::string::npos)
        << "the running header";
    // The names and the date above the lines to sign on and the box for the stamp.
    EXPECT_NE(html.find("<tr><th>Vypracoval</th><th>Kontroloval</th><th>Datum</th></tr>\n<tr><td>Ing. Dvořáková</td>"
                        "<td>Ing. Říha</td><td>11. 12. 2026</td></tr>\n<tr><td class=\"sign\">podpis</td><td "
                        "class=\"sign\">podpis</td><td class=\"stamp\">razítko</td></tr>"),
              std::string::npos);
    for (const std::string_view sentence : MethodSentences())
        EXPECT_NE(html.find(XmlEscape(sentence)), std::string::npos) << sentence;
    EXPECT_TRUE(HasRow(cells, {"SHA-256 souboru:", Sha256Hex(ReadAll(in))})) << "the sheet keeps its file's hash";

    // Without the options the block stands empty, to be filled in by hand.
    const std::string blank = (m_dir / "blank.html").generic_string();
    ASSERT_EQ(Check({"u", "--report", blank, in}).status, kAllPassed);
    const std::vector<std::string> blankCells = Cells(ReadAll(blank));
    for (const ProjectField &field : ProjectFields()) {
        if (field.place == ProjectField::Place::Block) {
            EXPECT_TRUE(HasRow(blankCells, {std::string(field.caption), ""})) << field.caption;
        }
    }
}

TEST_F(CheckerTest, project_block_options_are_given_once_and_only_with_report)
{
    const std::string in = ULoop("in.dat");
    const std::string page = (m_dir / "r.html").generic_string();
    for (const ProjectField &field : ProjectFields()) {
        const std::string option(field.option);
        SCOPED_TRACE(option);
        const Run twice = Check({"u", "--report", page, option, "a", option, "b", in});
        EXPECT_EQ(twice.status, kError);
        EXPECT_NE(twice.err.find("dilatany-check: " + option + " nelze opakovat\n"), std::string::npos) << twice.err;
        const Run alone = Check({"u", option, "a", in});
        EXPECT_EQ(alone.status, kError);
        EXPECT_NE(alone.err.find("dilatany-check: " + option + " patří k --report\n"), std::string::npos) << alone.err;
        const Run missing = Check({"u", "--report", page, in, option});
        EXPECT_EQ(missing.status, kError);
        EXPECT_NE(missing.err.find("chybí hodnota"), std::string::npos) << missing.err;
        EXPECT_NE(UsageText().find(option), std::string::npos) << "the usage text names it";
        EXPECT_FALSE(fs::exists(page));
    }
}

TEST_F(CheckerTest, report_refusals)
{
    const std::string u = ULoop("u.dat");
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"u", "--report", "x.html", u, u},
                                               {"u", "--report", "x.html", "-"},
                                               {"u", "--report", "x.html", "--solve", "L2", u},
                                               {"u", "--trace", "--report", "x.html", u}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(Check(args).status, kError);
    }
    const Run refused = Check({"u", "--report", (m_dir / "r.html").string(), LBend("l.dat")});
    EXPECT_EQ(refused.status, kError);
    EXPECT_NE(refused.err.find("protokol nelze sestavit"), std::string::npos);
    const Run unwritable = Check({"u", "--report", (m_dir / "no" / "r.html").string(), u});
    EXPECT_EQ(unwritable.status, kError);
    EXPECT_NE(unwritable.err.find("protokol nelze zapsat"), std::string::npos);
}

// The inputs that an output would overwrite are named for the format the
// output writes: a name with another ending is refused before this check.
TEST_F(CheckerTest, an_output_that_is_an_input_or_the_other_output_is_refused_before_anything_is_written)
{
    const std::string in = ULoop("in.dat"), inHtml = ULoop("in.html"), inSvg = ULoop("in.svg");
    const std::string before = ReadAll(in);
    fs::create_directories(m_dir / "sub");
    std::error_code ec;
    fs::create_symlink(m_dir / "in.dat", m_dir / "link.html", ec);
    bool symlinks = !ec;
    // Links to files not there yet, the one a write would create.
    fs::create_symlink("x.svg", m_dir / "x.html", ec);
    symlinks = symlinks && !ec;
    fs::create_symlink("sub/../y.svg", m_dir / "y.html", ec);
    symlinks = symlinks && !ec;
    fs::create_hard_link(m_dir / "in.dat", m_dir / "hard.html", ec);
    const bool hardLinks = !ec;
    const std::string dir = m_dir.generic_string();

    struct Case {
        const char *name;
        std::vector<std::string> args;
        const char *named; // the output the message names
        bool needsSymlink = false;
        bool needsHardLink = false;
    };
    const std::vector<Case> cases = {
        {"the sheet over its input", {"u", "--report", inHtml, inHtml}, "in.html"},
        {"the chart over its input", {"u", "--sweep", "L2=0:10:5", "--plot", inSvg, inSvg}, "in.svg"},
        {"the chart over the input of a sheet",
         {"u", "--sweep", "L2", "--plot", inSvg, "--report", dir + "/r.html", inSvg},
         "in.svg"},
        {"chart and sheet in one new file",
         {"u", "--sweep", "L2", "--plot", dir + "/x.svg", "--report", dir + "/x.html", in},
         "x.svg",
         true},
        {"another spelling of the path", {"u", "--report", dir + "/sub/../in.html", inHtml}, "in.html"},
        {"another spelling of one new file",
         {"u", "--sweep", "L2", "--plot", dir + "/y.svg", "--report", dir + "/y.html", in},
         "y.svg",
         true},
        {"a symbolic link to the input", {"u", "--report", dir + "/link.html", in}, "link.html", true},
        {"a hard link to the input", {"u", "--report", dir + "/hard.html", in}, "hard.html", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.needsSymlink && !symlinks) || (c.needsHardLink && !hardLinks))
            continue; // the file system has no such links; the other rows still run
        const Run run = Check(c.args);
        EXPECT_EQ(run.status, kError);
        EXPECT_EQ(run.out, "") << "nothing is read or checked";
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        const std::string refusal = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ(refusal.find("příponu"), std::string::npos) << "refused as the same file: " << refusal;
        EXPECT_EQ(ReadAll(in), before);
        EXPECT_EQ(ReadAll(inHtml), before);
        EXPECT_EQ(ReadAll(inSvg), before);
        EXPECT_FALSE(fs::exists(m_dir / "x.svg"));
        EXPECT_FALSE(fs::exists(m_dir / "y.svg"));
        EXPECT_FALSE(fs::exists(m_dir / "r.html"));
    }
}

// The chart is written as SVG and the sheet as HTML, whatever the name: a
// name promising another format is refused (status 2) before any file is
// read, computed or written, and a file of that name stays as it was.
TEST_F(CheckerTest, an_output_named_for_another_format_is_refused_before_anything_is_done)
{
    const std::string in = ULoop("in.dat");
    const std::string dir = m_dir.generic_string();
    Write("old.pdf", "an old document");
    struct Case {
        std::vector<std::string> args;
        std::string refusal; // the first line of standard error
    };
    const Case cases[] = {
        {{"u", "--report", dir + "/old.pdf", in},
         "dilatany-check: --report zapisuje protokol ve formátu HTML, jméno souboru „" + dir +
             "/old.pdf“ proto musí mít příponu .html nebo .htm"},
        {{"u", "--sweep", "L2", "--plot", dir + "/graf.png", in},
         "dilatany-check: --plot zapisuje graf ve formátu SVG, jméno souboru „" + dir +
             "/graf.png“ proto musí mít příponu .svg"},
        {{"u", "--sweep", "L2", "--plot", dir + "/graf.svg", "--report", dir + "/p.pdf", in},
         "dilatany-check: --report zapisuje protokol ve formátu HTML, jméno souboru „" + dir +
             "/p.pdf“ proto musí mít příponu .html nebo .htm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Run run = Check(c.args);
        EXPECT_EQ(run.status, kError);
        EXPECT_EQ(run.out, "") << "nothing is read or checked";
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.refusal);
        EXPECT_NE(run.err.find("Použití:"), std::string::npos) << "a usage error shows the usage";
        EXPECT_EQ(ReadAll(dir + "/old.pdf"), "an old document");
        std::vector<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"in.dat", "old.pdf"}));
    }
}

TEST_F(CheckerTest, output_options_are_given_once_and_never_as_standard_output)
{
    const std::string in = ULoop("in.dat");
    const std::string dir = m_dir.generic_string();
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"u", "--solve", "L2", "--reserve", "10", "--reserve", "20", in},
             {"u", "--sweep", "L2", "--plot", dir + "/a.svg", "--plot", dir + "/b.svg", in},
             {"u", "--report", dir + "/a.html", "--report", dir + "/b.html", in},
             {"u", "--sweep", "L2", "--plot", "-", in},
             {"u", "--report", "-", in},
         }) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Run run = Check(args);
        EXPECT_EQ(run.status, kError);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists("-"));
    }
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_dir), fs::directory_iterator()),
              std::vector<fs::path>{m_dir / "in.dat"});
}

TEST_F(CheckerTest, when_standard_output_fails_no_chart_or_sheet_is_written)
{
    const std::string in = ULoop("in.dat");
    const std::string chart = (m_dir / "p.svg").generic_string(), sheet = (m_dir / "r.html").generic_string();
    Write("p.svg", "old chart");
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"u", "--sweep", "L2=0:3000:1", "--plot", chart, "--report", sheet, in},
             {"u", "--sweep", "L2=0:3000:1", "--json", "--plot", chart, in},
             {"u", "--report", sheet, in},
         }) {
        SCOPED_TRACE(::testing::PrintToString(args));
        FullWriteBuffer buffer(100);
        std::ostream out(&buffer);
        std::istringstream input;
        std::ostringstream err;
        EXPECT_EQ(RunChecker(args, input, out, err), kOutputError);
        EXPECT_EQ(ReadAll(chart), "old chart");
        EXPECT_FALSE(fs::exists(sheet));
    }
}

TEST_F(CheckerTest, a_chart_or_sheet_that_cannot_be_saved_says_why)
{
    const std::string in = ULoop("in.dat");
    fs::create_directories(m_dir / "folder.svg");
    const Run chart = Check({"u", "--sweep", "L2=0:10:5", "--plot", (m_dir / "folder.svg").generic_string(), in});
    EXPECT_EQ(chart.status, kError);
    EXPECT_NE(chart.err.find("graf nelze zapsat do „"), std::string::npos) << chart.err;
    EXPECT_NE(chart.err.find("“: není soubor"), std::string::npos) << chart.err;
    const Run sheet = Check({"u", "--report", (m_dir / "none" / "r.html").generic_string(), in});
    EXPECT_EQ(sheet.status, kError);
    EXPECT_NE(sheet.err.find("protokol nelze zapsat do „"), std::string::npos) << sheet.err;
    EXPECT_NE(sheet.err.find("“: "), std::string::npos) << "a reason follows the name: " << sheet.err;
}

TEST_F(CheckerTest, the_reserve_is_compared_before_it_is_rounded_for_display)
{
    // 49.548 % at L2 = 750 mm prints as 50 but does not reach --reserve 50.
    const std::string in = ULoop("in.dat");
    const Run sweep = Check({"u", "--sweep", "L2=750:750:1", in});
    EXPECT_EQ(sweep.out, "750\t20.00\t10.09\t50\tVyhovuje\n");
    const Run solve = Check({"u", "--solve", "L2=740:770:1", "--reserve", "50", in});
    EXPECT_EQ(solve.out, in + "\tL2\t759..770\n");
}

TEST_F(CheckerTest, a_method_pass_that_beam_theory_fails_is_warned_of_and_fails_under_strict)
{
    // L_f = 100 m: the method gives 8.88 MPa, beam theory 28.66 MPa > 20.
    const std::string safe = ULoop("safe.dat"), unsafe = ULoop("unsafe.dat", "100");
    struct Case {
        const char *name;
        std::vector<std::string> args;
        int status;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"both pass", {"u", safe}, kAllPassed, false},
        {"beam theory fails", {"u", unsafe}, kAllPassed, true},
        {"beam theory fails, strict", {"u", "--strict", unsafe}, kSomeFailed, true},
        {"both pass, strict", {"u", "--strict", safe}, kAllPassed, false},
        {"trace, strict", {"u", "--trace", "--strict", unsafe}, kSomeFailed, true},
        {"json keeps its lines", {"u", "--json", unsafe}, kAllPassed, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = Check(c.args);
        EXPECT_EQ(run.status, c.status);
        const std::string warning =
            "dilatany-check: " + unsafe +
            ": Pozor: podle teorie nosníků dilatan nevyhovuje (napětí 28.66 MPa, rezerva -43 %), "
            "i když výpočet vyhovuje.\n";
        EXPECT_EQ(run.err, c.warned ? warning : "");
    }
    // The text lines stay as they were.
    EXPECT_EQ(Check({"u", "--strict", unsafe}).out, unsafe + "\t20.00\t8.88\t56\tVyhovuje\n");
    EXPECT_EQ(Check({"u", "--strict", "--solve", "L2", safe}).status, kError);
}

TEST_F(CheckerTest, trace_and_sheet_give_the_beam_check_beside_the_method)
{
    const std::string l = LBend("l.dat");
    const Run trace = Check({"l", "--trace", l});
    for (const char *line : {
             "Kontrola podle teorie nosníků (tatáž střednice, tatáž k a i, oba pevné body vetknuté):\n",
             "  F1      38.39252       N     síla rovnoběžně s ramenem 1\n",
             "  M2      -148.0165      N·m   moment v pevném bodě ramene 2\n",
             "  M_obl   50.61658       N·m   největší moment v oblouku\n",
             "  σ       1.959654       MPa   největší napětí (v oblouku krát i)\n",
             "  Kontrola podle teorie nosníků: napětí 1.96 MPa, rezerva 90 %, vyhovuje.\n",
         })
        EXPECT_NE(trace.out.find(line), std::string::npos) << line << trace.out;

    const std::string page = (m_dir / "r.html").generic_string();
    ASSERT_EQ(Check({"u", "--report", page, ULoop("u.dat", "100")}).status, kAllPassed);
    const std::string html = ReadAll(page);
    const std::vector<std::string> cells = Cells(html);
    EXPECT_TRUE(HasRow(cells, {"Napětí na dilatanu", "8,88", "28,66", "MPa"}));
    EXPECT_TRUE(HasRow(cells, {"Rezerva napětí", "56", "-43", "%"}));
    EXPECT_TRUE(HasRow(cells, {"Verdikt", "Vyhovuje", "!!! Nevyhovuje !!!", ""}));
    EXPECT_NE(html.find("<td>síla v ose potrubí v pevných bodech</td>"), std::string::npos);
    EXPECT_NE(html.find("<p class=\"fault\">Pozor: podle teorie nosníků dilatan nevyhovuje"), std::string::npos);
    EXPECT_NE(html.find("Steinerova věta jej odečítá"), std::string::npos);
}

TEST_F(CheckerTest, eighteen_significant_digits_are_refused_as_too_precise)
{
    const std::string in = ULoop("in.dat");
    const Run grid = Check({"u", "--solve", "L2=100000000000000000:100000000000000000:1", in});
    EXPECT_EQ(grid.status, kError);
    EXPECT_NE(grid.err.find("více než 17 platných číslic"), std::string::npos) << grid.err;
    const Run reserve = Check({"u", "--solve", "L2", "--reserve", "50.0000000000000001", in});
    EXPECT_EQ(reserve.status, kError);
    EXPECT_NE(reserve.err.find("rezerva „50.0000000000000001“ má více než 17 platných číslic"), std::string::npos)
        << reserve.err;
    const Run notDecimal = Check({"u", "--solve", "L2", "--reserve", "5e1", in});
    EXPECT_NE(notDecimal.err.find("není desetinné číslo"), std::string::npos) << notDecimal.err;
}

TEST_F(CheckerTest, the_default_grid_serves_every_value_the_check_accepts)
{
    for (const char *E : {"1e17", "5e16", "3.4e38", "1e-40"}) {
        SCOPED_TRACE(E);
        const std::string in = ULoop("e.dat", "60", "27", E);
        const Run run = Check({"u", "--solve", "E", in});
        EXPECT_NE(run.status, kError) << run.out << run.err;
        EXPECT_EQ(run.out.find("není číslo"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.rfind(in + "\tE\t", 0), 0u) << run.out;
    }
}

TEST_F(CheckerTest, trace_columns_stay_apart_whatever_the_length_of_a_text)
{
    const std::string in = Write(
        "a.dat", Content({"0.0001200000", "1150", "27", "90", "10", "60", "700", "1500", "1000", "200", "4.5", "159"}));
    const Run run = Check({"u", "--trace", in});
    EXPECT_NE(run.out.find("0.0001200000 [1/K]\n"), std::string::npos) << run.out;
    // Every row of the inputs keeps at least one blank between its columns.
    EXPECT_EQ(run.out.find("0[1/K]"), std::string::npos);
}

TEST_F(CheckerTest, the_sheet_shows_every_text_exactly_and_stays_utf8)
{
    // Box texts with controls: NUL, VT, FF and the C1 characters that bytes
    // 0x81, 0x83, 0x88, 0x90 and 0x98 of code page 1250 read as.
    std::string bytes;
    const std::vector<std::string> texts = {std::string("0.00012\0", 8) + "x",
                                            "1150\x0b",
                                            "27\x0c",
                                            "90\x81",
                                            "10\x83",
                                            "60\x88",
                                            "700\x90",
                                            "1500\x98",
                                            "1000",
                                            "200",
                                            "4.5",
                                            "a\\x01"};
    for (const std::string &t : texts)
        bytes += "\"" + t + "\"\r\n";
#ifdef _WIN32
    const std::string name = "controls.dat";
#else
    const std::string name = "a\xff.dat";
#endif
    const std::string in = Write(name, bytes);
    const std::string page = (m_dir / "r.html").generic_string();
    const Run run = Check({"u", "--report", page, in});
    ASSERT_TRUE(fs::exists(page)) << run.err;
    const std::string html = ReadAll(page);
    EXPECT_TRUE(dilatany::IsUtf8(html));
    for (const char c : html) {
        const auto u = static_cast<unsigned char>(c);
        EXPECT_FALSE(u < 0x20 && u != '\n') << "a raw control byte " << int(u);
    }
    for (const char *shown : {"0.00012<span class=\"ctl\">\\x00</span>x", "1150<span class=\"ctl\">\\x0b</span>",
                              "27<span class=\"ctl\">\\x0c</span>", "90<span class=\"ctl\">\\xc2\\x81</span>",
                              "1500<span class=\"ctl\">\\xc2\\x98</span>",
                              // A typed backslash is a typed backslash, not an escape.
                              ">a\\x01<"}) {
        EXPECT_NE(html.find(shown), std::string::npos) << shown;
    }
#ifndef _WIN32
    EXPECT_NE(html.find("a<span class=\"ctl\">\\xff</span>.dat"), std::string::npos);
    EXPECT_NE(html.find("<title>Posouzení kompenzátoru – U-kompenzátor</title>"), std::string::npos);
#endif
}

// Every "$ dilatany-check ..." example of the help, run on copies of the
// example files, prints exactly the lines the help shows under it.
TEST(CheckerUsage, the_examples_of_the_help_hold)
{
    const fs::path dir = fs::temp_directory_path() / "dilatany-help-examples";
    fs::remove_all(dir);
    fs::create_directories(dir / "examples");
    for (const char *name : {"u-default.dat", "u-steel.dat", "l-default.dat", "l-steel.dat"})
        fs::copy_file(fs::path(DILATANY_EXAMPLES) / name, dir / "examples" / name);
    // Back to the first working directory and the folder gone on every way
    // out, an assertion that returns early included.
    struct InFolder {
        explicit InFolder(const fs::path &folder) : dir(folder), before(fs::current_path()) { fs::current_path(dir); }
        ~InFolder()
        {
            std::error_code ignored;
            fs::current_path(before, ignored);
            fs::remove_all(dir, ignored);
        }
        fs::path dir, before;
    } inFolder(dir);

    std::istringstream help(UsageText());
    std::string line;
    std::vector<std::pair<std::vector<std::string>, std::string>> examples;
    while (std::getline(help, line)) {
        if (line.starts_with("  $ dilatany-check ")) {
            // A long command goes on after " \" on the next line.
            std::string command = line.substr(19);
            while (command.ends_with(" \\") && std::getline(help, line))
                command.replace(command.size() - 1, 1, line);
            std::istringstream words(command);
            std::vector<std::string> args;
            for (std::string w; words >> w;)
                args.push_back(w);
            examples.push_back({args, ""});
        } else if (!examples.empty() && line.starts_with("  ") && !line.empty()) {
            examples.back().second += line.substr(2) + "\n";
        } else {
            if (!examples.empty() && line.empty())
                break;
        }
    }
    ASSERT_EQ(examples.size(), HelpExamples().size());
    for (const auto &[args, expected] : examples) {
        SCOPED_TRACE(::testing::PrintToString(args));
        std::istringstream in;
        std::ostringstream out, err;
        const int status = RunChecker(args, in, out, err);
        EXPECT_EQ(out.str(), expected);
        EXPECT_EQ(status, kAllPassed) << err.str();
    }
    EXPECT_TRUE(fs::exists("graf.svg"));
    EXPECT_TRUE(fs::exists("protokol.html"));
}

} // namespace
} // namespace dilatany::cli
