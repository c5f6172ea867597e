// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help.h"

#include "cli/exit_status.h"
#include "core/design.h"
#include "core/messages.h"

namespace dilatany::cli {
namespace {

// The text after the usage lines; %1 and %2 are the input keys of the U-loop
// and the L-bend, %3 the largest grid, %4 the examples.
constexpr std::string_view kDescription =
    "\n"
    "u: vstupní data U-dilatanu, l: L-dilatanu. Každý soubor se načte jako „Načíst“\n"
    "a spočítá jako tlačítko „Výpočet“ v okně. SOUBOR „-“ je standardní vstup.\n"
    "\n"
    "Kontrola: pro každý soubor jeden řádek (části oddělené tabulátorem):\n"
    "  SOUBOR  dovolené napětí  napětí  rezerva  verdikt\n"
    "  SOUBOR  fault  division-by-zero | overflow | invalid-operation\n"
    "  SOUBOR  error  zpráva\n"
    "S --json jeden objekt JSON na řádek, navíc \"inputs\" (vstupy, jak je výpočet\n"
    "použil, v SI), \"quantities\" (všechny veličiny výpočtu), \"forces\" (zatížení\n"
    "pevných bodů: U F [N] v ose potrubí; L F1, F2 [N] rovnoběžně s ramenem 1 a 2,\n"
    "F jejich výslednice, M2 [N·m] moment v pevném bodě ramene 2) a u chyby výpočtu\n"
    "\"faultAt\", krok, kde nastala: kromě veličin i převody vstupů E, D, s, R, L1,\n"
    "L2, L3, sigma_a (dovolené napětí), sigma (napětí), reserve (rezerva).\n"
    "--trace vypíše celý výpočet: vstupy, každý krok s významem, zatížení, výsledky.\n"
    "\n"
    "Vedle metody programu se počítá kontrola podle teorie nosníků (tatáž střednice,\n"
    "tatáž k a i, oba pevné body vetknuté, Steinerova věta, přesné konstanty oblouků):\n"
    "v JSON \"beam\" (status, U F; L F1, F2; M1, M2, Mbend, L MO; M, sigma, reserve,\n"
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
    "L-dilatan %2. OD, DO a KROK jsou desetinná\n"
    "čísla s tečkou v jednotce pole (mm, m, MPa, °C). Mřížka OD, OD+KROK, ... až DO\n"
    "se počítá přesně v desítkové soustavě, nejvýše %3 hodnot. Bez mřížky:\n"
    "od 0 do dvojnásobku hodnoty v souboru (záporné od dvojnásobku do 0, nula bere\n"
    "výchozí hodnotu pole), krok 1, 2 nebo 5krát mocnina deseti, největší, který dá\n"
    "aspoň 300 kroků (L2 = 1500 mm dá 0:3000:10).\n"
    "--solve: SOUBOR  NÁZEV  úseky vyhovujících hodnot OD..DO oddělené „,“ nebo „-“.\n"
    "Hodnota vyhovuje, když výpočet dá výsledek „Vyhovuje“ a s --reserve P\n"
    "rezervu aspoň P %. Porovnává se rezerva před zaokrouhlením pro výpis:\n"
    "49.548 % nevyhovuje --reserve 50, i když se vypíše jako 50.\n"
    "--sweep: HODNOTA  dovolené napětí  napětí  rezerva  verdikt (nebo fault, error);\n"
    "--plot zapíše graf napětí a dovoleného napětí (SVG).\n"
    "--report zapíše výpočtový protokol (HTML pro tisk na A4); s --sweep i s grafem.\n"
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
    "šestnáctkově. Řádky končí znakem LF (i ve Windows).\n"
    "\n"
    "Příklady:\n"
    "%4"
    "\n"
    "Návratový kód: %5 všechny soubory vyhovují (--solve, --sweep: v každém souboru\n"
    "vyhovuje některá hodnota), %6 některý nevyhovuje, výpočet nelze dokončit nebo\n"
    "žádná hodnota nevyhovuje, %7 chybné použití, odmítnutý soubor nebo údaj, který\n"
    "není číslo, %8 výsledky nelze zapsat na standardní výstup.\n";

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
    const std::string statuses[] = {std::to_string(kAllPassed), std::to_string(kSomeFailed), std::to_string(kError),
                                    std::to_string(kOutputError)};
    return text +
           FillMessage(kDescription, {InputKeyList(Shape::ULoop), InputKeyList(Shape::LBend), design::GridLimitText(),
                                      ExamplesText(), statuses[0], statuses[1], statuses[2], statuses[3]});
}

} // namespace dilatany::cli
