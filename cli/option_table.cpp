// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_table.h"

#include <algorithm>
#include <stdexcept>

namespace dilatany::cli {
namespace {

constexpr std::string_view kModeConflict = "--solve, --sweep a --trace nelze spojit ani opakovat";

constexpr OptionEntry kOptions[] = {
    {"--trace", "", OptionKind::Mode, static_cast<Modes>(Mode::Trace), "--trace nelze spojit s --solve ani --sweep",
     FileRule::Any, false, "Vypíše celý výpočet: vstupy, každý krok s významem, zatížení, výsledky."},
    {"--solve", "NÁZEV[=OD:DO:KROK]", OptionKind::Mode, static_cast<Modes>(Mode::Solve), kModeConflict, FileRule::Any,
     false,
     "Pro každý soubor řádek SOUBOR NÁZEV a úseky vyhovujících hodnot OD..DO oddělené „,“ nebo „-“. Hodnota "
     "vyhovuje, když výpočet dá výsledek „Vyhovuje“ (s --reserve i dost rezervy)."},
    {"--sweep", "NÁZEV[=OD:DO:KROK]", OptionKind::Mode, static_cast<Modes>(Mode::Sweep), kModeConflict, FileRule::One,
     false, "Pro každou hodnotu mřížky řádek: hodnota, dovolené napětí, napětí, rezerva, verdikt (nebo fault, error)."},
    {"--reserve", "P", OptionKind::Value, static_cast<Modes>(Mode::Solve), "--reserve patří k --solve", FileRule::Any,
     false,
     "Hodnota vyhovuje, jen když má rezervu napětí aspoň P %. Porovnává se rezerva před zaokrouhlením pro "
     "výpis: 49.548 % nevyhovuje --reserve 50, i když se vypíše jako 50."},
    {"--plot", "GRAF.svg", OptionKind::Value, static_cast<Modes>(Mode::Sweep), "--plot patří k --sweep", FileRule::Any,
     true, "Zapíše graf napětí a dovoleného napětí (SVG)."},
    {"--report", "PROTOKOL.html", OptionKind::Value, Mode::Check | Mode::Sweep,
     "--report nelze spojit s --solve ani --trace", FileRule::OneNamed, true,
     "Zapíše výpočtový protokol (HTML pro tisk na A4); s --sweep i s grafem."},
    {"--json", "", OptionKind::Flag, Mode::Check | Mode::Solve | Mode::Sweep,
     "--trace je výpis pro čtení; veličiny v JSON dává samo --json", FileRule::Any, false,
     "Jeden objekt JSON na řádek, navíc „inputs“ (vstupy, jak je výpočet použil, v SI), „quantities“ (všechny "
     "veličiny výpočtu), „forces“ (zatížení pevných bodů: U F [N] v ose potrubí; L F1, F2 [N] rovnoběžně s "
     "ramenem 1 a 2, F jejich výslednice, M2 [N·m] moment v pevném bodě ramene 2), „beam“ (kontrola podle "
     "teorie nosníků) a u chyby výpočtu „faultAt“, krok, kde nastala."},
    {"--strict", "", OptionKind::Flag, Mode::Check | Mode::Trace, "--strict patří ke kontrole souborů a k --trace",
     FileRule::Any, false,
     "Soubor, u něhož metoda programu vyhovuje, ale kontrola podle teorie nosníků ne (nebo ji nelze dokončit), "
     "se počítá jako nevyhovující (návratový kód 1). Bez něj se na chybový výstup napíše jen varování se jménem "
     "souboru."},
    {"--criterion",
     "KRITÉRIUM",
     OptionKind::Value,
     kEveryMode,
     {},
     FileRule::Any,
     false,
     "Které posouzení rozhoduje: method (metoda programu, výchozí), beam (kontrola podle teorie nosníků) nebo "
     "stricter (přísnější z obou: menší rezerva, při shodě metoda programu; chyba výpočtu kteréhokoli z nich "
     "rozhoduje). Podle něj se řídí řádek výsledku, návratový kód, --solve, řádky --sweep, graf a protokol; "
     "--json přidá „criterion“ a „governing“."},
    // The project block of the sheet, one line each (views::ProjectFields()).
    {"--stavba", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--stavba patří k --report", FileRule::Any,
     false, "Řádek „Stavba“ protokolu.", "--report"},
    {"--objekt", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--objekt patří k --report", FileRule::Any,
     false, "Řádek „Objekt“ protokolu.", "--report"},
    {"--investor", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--investor patří k --report", FileRule::Any,
     false, "Řádek „Investor“ protokolu.", "--report"},
    {"--zakazka", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--zakazka patří k --report", FileRule::Any,
     false, "Řádek „Zakázka“ protokolu.", "--report"},
    {"--stupen", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--stupen patří k --report", FileRule::Any,
     false, "Řádek „Stupeň dokumentace“ protokolu.", "--report"},
    {"--priloha", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--priloha patří k --report", FileRule::Any,
     false, "Řádek „Příloha č.“ protokolu.", "--report"},
    {"--revize", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--revize patří k --report", FileRule::Any,
     false, "Řádek „Revize“ protokolu.", "--report"},
    {"--oznaceni", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--oznaceni patří k --report", FileRule::Any,
     false, "Řádek „Označení kompenzátoru“ protokolu, také v nadpisu a ve jméně souboru.", "--report"},
    {"--zpracovatel", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--zpracovatel patří k --report",
     FileRule::Any, false, "Řádek „Zpracovatel“ protokolu (firma).", "--report"},
    {"--autorizace", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--autorizace patří k --report",
     FileRule::Any, false, "Řádek „Číslo autorizace“ protokolu.", "--report"},
    {"--vypracoval", "JMÉNO", OptionKind::Value, Mode::Check | Mode::Sweep, "--vypracoval patří k --report",
     FileRule::Any, false, "Řádek „Vypracoval“ protokolu, nad čarou pro podpis.", "--report"},
    {"--kontroloval", "JMÉNO", OptionKind::Value, Mode::Check | Mode::Sweep, "--kontroloval patří k --report",
     FileRule::Any, false, "Řádek „Kontroloval“ protokolu, nad čarou pro podpis.", "--report"},
    {"--datum", "TEXT", OptionKind::Value, Mode::Check | Mode::Sweep, "--datum patří k --report", FileRule::Any, false,
     "Řádek „Datum“ protokolu.", "--report"},
    {"--help",
     "",
     OptionKind::Help,
     kEveryMode,
     {},
     FileRule::Any,
     false,
     "Vypíše nápovědu a skončí. Zadává se samo, bez dalších argumentů."},
    {"--version",
     "",
     OptionKind::Version,
     kEveryMode,
     {},
     FileRule::Any,
     false,
     "Vypíše verzi programu a jeho licenci a skončí. Zadává se samo, bez dalších argumentů."},
    {"--",
     "",
     OptionKind::EndOfOptions,
     kEveryMode,
     {},
     FileRule::Any,
     false,
     "Další argumenty jsou jména souborů, i když začínají znakem „-“."},
};

constexpr SynopsisItem kCheckItems[] = {{"--criterion", true}, {"--json", true}, {"--strict", true}};
constexpr SynopsisItem kTraceItems[] = {{"--trace", false}, {"--criterion", true}, {"--strict", true}};
constexpr SynopsisItem kSolveItems[] = {
    {"--solve", false}, {"--criterion", true}, {"--reserve", true}, {"--json", true}};
constexpr SynopsisItem kSweepItems[] = {{"--sweep", false}, {"--criterion", true}, {"--json", true}, {"--plot", true}};
constexpr SynopsisItem kReportItems[] = {
    {"--report", false}, {"--criterion", true}, {"ÚDAJE STAVBY", true}, {"--sweep", true}};
constexpr SynopsisItem kHelpItems[] = {{"--help", false}};
constexpr SynopsisItem kVersionItems[] = {{"--version", false}};

constexpr SynopsisLine kSynopsis[] = {
    {true, kCheckItems, "SOUBOR..."}, {true, kTraceItems, "SOUBOR..."}, {true, kSolveItems, "SOUBOR..."},
    {true, kSweepItems, "SOUBOR"},    {true, kReportItems, "SOUBOR"},   {false, kHelpItems, ""},
    {false, kVersionItems, ""},
};

constexpr HelpExample kExamples[] = {
    {"u examples/u-default.dat", "examples/u-default.dat\t20.00\t5.33\t73\tVyhovuje\n"},
    {"u --solve L2=0:3000:10 examples/u-default.dat", "examples/u-default.dat\tL2\t270..3000\n"},
    {"l --solve L2 --reserve 50 examples/l-default.dat examples/l-steel.dat", "examples/l-default.dat\tL2\t4.12..10\n"
                                                                              "examples/l-steel.dat\tL2\t6.14..10\n"},
    {"u --sweep L2=0:1000:250 --plot graf.svg examples/u-default.dat", "0\t20.00\t38.59\t-93\t!!! Nevyhovuje !!!\n"
                                                                       "250\t20.00\t20.57\t-3\t!!! Nevyhovuje !!!\n"
                                                                       "500\t20.00\t13.70\t32\tVyhovuje\n"
                                                                       "750\t20.00\t10.09\t50\tVyhovuje\n"
                                                                       "1000\t20.00\t7.88\t61\tVyhovuje\n"},
    {"l --report protokol.html examples/l-default.dat", "examples/l-default.dat\t20.00\t7.01\t65\tVyhovuje\n"},
    {"u --criterion beam examples/u-default.dat", "examples/u-default.dat\t20.00\t17.20\t14\tVyhovuje\n"},
};

} // namespace

std::span<const OptionEntry> Options()
{
    return kOptions;
}

const OptionEntry *FindOption(std::string_view name)
{
    const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [name](const OptionEntry &option) { return option.name == name; });
    return it == std::end(kOptions) ? nullptr : &*it;
}

const OptionEntry &ModeOption(Mode mode)
{
    for (const OptionEntry &option : kOptions)
        if (option.kind == OptionKind::Mode && Has(option.modes, mode))
            return option;
    throw std::logic_error("a mode without its option");
}

std::span<const SynopsisLine> Synopsis()
{
    return kSynopsis;
}

std::span<const HelpExample> HelpExamples()
{
    return kExamples;
}

} // namespace dilatany::cli
