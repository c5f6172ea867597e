// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help.h"

#include "cli/exit_status.h"
#include "core/design/design.h"
#include "core/messages.h"

#include <algorithm>

namespace dilatany::cli {
namespace {

// The text after the usage lines, in the pieces between those rendered from
// the tables; %1 and %2 are the input keys of the U-loop and the L-bend, %3
// the largest grid.
constexpr std::string_view kShapes =
    "\n"
    "u: vstupní data U-dilatanu, l: L-dilatanu. Každý soubor se načte jako „Načíst“\n"
    "a spočítá jako tlačítko „Výpočet“ v okně. SOUBOR „-“ je standardní vstup.\n"
    "z: Z-dilatan (přesazení mezi pevnými body A a B: úsek L1, oblouk R, rameno L2,\n"
    "oblouk R, úsek L3); posuzuje se jen podle teorie nosníků, --criterion nemá vliv.\n"
    "\n";

constexpr std::string_view kJsonAndBeam =
    "S --json jeden objekt JSON na řádek, navíc \"inputs\" (vstupy, jak je výpočet\n"
    "použil, v SI), \"quantities\" (všechny veličiny výpočtu), \"forces\" (zatížení\n"
    "pevných bodů: U F [N] v ose potrubí; L F1, F2 [N] rovnoběžně s ramenem 1 a 2,\n"
    "F jejich výslednice, M2 [N·m] moment v pevném bodě ramene 2) a u chyby výpočtu\n"
    "\"faultAt\", krok, kde nastala: kromě veličin i převody vstupů E, D, s, R, L1,\n"
    "L2, L3, sigma_a (dovolené napětí), sigma (napětí), reserve (rezerva).\n";

constexpr std::string_view kBeamAndCriterion =
    "\n"
    "Vedle metody programu se počítá kontrola podle teorie nosníků (tatáž střednice,\n"
    "tatáž k a i, oba pevné body vetknuté, Steinerova věta, přesné konstanty oblouků):\n"
    "v JSON \"beam\" (status, U F; L a Z F1, F2; M1, M2, Mbend, L MO; M, sigma, reserve,\n"
    "verdict), v --trace vlastní oddíl, v protokolu oba výsledky vedle sebe. Když\n"
    "metoda vyhovuje a kontrola ne, napíše se varování na chybový výstup; --strict\n"
    "pak počítá soubor jako nevyhovující (kód 1).\n"
    "\n"
    "--criterion vybere posouzení, které rozhoduje: method (metoda programu,\n"
    "výchozí: výsledky jako vždy), beam (kontrola podle teorie nosníků) nebo stricter\n"
    "(to z obou s menší rezervou, při shodě metoda programu; chyba výpočtu\n"
    "kteréhokoli z nich rozhoduje). Podle něj se řídí řádek výsledku, návratový kód,\n"
    "varování (když to druhé nevyhovuje), --strict, úseky --solve, řádky --sweep,\n"
    "zvýrazněná křivka grafu a protokol; --json přidá „criterion“ a „governing“\n"
    "(source, status, stress, reserve, verdict, stressText, reserveText, forces).\n"
    "Výchozí je metoda programu, aby výsledky zůstaly tytéž jako v dřívějších\n"
    "verzích a v oknech; teorie nosníků je fyzikálně přesnější (viz README).\n"
    "\n"
    "NÁZEV je vstup: U-dilatan %1;\n"
    "L-dilatan %2;\n"
    "Z-dilatan %4. OD, DO a KROK jsou desetinná\n"
    "čísla s tečkou v jednotce pole (mm, m, MPa, °C). Mřížka OD, OD+KROK, ... až DO\n"
    "se počítá přesně v desítkové soustavě, nejvýše %3 hodnot. Bez mřížky:\n"
    "od 0 do dvojnásobku hodnoty v souboru (záporné od dvojnásobku do 0, nula bere\n"
    "výchozí hodnotu pole), krok 1, 2 nebo 5krát mocnina deseti, největší, který dá\n"
    "aspoň 300 kroků (L2 = 1500 mm dá 0:3000:10).\n"
    "--solve: SOUBOR  NÁZEV  úseky vyhovujících hodnot OD..DO oddělené „,“ nebo „-“.\n"
    "Hodnota vyhovuje, když výpočet dá výsledek „Vyhovuje“ a s --reserve P\n"
    "rezervu aspoň P %. Porovnává se rezerva před zaokrouhlením pro výpis:\n"
    "49.548 % nevyhovuje --reserve 50, i když se vypíše jako 50.\n"
    "--sweep: HODNOTA  dovolené napětí  napětí  rezerva  verdikt (nebo fault, error);\n";

constexpr std::string_view kSheetAndRules =
    "ÚDAJE STAVBY jsou řádky protokolu, každý nejvýše jednou: --stavba TEXT,\n"
    "--objekt TEXT, --investor TEXT, --zakazka TEXT, --stupen TEXT (stupeň\n"
    "dokumentace), --priloha TEXT (příloha č.), --revize TEXT, --oznaceni TEXT\n"
    "(označení kompenzátoru), --zpracovatel TEXT (firma), --autorizace TEXT\n"
    "(číslo autorizace), --vypracoval JMÉNO, --kontroloval JMÉNO, --datum TEXT;\n"
    "vynechané zůstanou prázdné k vyplnění rukou.\n"
    "Graf a protokol se ukládají jako vstupní data (celé, nebo se starý soubor\n"
    "nezmění; soubor bez práva zápisu se odmítne, i pro správce) a nesmí být týmž\n"
    "souborem jako vstupní soubor, standardní výstup ani jeden jako druhý (ani\n"
    "přes odkaz na soubor, který ještě není). Když selže standardní výstup,\n"
    "nezapíše se ani graf, ani protokol.\n"
    "Každý přepínač nejvýše jednou. Hodnota je další argument; ten, který začíná\n"
    "„--“, je další přepínač, takovou hodnotu zadejte jako --datum=--text (tvar\n"
    "PŘEPÍNAČ=HODNOTA platí pro každý přepínač s hodnotou). --help a --version\n"
    "se zadávají samy, bez dalších argumentů.\n"
    "\n"
    "Jména a zprávy v textovém výstupu: \\\\ za zpětné lomítko, \\t tabulátor,\n"
    "\\n konec řádku, \\r návrat vozíku, \\xHH jiný bajt, který není tisknutelný\n"
    "znak UTF-8. V JSON má jméno, které není UTF-8, navíc \"fileBytes\": jeho bajty\n"
    "šestnáctkově. ";

/// The width --help wraps the paragraphs it makes from the tables to.
constexpr std::size_t kHelpWidth = 80;

// Text as lines of at most `width` characters (a longer word stands alone),
// broken at blanks.
std::string Wrap(std::string_view text, std::size_t width)
{
    std::string out;
    std::size_t column = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        // Characters, not bytes: UTF-8 continuation bytes do not count.
        const auto length = static_cast<std::size_t>(std::count_if(
            word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        if (column > 0 && column + 1 + length > width) {
            out += '\n';
            column = 0;
        }
        if (column > 0) {
            out += ' ';
            ++column;
        }
        out += word;
        column += length;
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
    return out + '\n';
}

// The option's help as a line of the usage text: "--plot zapíše graf …".
std::string OptionLine(std::string_view name)
{
    const OptionEntry &option = *FindOption(name);
    std::string help(option.help);
    if (!help.empty() && help.front() >= 'A' && help.front() <= 'Z')
        help.front() = static_cast<char>(help.front() - 'A' + 'a');
    return std::string(option.name) + ' ' + help + '\n';
}

// "Návratový kód: 0 všechny soubory vyhovují (…), 1 …, 3 ….", wrapped.
std::string ExitStatusText()
{
    std::string text = "Návratový kód:";
    for (const ExitStatus &status : kExitStatuses)
        text.append(&status == kExitStatuses ? " " : ", ")
            .append(std::to_string(status.status) + " ")
            .append(status.meaning);
    return Wrap(text + '.', kHelpWidth);
}

std::string ExamplesText()
{
    std::string text;
    for (const HelpExample &example : HelpExamples()) {
        text += "  $ dilatany-check ";
        text += example.arguments;
        text += '\n';
        std::string_view output = example.output;
        while (!output.empty()) {
            const std::size_t end = output.find('\n') + 1;
            text += "  ";
            text += output.substr(0, end);
            output.remove_prefix(end);
        }
    }
    return text;
}

} // namespace

std::string SynopsisText(const SynopsisLine &line)
{
    std::string text = "dilatany-check";
    if (line.shape)
        text.append(" ").append(kShapeOperand);
    for (const SynopsisItem &item : line.items) {
        const OptionEntry *option = FindOption(item.option);
        text += item.optional ? " [" : " ";
        if (!option) { // a group of options the description explains
            text.append(item.option).append(item.optional ? "]" : "");
            continue;
        }
        text += option->name;
        if (!option->placeholder.empty())
            text.append(" ").append(option->placeholder);
        if (item.optional)
            text += ']';
    }
    if (!line.files.empty())
        text.append(" ").append(line.files);
    return text;
}

std::string InputKeyList(Shape shape)
{
    std::string keys;
    for (const std::int16_t index : ReadOrder(shape)) {
        if (!keys.empty())
            keys += ", ";
        keys += QuantityKey(FindField(shape, index)->quantity);
    }
    return keys;
}

std::string UsageText()
{
    std::string text = "Použití:\n";
    for (const SynopsisLine &line : Synopsis())
        text += "  " + SynopsisText(line) + "\n";
    text.append(kShapes).append(kCheckLinesTitle).append("\n");
    for (const std::string_view line : kCheckLines)
        text.append("  ").append(line).append("\n");
    text.append(kJsonAndBeam).append(OptionLine("--trace"));
    text += FillMessage(kBeamAndCriterion, {InputKeyList(Shape::ULoop), InputKeyList(Shape::LBend),
                                            design::GridLimitText(), InputKeyList(Shape::ZBend)});
    text.append(OptionLine("--plot")).append(OptionLine("--report")).append(kSheetAndRules).append(kLineEnds);
    return text + "\n\nPříklady:\n" + ExamplesText() + "\n" + ExitStatusText();
}

} // namespace dilatany::cli
