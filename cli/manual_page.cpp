// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page of dilatany-check (roff) from the option table, the
// examples and the exit statuses the program itself uses, so that the page
// and --help cannot drift apart. Run by the build:
//   dilatany-manual-page OUTPUT VERSION
#include "cli/exit_status.h"
#include "cli/help.h"
#include "cli/option_table.h"
#include "core/design/design.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using namespace dilatany;
using namespace dilatany::cli;

// Plain text as roff: backslashes and hyphens escaped, Czech quotes by name,
// no line taken for a request.
std::string Roff(std::string_view text)
{
    std::string out;
    bool lineStart = true;
    while (!text.empty()) {
        if (lineStart && (text.front() == '.' || text.front() == '\''))
            out += "\\&";
        lineStart = false;
        if (text.starts_with("„")) {
            out += "\\[Bq]";
            text.remove_prefix(std::string_view("„").size());
            continue;
        }
        if (text.starts_with("“")) {
            out += "\\[lq]";
            text.remove_prefix(std::string_view("“").size());
            continue;
        }
        const char c = text.front();
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
        text.remove_prefix(1);
    }
    return out;
}

// The spaces of a grouped number as ones a line is never broken at.
std::string Unbreakable(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == ' ' ? std::string("\\ ") : std::string(1, c);
    return out;
}

std::string SynopsisRoff(const SynopsisLine &line)
{
    std::string out = ".B dilatany-check\n";
    if (line.shape)
        out += ".BR u | l\n";
    for (const SynopsisItem &item : line.items) {
        if (!FindOption(item.option)) { // a group of options the page explains
            out += (item.optional ? ".RI [ " : ".I ") + Roff(item.option) + (item.optional ? " ]\n" : "\n");
            continue;
        }
        const OptionEntry &option = *FindOption(item.option);
        const bool value = !option.placeholder.empty();
        if (item.optional && value)
            out += ".RB [ " + Roff(option.name) + "\n.IR " + Roff(option.placeholder) + " ]\n";
        else if (item.optional)
            out += ".RB [ " + Roff(option.name) + " ]\n";
        else
            out += ".B " + Roff(option.name) + "\n" + (value ? ".I " + Roff(option.placeholder) + "\n" : "");
    }
    if (line.files.ends_with("..."))
        out += ".IR " + Roff(line.files.substr(0, line.files.size() - 3)) + " ...\n";
    else if (!line.files.empty())
        out += ".I " + Roff(line.files) + "\n";
    return out;
}

