// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes dilatany-check's whole command line in memory: options, grids,
// reserve and a small input set read from standard input. Beyond crashes and
// sanitizer reports it holds the checker to what it says: a run ends in time
// (libFuzzer's -timeout), its status is one of the four, a decimal with a
// period is never called "not a decimal", and a box that holds a number
// always has a default grid.
//
// The input: arguments separated by NUL bytes, the last part being the input
// set. The file argument is always "-" (standard input); --plot, --report and
// --catalogue-file are left out, so nothing touches the disk.
#include "cli/checker.h"
#include "cli/output.h"
#include "core/design/design.h"
#include "core/get_number.h"
#include "core/shape.h"
#include "files/input_file.h"
#include "views/design_text.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace dilatany;

[[noreturn]] void Fail(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "fuzz_checker: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool PlainDecimal(const std::string &text)
{
    static const std::regex decimal("-?[0-9]+(\\.[0-9]+)?");
    return std::regex_match(text, decimal);
}

// Grids beyond this many values are skipped: a run of a million values is
// correct but too slow for a fuzzer's unit under the sanitizers.
constexpr std::size_t kMaxFuzzedGrid = 20'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t n = 0; n < size; ++n) {
        if (data[n] == 0) {
            parts.push_back(part);
            part.clear();
        } else {
            part += static_cast<char>(data[n]);
        }
    }
    const std::string input = part; // the input set, after the last NUL
    if (parts.empty() || parts.size() > 12)
        return 0;

    std::vector<std::string> args;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        if (parts[n] == "--plot" || parts[n] == "--report" || parts[n] == "--catalogue-file") {
            ++n; // and its value
            continue;
        }
        if (parts[n].starts_with("--catalogue-file="))
            continue;
        args.push_back(parts[n]);
    }
    // The shape the checker reads the input set as, where the first argument names one.
    std::string key = args.empty() ? std::string() : args[0];
    for (char &c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const ShapeDescription *described = FindShapeByKey(key);
    const Shape shape = described ? described->shape : Shape::ULoop;

    // What the arguments ask for, to hold the answer to.
    std::string gridName, gridText, reserveText;
    bool hasGrid = false, hasReserve = false;
    for (std::size_t n = 0; n + 1 < args.size(); ++n) {
        if (args[n] == "--solve" || args[n] == "--sweep") {
            const std::string &arg = args[n + 1];
            const std::size_t eq = arg.find('=');
            gridName = arg.substr(0, eq);
            if (eq != std::string::npos) {
                hasGrid = true;
                gridText = arg.substr(eq + 1);
                const design::GridOrError grid = design::ParseGrid(gridText);
                if (const auto *g = std::get_if<design::Grid>(&grid); g && g->size() > kMaxFuzzedGrid)
                    return 0;
            }
        } else if (args[n] == "--reserve") {
            hasReserve = true;
            reserveText = args[n + 1];
        }
    }
    args.push_back("--");
    args.push_back("-");

    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunChecker(args, in, out, err);
    if (status < 0 || status > 3)
        Fail("status", std::to_string(status));

    // The very messages of the refusals, each a line of its own, not their
    // words anywhere (an unknown option is echoed, escaped, and may hold them).
    const std::string errors = "\n" + err.str();
    const std::string reserveRefusal =
        "\ndilatany-check: rezerva „" + cli::EscapeText(reserveText) + "“ není desetinné číslo\n";
    if (hasReserve && PlainDecimal(reserveText) && errors.find(reserveRefusal) != std::string::npos)
        Fail("a plain decimal reserve called no decimal", reserveText);
    const std::string gridRefusal = "\ndilatany-check: mřížka „" + cli::EscapeText(gridText) +
                                    "“: " + std::string(design::GridErrorText(design::GridError::NotADecimal)) + "\n";
    if (hasGrid && errors.find(gridRefusal) != std::string::npos) {
        const std::size_t a = gridText.find(':'), b = gridText.find(':', a + 1);
        if (a != std::string::npos && b != std::string::npos && gridText.find(':', b + 1) == std::string::npos &&
            PlainDecimal(gridText.substr(0, a)) && PlainDecimal(gridText.substr(a + 1, b - a - 1)) &&
            PlainDecimal(gridText.substr(b + 1)))
            Fail("plain decimals called no decimals", gridText);
    }
    // NAME without a grid: a box that holds a number has a default grid.
    if (!gridName.empty() && !hasGrid &&
        ("\n" + out.str()).find("\n-\terror\tVýchozí mřížku pro ") != std::string::npos) {
        const InputField *field = FindFieldByKey(shape, gridName);
        const files::ReadResult set = files::ParseInputData(input, shape, "-");
        if (field && std::holds_alternative<InputTexts>(set)) {
            const std::string &text = std::get<InputTexts>(set)[field->index];
            const std::optional<float> value = ParseNumber(text);
            if (value && (*value != 0 || ParseNumber(field->defaultText).value_or(0) != 0))
                Fail("a number without a default grid", text);
        }
    }
    return 0;
}
