// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_table.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace dilatany::cli {
namespace {

constexpr std::string_view kModeConflict = "--solve, --sweep a --trace nelze spojit ani opakovat";

// The endings of the files the checker writes: the chart is SVG, the sheet HTML.
constexpr std::string_view kChartSuffixes[] = {".svg"};
constexpr std::string_view kSheetSuffixes[] = {".html", ".htm"};
constexpr std::string_view kTableSuffixes[] = {".csv"};

// Before the project block's options.
constexpr OptionEntry kLeading[] = {
    {.name = "--trace",
     .kind = OptionKind::Mode,
     .modes = static_cast<Modes>(Mode::Trace),
     .refusal = "--trace nelze spojit s --solve ani --sweep",
     .help = "Vypíše celý výpočet: vstupy, každý krok s významem, zatížení, výsledky."},
    {.name = "--solve",
     .placeholder = "NÁZEV[=OD:DO:KROK]",
     .kind = OptionKind::Mode,
     .modes = static_cast<Modes>(Mode::Solve),
     .refusal = kModeConflict,
     .help = "Pro každý soubor řádek (části oddělené tabulátorem): <SOUBOR>, <NÁZEV> a úseky vyhovujících hodnot "
             "<OD>..<DO> oddělené „,“, nebo „-“, když nevyhovuje žádná hodnota. Hodnota vyhovuje, když výpočet dá "
             "výsledek „Vyhovuje“ (s `--reserve` i dost rezervy)."},
    {.name = "--sweep",
     .placeholder = "NÁZEV[=OD:DO:KROK]",
     .kind = OptionKind::Mode,
     .modes = static_cast<Modes>(Mode::Sweep),
     .refusal = kModeConflict,
     .files = FileRule::One,
     .help = "Pro každou hodnotu mřížky řádek (části oddělené tabulátorem): hodnota, dovolené napětí, napětí, "
             "rezerva, verdikt (nebo `fault`, `error`)."},
    {.name = "--catalogue",
     .kind = OptionKind::Mode,
     .modes = static_cast<Modes>(Mode::Catalogue),
     .refusal = "--catalogue se zadává samo, nejvýše s --json a --catalogue-file",
     .help = "Vypíše katalog potrubí, který program zná, bez tvaru a bez souborů: pro každý rozměr řádek (části "
             "oddělené tabulátorem) systém, rozměr, název, řada, D [mm], s [mm] a zdroje údajů. S `--json` jeden "
             "objekt na řádek (system, size, name, series, material, D, s, sources). Seznam zdrojů je v README."},
    {.name = "--reserve",
     .placeholder = "P",
     .kind = OptionKind::Value,
     .modes = static_cast<Modes>(Mode::Solve),
     .refusal = "--reserve patří k --solve",
     .help = "Hodnota vyhovuje, jen když má rezervu napětí aspoň <P>~%. Porovnává se rezerva před zaokrouhlením "
             "pro výpis: 49.548~% nevyhovuje `--reserve 50`, i když se vypíše jako 50.",
     .value = &OptionValues::reserve},
    {.name = "--plot",
     .placeholder = "GRAF.svg",
     .kind = OptionKind::Value,
     .modes = static_cast<Modes>(Mode::Sweep),
     .refusal = "--plot patří k --sweep",
     .writesFile = true,
     .suffixes = kChartSuffixes,
     .format = "graf ve formátu SVG",
     .help = "Zapíše graf napětí a dovoleného napětí ve formátu SVG. Jméno souboru musí mít příponu `.svg` "
             "(velikost písmen nerozhoduje); jiný formát, např. PNG, program nezapisuje.",
     .value = &OptionValues::plot},
    {.name = "--report",
     .placeholder = "PROTOKOL.html",
     .kind = OptionKind::Value,
     .modes = Mode::Check | Mode::Sweep | Mode::Project,
     .refusal = "--report nelze spojit s --solve ani --trace",
     .files = FileRule::OneNamed,
     .writesFile = true,
     .suffixes = kSheetSuffixes,
     .format = "protokol ve formátu HTML",
     .help = "Zapíše výpočtový protokol (HTML pro tisk na A4); s `--sweep` i s grafem, s `project` protokol "
             "celého projektu (titulní list se souhrnem, pak protokol každého kompenzátoru). Jméno souboru musí mít "
             "příponu `.html` nebo `.htm` (velikost písmen nerozhoduje); jiný formát, např. PDF, program "
             "nezapisuje.",
     .value = &OptionValues::report},
    {.name = "--loads",
     .placeholder = "ZATÍŽENÍ.csv",
     .kind = OptionKind::Value,
     .modes = static_cast<Modes>(Mode::Project),
     .refusal = "--loads patří k project",
     .writesFile = true,
     .suffixes = kTableSuffixes,
     .format = "tabulku zatížení ve formátu CSV",
     .help = "Zapíše tabulku zatížení pevných bodů pro statika: pro každý pevný bod každého kompenzátoru řádek "
             "(označení, tvar, pevný bod, síla podél a napříč potrubím [N], moment [N·m], posouzení, které "
             "rozhoduje). CSV pro český Excel a LibreOffice: UTF-8 se značkou BOM, části oddělené „;“, desetinná "
             "čárka, řádky CR~LF. Jméno souboru musí mít příponu `.csv`.",
     .value = &OptionValues::loads},
    {.name = "--json",
     .kind = OptionKind::Flag,
     .modes = Mode::Check | Mode::Solve | Mode::Sweep | Mode::Project | Mode::Catalogue,
     .refusal = "--trace je výpis pro čtení; veličiny v JSON dává samo --json",
     .help = "Jeden objekt JSON na řádek, navíc „inputs“ (vstupy, jak je výpočet použil, v SI), „quantities“ "
             "(všechny veličiny výpočtu), „forces“ (zatížení pevných bodů: U F [N] v ose potrubí; L F1, F2 [N] "
             "rovnoběžně s ramenem 1 a 2, F jejich výslednice, M2 [N·m] moment v pevném bodě ramene 2; Z podle teorie "
             "nosníků F1, F2 [N] podél a napříč přímými úseky, F jejich výslednice, M1, M2 [N·m] momenty v pevných "
             "bodech A a B), „beam“ "
             "(kontrola podle teorie nosníků) a u chyby výpočtu „faultAt“, krok, kde nastala: kromě veličin i převody "
             "vstupů E, D, s, R, L1, L2, L3, sigma_a (dovolené napětí), sigma (napětí), reserve (rezerva).",
     .flag = &OptionValues::json},
    {.name = "--material",
     .placeholder = "MATERIÁL[:VÝROBCE]",
     .kind = OptionKind::Value,
     .modes = static_cast<Modes>(Mode::Check),
     .refusal = "--material patří ke kontrole souborů",
     .help = "Materiál potrubí ze souborů (klíč z katalogu, např. `ppr`, `pex`, `ocel`). Kde výrobci pro materiál "
             "uvádějí pravidlo délky ramene L~=~C·√(D·ΔL), porovná s ním ramena: L-dilatan každé rameno proti "
             "prodloužení druhého, Z-dilatan rameno L2 proti prodloužení úseků L1 a L3, U-dilatan podle pravidla "
             "výrobce proti prodloužení mezi pevnými body. Bez <VÝROBCE> platí první výrobce katalogu "
             "(`ppr:ips`, `ppr:supratherm`, `pex:uponor` volí jiného). Když pravidlo nesplňuje, napíše na "
             "chybový výstup řádek s „Pozor“, pokud rozhodující posouzení vyhovuje; `--json` přidá „armRule“ "
             "(material, maker, C, sources, legs: leg, length, expansion, minimum v mm, passes; verdict), u "
             "materiálu bez pravidla null. S `--criterion stricter` (přísnější z obou) se pravidlo započítává: soubor, "
             "jehož rozhodující posouzení vyhovuje, ale ramena pravidlo nesplňují, má na řádku výsledku "
             "„!!! Nevyhovuje !!!“ (čísla zůstávají rozhodujícího posouzení), návratový kód 1, chybový výstup "
             "řádek s důvodem a v „governing“ `--json` status fail a „decidedBy“: „armRule“. Podle `method` a "
             "`beam` zůstává pravidlo jen vedle posouzení a řádek výsledku nemění.",
     .value = &OptionValues::material},
    {.name = "--catalogue-file",
     .placeholder = "KATALOG.csv",
     .kind = OptionKind::Values,
     .modes = Mode::Check | Mode::Project | Mode::Catalogue,
     .refusal = "--catalogue-file patří ke kontrole souborů, k project a ke --catalogue",
     .help = "Přidá ke katalogu programu vlastní katalog ve stejném formátu (např. katalog kanceláře na sdíleném "
             "disku); lze zadat víckrát, soubory se čtou v zadaném pořadí po katalogu programu, jako je čtou okna. "
             "Jeho řádky jsou označeny jako vlastní katalog uživatele a platí pro `--material`, `project` "
             "i `--catalogue`. Odmítnutý řádek se na chybovém výstupu vypíše se jménem souboru, číslem řádku "
             "a důvodem a vynechá, ostatní platí; soubor, který nelze přečíst vůbec, ukončí běh s návratovým "
             "kódem 2.",
     .values = &OptionValues::catalogueFiles},
    {.name = "--strict",
     .kind = OptionKind::Flag,
     .modes = Mode::Check | Mode::Trace | Mode::Project,
     .refusal = "--strict patří ke kontrole souborů a k --trace",
     .help = "Soubor, u něhož metoda programu vyhovuje, ale kontrola podle teorie nosníků ne (nebo ji nelze "
             "dokončit), se počítá jako nevyhovující (návratový kód 1). Bez něj se na chybový výstup napíše jen "
             "varování se jménem souboru.",
     .flag = &OptionValues::strict},
    {.name = "--criterion",
     .placeholder = "KRITÉRIUM",
     .kind = OptionKind::Value,
     .modes = kEveryMode,
     .help = "Které posouzení rozhoduje: `method` (metoda programu, výchozí), `beam` (kontrola podle teorie "
             "nosníků) nebo `stricter` (přísnější z obou: chyba výpočtu kteréhokoli z nich rozhoduje, pak to, které "
             "nevyhovuje, při shodě verdiktů menší rezerva a při shodě rezerv metoda programu). Podle něj se řídí "
             "řádek výsledku, návratový kód, varování na chybový výstup (když to druhé nevyhovuje nebo je nelze "
             "dokončit), `--strict`, úseky `--solve`, řádky `--sweep`, zvýrazněná křivka "
             "grafu, zatížení pevných bodů v `--trace` a protokol; `--json` přidá „criterion“ a „governing“ (source, "
             "status, allowable, stress, reserve, verdict, stressText, reserveText, forces; „decidedBy“: „armRule“, "
             "když soubor podle `stricter` nevyhovuje pravidlu výrobců). Výchozí je metoda "
             "programu, aby výsledky zůstaly tytéž jako v dřívějších verzích a v oknech; teorie nosníků je "
             "fyzikálně přesnější (viz README). U výchozího U-dilatanu dává `--criterion beam` řádek 20.00, 17.20, "
             "14, Vyhovuje.",
     .value = &OptionValues::criterion},
};

// After the project block's options.
constexpr OptionEntry kTrailing[] = {
    {.name = "--help",
     .kind = OptionKind::Help,
     .modes = kEveryMode,
     .help = "Vypíše nápovědu a skončí. Zadává se samo, bez dalších argumentů."},
    {.name = "--version",
     .kind = OptionKind::Version,
     .modes = kEveryMode,
     .help = "Vypíše verzi programu a jeho licenci a skončí. Zadává se samo, bez dalších argumentů."},
    {.name = "--",
     .kind = OptionKind::EndOfOptions,
     .modes = kEveryMode,
     .help = "Další argumenty jsou jména souborů, i když začínají znakem „-“."},
};

constexpr SynopsisItem kCheckItems[] = {
    {"--criterion", true}, {"--json", true}, {"--strict", true}, {"--material", true}, {"--catalogue-file", true}};
constexpr SynopsisItem kTraceItems[] = {{"--trace", false}, {"--criterion", true}, {"--strict", true}};
constexpr SynopsisItem kSolveItems[] = {
    {"--solve", false}, {"--criterion", true}, {"--reserve", true}, {"--json", true}};
constexpr SynopsisItem kSweepItems[] = {{"--sweep", false}, {"--criterion", true}, {"--json", true}, {"--plot", true}};
constexpr SynopsisItem kReportItems[] = {
    {"--report", false}, {"--criterion", true}, {"ÚDAJE STAVBY", true}, {"--sweep", true}};
constexpr SynopsisItem kProjectItems[] = {{"--criterion", true}, {"--json", true},   {"--strict", true},
                                          {"--loads", true},     {"--report", true}, {"--catalogue-file", true}};
constexpr SynopsisItem kCatalogueItems[] = {{"--catalogue", false}, {"--json", true}, {"--catalogue-file", true}};
constexpr SynopsisItem kHelpItems[] = {{"--help", false}};
constexpr SynopsisItem kVersionItems[] = {{"--version", false}};

constexpr SynopsisLine kSynopsis[] = {
    {kShapeOperand, kCheckItems, "SOUBOR..."},
    {kShapeOperand, kTraceItems, "SOUBOR..."},
    {kShapeOperand, kSolveItems, "SOUBOR..."},
    {kShapeOperand, kSweepItems, "SOUBOR"},
    {kShapeOperand, kReportItems, "SOUBOR"},
    {kProjectOperand, kProjectItems, "PROJEKT.dilatany"},
    {{}, kCatalogueItems, ""},
    {{}, kHelpItems, ""},
    {{}, kVersionItems, ""},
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

// Each line of the project block is an option of its own, declared with the
// line in views::ProjectFields(): it takes the line's text and goes only with
// --report.
std::vector<OptionEntry> AllOptions()
{
    struct Texts {
        std::string refusal;
        std::string help;
    };
    static const std::vector<Texts> texts = [] {
        std::vector<Texts> all;
        for (const views::ProjectField &field : views::ProjectFields())
            all.push_back(
                {std::string(field.option) + " patří k --report",
                 "Řádek „" + std::string(field.caption) + "“ protokolu" + std::string(field.optionNote) + "."});
        return all;
    }();
    std::vector<OptionEntry> all(std::begin(kLeading), std::end(kLeading));
    const std::span<const views::ProjectField> fields = views::ProjectFields();
    for (std::size_t n = 0; n < fields.size(); ++n) {
        all.push_back({.name = fields[n].option,
                       .placeholder = fields[n].optionValue,
                       .kind = OptionKind::Value,
                       .modes = Mode::Check | Mode::Sweep,
                       .refusal = texts[n].refusal,
                       .help = texts[n].help,
                       .needs = &OptionValues::report,
                       .line = fields[n].member});
    }
    all.insert(all.end(), std::begin(kTrailing), std::end(kTrailing));
    return all;
}

const std::vector<OptionEntry> &Table()
{
    static const std::vector<OptionEntry> all = AllOptions();
    return all;
}

} // namespace

std::span<const OptionEntry> Options()
{
    return Table();
}

const OptionEntry *FindOption(std::string_view name)
{
    const std::vector<OptionEntry> &all = Table();
    const auto it =
        std::find_if(all.begin(), all.end(), [name](const OptionEntry &option) { return option.name == name; });
    return it == all.end() ? nullptr : &*it;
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