std::string ManualPage(std::string_view version)
{
    std::string page = ".\\\" Manual page of dilatany-check, written by the build from cli/option_table.cpp\n"
                       ".\\\" (cli/manual_page.cpp); edit those, not this page.\n"
                       ".TH DILATANY-CHECK 1 \"2026-12-11\" \"Dilatany " +
                       std::string(version) +
                       "\" \"Uživatelské příkazy\"\n"
                       ".nh\n"
                       ".SH NÁZEV\n"
                       "dilatany-check \\- kontrola vstupních dat U-, L- a Z-dilatanu\n"
                       ".SH POUŽITÍ\n";
    bool first = true;
    for (const SynopsisLine &line : Synopsis()) {
        if (!first)
            page += ".br\n";
        first = false;
        page += SynopsisRoff(line);
    }
    page += ".SH POPIS\n"
            ".BR u :\n"
            "vstupní data U-dilatanu,\n"
            ".BR l :\n"
            "L-dilatanu,\n"
            ".BR z :\n"
            "Z-dilatanu (přesazení mezi pevnými body A a B: úsek L1, oblouk R,\n"
            "rameno L2, oblouk R, úsek L3), posuzovaného jen podle teorie nosníků\n"
            ".RB ( \\-\\-criterion\n"
            "nemá vliv).\n"
            "Každý soubor se načte jako \\[Bq]Načíst\\[lq] a spočítá jako tlačítko\n"
            "\\[Bq]Výpočet\\[lq] v okně programu\n"
            ".BR dilatany .\n"
            ".I SOUBOR\n"
            "\\[Bq]\\-\\[lq] je standardní vstup.\n"
            ".PP\n" +
            Roff(kCheckLinesTitle) + "\n.RS\n.nf\n";
    for (const std::string_view line : kCheckLines)
        page += Roff(line) + "\n";
    page += ".fi\n.RE\n.PP\n" + Roff(kLineEnds) +
            "\n"
            ".PP\n"
            "Graf a protokol se ukládají jako vstupní data: celé, nebo starý soubor\n"
            "zůstane, jak byl. Soubor bez práva zápisu pro kohokoli se odmítne, i když\n"
            "program běží jako správce. Nesmí být týmž souborem jako vstupní soubor,\n"
            "standardní výstup ani jeden jako druhý (i přes odkaz, také na soubor,\n"
            "který ještě není, nebo jiný zápis cesty); \\[Bq]\\-\\[lq] jako jméno\n"
            "nelze. Když selže standardní výstup, nezapíše se ani graf, ani protokol.\n"
            ".PP\n"
            "Každý přepínač se smí zadat jen jednou. Hodnota přepínače je další\n"
            "argument; argument, který začíná \\[Bq]\\-\\-\\[lq], je další přepínač, ne\n"
            "hodnota. Takovou hodnotu zadejte jako\n"
            ".BR \\-\\-datum=\\-\\-text ;\n"
            "tvar\n"
            ".IB PŘEPÍNAČ = HODNOTA\n"
            "platí pro každý přepínač s hodnotou.\n"
            ".B \\-\\-help\n"
            "a\n"
            ".B \\-\\-version\n"
            "se zadávají samy, bez dalších argumentů.\n"
            ".SH PŘEPÍNAČE\n";
    for (const OptionEntry &option : Options()) {
        page += ".TP\n";
        if (option.placeholder.empty())
            page += ".B " + Roff(option.name) + "\n";
        else
            page += ".BI \"" + Roff(option.name) + " \" " + Roff(option.placeholder) + "\n";
        page += Roff(option.help) + "\n";
    }
    page += ".SH KONTROLA PODLE TEORIE NOSNÍKŮ\n"
            "Vedle metody programu se počítá kontrola podle teorie nosníků: tatáž\n"
            "střednice, tytéž vstupy, součinitele k a i a dovolené napětí, oba pevné body\n"
            "vetknuté, metoda pružného středu se Steinerovou větou, odečtenými vazebními\n"
            "členy a přesnými konstantami oblouků, ve dvojité přesnosti. V JSON ji nese\n"
            "\\[Bq]beam\\[lq] (status; U F, L F1, F2; M1, M2, Mbend, u L MO; M, sigma,\n"
            "reserve, verdict), \\fB\\-\\-trace\\fP jí dává vlastní oddíl, protokol oba\n"
            "výsledky vedle sebe. U výchozího U-dilatanu dává metoda 5.33 MPa, teorie\n"
            "nosníků 17.20 MPa.\n"
            ".SH KRITÉRIUM POSOUZENÍ\n"
            ".B \\-\\-criterion\n"
            "vybere, které z obou posouzení rozhoduje:\n"
            ".B method\n"
            "(metoda programu, výchozí),\n"
            ".B beam\n"
            "(teorie nosníků) nebo\n"
            ".B stricter\n"
            "(to s menší rezervou, při shodě metoda programu; chyba výpočtu kteréhokoli z\n"
            "nich rozhoduje). Podle něj se řídí řádek výsledku, návratový kód, varování na\n"
            "chybový výstup (když to druhé nevyhovuje),\n"
            ".BR \\-\\-strict ,\n"
            "úseky\n"
            ".BR \\-\\-solve ,\n"
            "řádky\n"
            ".BR \\-\\-sweep ,\n"
            "zvýrazněná křivka grafu, zatížení pevných bodů v\n"
            ".B \\-\\-trace\n"
            "a protokol; JSON přidá \\[Bq]criterion\\[lq] a \\[Bq]governing\\[lq]. Výchozí je\n"
            "metoda programu, aby výsledky zůstaly tytéž jako v dřívějších verzích; teorie\n"
            "nosníků je fyzikálně přesnější. U výchozího U-dilatanu dává\n"
            ".B \\-\\-criterion beam\n"
            "řádek 20.00, 17.20, 14, Vyhovuje.\n"
            ".SH NÁZEV A MŘÍŽKA\n"
            ".I NÁZEV\n"
            "je vstup: U-dilatan " +
            InputKeyList(Shape::ULoop) + ";\nL-dilatan " + InputKeyList(Shape::LBend) + ";\nZ-dilatan " +
            InputKeyList(Shape::ZBend) +
            ".\n"
            ".IR OD \", \" DO \" a \" KROK\n"
            "jsou desetinná čísla s tečkou v jednotce pole (mm, m, MPa, °C).\n"
            "Mřížka OD, OD+KROK, ... až DO se počítá přesně v desítkové soustavě,\n"
            "nejvýše " +
            Unbreakable(design::GridLimitText()) +
            " hodnot.\n"
            "Bez mřížky: od 0 do dvojnásobku hodnoty v souboru (záporné od dvojnásobku\n"
            "do 0, nula bere výchozí hodnotu pole), krok 1, 2 nebo 5krát mocnina deseti,\n"
            "největší, který dá aspoň 300 kroků (L2 = 1500 mm dá 0:3000:10).\n"
            ".SH JMÉNA A ZPRÁVY\n"
            "V textovém výstupu:\n"
            ".B \\e\\e\n"
            "za zpětné lomítko,\n"
            ".B \\et\n"
            "tabulátor,\n"
            ".B \\en\n"
            "konec řádku,\n"
            ".B \\er\n"
            "návrat vozíku,\n"
            ".B \\exHH\n"
            "jiný bajt, který není tisknutelný znak UTF-8.\n"
            "V JSON má jméno, které není UTF-8, navíc \\[Bq]fileBytes\\[lq]: jeho bajty\n"
            "šestnáctkově.\n"
            ".SH NÁVRATOVÝ KÓD\n";
    for (const ExitStatus &status : kExitStatuses)
        page += ".TP\n.B " + std::to_string(status.status) + "\n" + Roff(status.meaning) +
                (&status == &std::end(kExitStatuses)[-1] ? ".\n" : ";\n");
    page += ".SH SOUBORY\n"
            ".TP\n"
            ".I /usr/share/doc/dilatany/examples/\n"
            "vzorové soubory: výchozí vstupní data a data pro ocel obou tvarů\n"
            ".RI ( u\\-default.dat \", \" u\\-steel.dat \", \" l\\-default.dat \", \" l\\-steel.dat ).\n"
            ".SH PŘÍKLADY\n"
            ".nf\n"
            "$ cp \\-r /usr/share/doc/dilatany/examples .\n";
    for (const HelpExample &example : HelpExamples())
        page += "$ dilatany\\-check " + Roff(example.arguments) + "\n" + Roff(example.output);
    page += ".fi\n"
            ".SH VIZ TÉŽ\n"
            ".BR dilatany (1)\n";
    return page;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: dilatany-manual-page OUTPUT VERSION\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ManualPage(argv[2]);
    out.close();
    if (!out) {
        std::cerr << "dilatany-manual-page: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
