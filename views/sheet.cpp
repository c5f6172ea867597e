// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/sheet.h"

#include "core/shape.h"

#include "core/beam/beam_text.h"
#include "core/utf8.h"
#include "version.h"
#include "views/catalogue_text.h"
#include "views/criterion_text.h"
#include "views/czech_number.h"
#include "views/escape.h"
#include "views/messages.h"
#include "views/quantity_texts.h"
#include "views/shapes/shape_views.h"

#include <algorithm>
#include <array>

namespace dilatany::views {
namespace {

using Place = ProjectField::Place;
using Kept = ProjectField::Kept;

constexpr std::array<ProjectField, 13> kProjectFields{{
    {.caption = "Stavba",
     .formCaption = "&Stavba",
     .option = "--stavba",
     .member = &ProjectBlock::stavba,
     .running = true},
    {.caption = "Objekt", .formCaption = "&Objekt", .option = "--objekt", .member = &ProjectBlock::objekt},
    {.caption = "Investor", .formCaption = "I&nvestor", .option = "--investor", .member = &ProjectBlock::investor},
    {.caption = "Zakázka",
     .formCaption = "&Zakázka",
     .option = "--zakazka",
     .member = &ProjectBlock::zakazka,
     .running = true},
    {.caption = "Stupeň dokumentace",
     .formCaption = "Stupeň dok&umentace",
     .option = "--stupen",
     .member = &ProjectBlock::stupen},
    {.caption = "Příloha č.",
     .formCaption = "&Příloha č.",
     .option = "--priloha",
     .member = &ProjectBlock::priloha,
     .running = true},
    {.caption = "Revize",
     .formCaption = "&Revize",
     .option = "--revize",
     .member = &ProjectBlock::revize,
     .running = true},
    {.caption = "Označení kompenzátoru",
     .formCaption = "Označení ko&mpenzátoru",
     .option = "--oznaceni",
     .optionNote = ", také v jeho nadpisu. Jméno souboru neovlivní: protokol se zapíše do souboru "
                   "zadaného u `--report`",
     .member = &ProjectBlock::oznaceni,
     .kept = Kept::PerSheet},
    {.caption = "Zpracovatel",
     .formCaption = "Zpr&acovatel",
     .option = "--zpracovatel",
     .optionNote = " (firma)",
     .member = &ProjectBlock::zpracovatel},
    {.caption = "Číslo autorizace",
     .formCaption = "Čís&lo autorizace",
     .option = "--autorizace",
     .member = &ProjectBlock::autorizace},
    {.caption = "Vypracoval",
     .formCaption = "&Vypracoval",
     .option = "--vypracoval",
     .optionValue = "JMÉNO",
     .optionNote = ", nad čarou pro podpis",
     .member = &ProjectBlock::vypracoval,
     .place = Place::Signature},
    {.caption = "Kontroloval",
     .formCaption = "&Kontroloval",
     .option = "--kontroloval",
     .optionValue = "JMÉNO",
     .optionNote = ", nad čarou pro podpis",
     .member = &ProjectBlock::kontroloval,
     .place = Place::Signature},
    {.caption = "Datum",
     .formCaption = "&Datum",
     .option = "--datum",
     .member = &ProjectBlock::datum,
     .place = Place::Signature,
     .kept = Kept::WhileRunning},
}};

constexpr std::array<std::string_view, 4> kMethod{
    "Napětí se počítá metodou elastického těžiště střednice potrubí mezi dvěma pevnými body; "
    "dilatan leží v jedné rovině.",
    "Poddajnost oblouků vystihuje součinitel k a zvýšení napětí v obloucích součinitel i.",
    "Dovolené napětí je pevnost materiálu dělená 1,35.",
    "Výpočet nezahrnuje vnitřní přetlak, tření v podporách, předpětí za studena, zatížení mimo rovinu "
    "dilatanu ani únavu materiálu.",
};

SheetCell Plain(std::string text, CellStyle style = CellStyle::Text)
{
    return {{{std::move(text), false}}, style};
}

SheetCell Outside(std::string_view text, CellStyle style = CellStyle::Text)
{
    return {ShownParts(text), style};
}

// A step of a calculation as the sheet names it: "det (determinant …)".
std::string StepWords(const QuantityText &text)
{
    std::string words(text.symbol);
    if (!text.meaning.empty())
        words += " (" + std::string(text.meaning) + ")";
    return words;
}

SheetTable ValueTable(Shape shape, const std::vector<TraceValue> &values, Source source = Source::Method,
                      LengthChange change = LengthChange::Expansion)
{
    SheetTable table{false, {"Značka", "Význam", "Hodnota", "Jednotka"}, {}};
    for (const TraceValue &value : values) {
        const QuantityText t = TextOf(shape, source, value.key, change);
        table.rows.push_back({Plain(std::string(t.symbol)), Plain(std::string(t.meaning)),
                              Plain(CzechSevenDigits(value.value), CellStyle::Value), Plain(std::string(t.unit))});
    }
    return table;
}

// The beam check beside the method: the two results side by side, the beam
// check's own values, and why the two can differ.
SheetSection BeamSection(const CheckRecord &data)
{
    SheetSection section{"Kontrola podle teorie nosníků", {}};
    auto &items = section.items;
    const bool hasMethod = Describe(data.shape()).hasMethod;
    items.push_back(SheetParagraph{
        hasMethod ? "Nezávislá kontrola řeší tutéž střednici se stejnými součiniteli k a i a oběma pevnými body "
                    "vetknutými metodou elastického těžiště podle teorie nosníků (Steinerova věta, přesné konstanty "
                    "oblouků, dvojitá přesnost). Výsledky výpočtu zůstávají takové, jak je metoda programu "
                    "stanoví; kontrola stojí vedle nich."
                  : "Metoda programu tento tvar nepokrývá: posuzuje se jen podle teorie nosníků. Střednice s oběma "
                    "pevnými body vetknutými se řeší metodou elastického těžiště (Steinerova věta, přesné konstanty "
                    "oblouků, dvojitá přesnost) se součiniteli k a i, jak je pro oblouk stanoví výpočet L-dilatanu."});
    if (const auto *fault = std::get_if<BeamFault>(&*data.beam)) {
        items.push_back(
            SheetParagraph{FaultMessage(fault->kind) + " Veličina: " + StepWords(BeamTextOf(data.shape(), fault->at)),
                           ParagraphStyle::Fault});
        return section;
    }
    const BeamResult &beam = std::get<BeamResult>(*data.beam);
    const ResultTexts b = CzechResult(FormatBeam(beam));
    const auto *result = std::get_if<CheckResult>(&data.evaluation);
    // A shape without the method has nothing to set beside beam theory.
    if (result && Describe(data.shape()).hasMethod) {
        const ResultTexts r = CzechResult(FormatResult(*result));
        SheetTable both{false, {"Výsledek", "Výpočet (metoda programu)", "Teorie nosníků", "Jednotka"}, {}};
        both.rows.push_back({Plain(std::string(AllowableCaption(data.shape()))), Plain(r.allowable, CellStyle::Value),
                             Plain(r.allowable, CellStyle::Value), Plain("MPa")});
        both.rows.push_back({Plain("Napětí na dilatanu"), Plain(r.stress, CellStyle::Value),
                             Plain(b.stress, CellStyle::Value), Plain("MPa")});
        both.rows.push_back({Plain("Rezerva napětí"), Plain(r.reserve, CellStyle::Value),
                             Plain(b.reserve, CellStyle::Value), Plain("%")});
        both.rows.push_back({Plain("Verdikt"), Plain(r.verdict), Plain(b.verdict), Plain("")});
        items.push_back(std::move(both));
        const Judgement beside = Judge(Criterion::Method, *result, {}, data.beam);
        items.push_back(SheetParagraph{StatusSentence(beside, CzechResult),
                                       beside.OtherWarns() ? ParagraphStyle::Fault : ParagraphStyle::Plain});
    }
    SheetTable values{false, {"Značka", "Význam", "Hodnota", "Jednotka"}, {}};
    for (const BeamRow &row : BeamRows(beam))
        values.rows.push_back({Plain(std::string(row.text.symbol)), Plain(std::string(row.text.meaning)),
                               Plain(CzechSevenDigits(row.value), CellStyle::Value),
                               Plain(std::string(row.text.unit))});
    items.push_back(std::move(values));
    if (const std::string_view why = ViewOf(data.shape()).methodDifference; hasMethod && !why.empty())
        items.push_back(SheetParagraph{std::string(why)});
    return section;
}

// Which answer counts and the loads by each check, the governing ones first.
SheetSection CriterionSection(const CheckRecord &record)
{
    const Judgement &judgement = record.judgement;
    const Answer &governing = judgement.governing;
    SheetSection section{"Posouzení podle kritéria", {}};
    auto &items = section.items;
    items.push_back(SheetParagraph{"Kritérium: " + std::string(CriterionName(judgement.criterion)) +
                                   ". Rozhoduje: " + std::string(SourceName(governing.source)) + "."});
    if (const std::string sentence = StatusSentence(judgement, CzechResult); !sentence.empty())
        items.push_back(
            SheetParagraph{sentence, judgement.OtherWarns() ? ParagraphStyle::Fault : ParagraphStyle::Plain});
    std::vector<Source> order{governing.source};
    if (judgement.other)
        order.push_back(judgement.other->source);
    for (const Source source : order) {
        if (record.LoadsBy(source).empty())
            continue;
        items.push_back(SheetParagraph{LoadsTitle(source) + (source == governing.source ? " (rozhoduje):" : ":")});
        items.push_back(ValueTable(record.shape(), record.LoadsBy(source), source, ChangeOf(record)));
    }
    return section;
}

// Where D, s, α and E came from, and the makers' rule beside the checks.
SheetTable PipeTable(const SheetPipe &pipe)
{
    SheetTable table{true, {}, {}, {0.2, 0.8}};
    const auto row = [&table](std::string caption, std::string_view text, bool fails = false) {
        SheetCell cell = Outside(text);
        cell.fails = fails;
        table.rows.push_back({Plain(std::move(caption), CellStyle::Caption), std::move(cell)});
    };
    row("Potrubí", pipe.pipe);
    row("Materiál", pipe.material);
    if (!pipe.strength.empty())
        row("Pevnost f", pipe.strength);
    if (!pipe.armRule.empty())
        row("Pravidlo výrobců", pipe.armRule, pipe.armRuleWarns);
    return table;
}

// The inputs once, in the window's order: the geometry in the left half, the
// material and the temperatures in the right, each with its symbol, caption,
// the value as typed (in Czech notation where it is a plain number) and unit.
SheetTable InputsTable(const CheckRecord &record)
{
    const Shape shape = record.shape();
    std::vector<const InputField *> sides[2];
    for (const std::int16_t index : ReadOrder(shape)) {
        const InputField *field = FindField(shape, index);
        sides[IsGeometry(field->quantity) ? 0 : 1].push_back(field);
    }
    SheetTable table{false,
                     {"Značka", "Údaj", "Hodnota", "Jednotka", "Značka", "Údaj", "Hodnota", "Jednotka"},
                     {},
                     {0.08, 0.205, 0.09, 0.095, 0.08, 0.265, 0.09, 0.095}};
    const std::size_t rows = std::max(sides[0].size(), sides[1].size());
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<SheetCell> row;
        for (const auto &side : sides) {
            if (r >= side.size()) {
                row.insert(row.end(), {Plain(""), Plain(""), Plain(""), Plain("")});
                continue;
            }
            const InputField &field = *side[r];
            const std::string &typed = record.texts[field.index];
            const std::optional<std::string> number = CzechTyped(typed);
            row.push_back(Plain(std::string(field.symbol)));
            row.push_back(Plain(std::string(TrimmedCaption(field))));
            row.push_back(number ? Plain(*number, CellStyle::Value) : Outside(typed, CellStyle::Value));
            row.push_back(Plain(std::string(SheetUnit(field))));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The results by the governing answer and beside them the other one's.
SheetSection ResultsSection(const CheckRecord &record)
{
    const Judgement &judgement = record.judgement;
    const Answer &governing = judgement.governing;
    SheetSection section{"Výsledky posouzení (kritérium: " + std::string(CriterionName(judgement.criterion)) + ")", {}};
    auto &items = section.items;
    std::vector<const Answer *> answers{&governing};
    if (judgement.other && (judgement.other->result || judgement.other->fault))
        answers.push_back(&*judgement.other);
    std::sort(answers.begin(), answers.end(), [](const Answer *a, const Answer *b) { return a->source < b->source; });
    SheetTable table{false, {"Veličina"}, {}};
    for (const Answer *answer : answers)
        table.header.push_back(std::string(SourceName(answer->source)) + (answer == &governing ? " (rozhoduje)" : ""));
    table.header.push_back("Jednotka");
    const std::span<const ResultCaption> captions = ResultCaptions(record.shape());
    auto row = [&](std::string caption, auto value, std::string unit, CellStyle style = CellStyle::Value) {
        std::vector<SheetCell> cells{Plain(std::move(caption))};
        for (const Answer *answer : answers)
            cells.push_back(answer->result ? Plain(value(*answer), style) : Plain("–", style));
        cells.push_back(Plain(std::move(unit)));
        table.rows.push_back(std::move(cells));
    };
    row(
        "σ_a – " + std::string(captions[0].caption), [](const Answer &a) { return CzechLabel(a.Texts().allowable); },
        std::string(captions[0].unit));
    row(
        "σ – " + std::string(captions[1].caption), [](const Answer &a) { return CzechLabel(a.Texts().stress); },
        std::string(captions[1].unit));
    row(
        std::string(captions[2].caption), [](const Answer &a) { return CzechLabel(a.Texts().reserve); },
        std::string(captions[2].unit));
    row(
        "Využití σ/σ_a",
        [](const Answer &a) {
            return a.result->allowable > 0 ? CzechFixed(100 * a.result->stress / a.result->allowable, 1) : "–";
        },
        "%");
    // The governing column gives the set's verdict, which a makers' rule
    // counted by the criterion may fail.
    row(
        "Verdikt", [&](const Answer &a) { return &a == &governing ? judgement.Texts().verdict : a.Texts().verdict; },
        "", CellStyle::Text);
    // The governing verdict stands out; a failing one is red.
    for (std::size_t n = 0; n < answers.size(); ++n) {
        SheetCell &verdict = table.rows.back()[n + 1];
        if (answers[n] == &governing && governing.result) {
            verdict.style = CellStyle::Verdict;
            verdict.fails = !judgement.Passes();
        } else {
            verdict.fails = answers[n]->result && answers[n]->result->fails;
        }
    }
    for (const Answer *answer : answers)
        if (answer->fault)
            items.push_back(SheetParagraph{
                std::string(SourceName(answer->source)) + ": " + FaultMessage(*answer->fault), ParagraphStyle::Fault});
    items.push_back(std::move(table));
    if (governing.fault)
        items.push_back(SheetParagraph{FaultMessage(*governing.fault), ParagraphStyle::Fault});
    if (judgement.armRuleFails)
        items.push_back(SheetParagraph{ArmRuleSentence(record), ParagraphStyle::Fault});
    if (judgement.OtherWarns())
        items.push_back(SheetParagraph{StatusSentence(judgement, CzechResult), ParagraphStyle::Fault});
    if (const std::string notice = UnusualInputsNotice(record.unusual); !notice.empty())
        items.push_back(SheetParagraph{notice, ParagraphStyle::Fault});
    return section;
}

// The loads on the fixed points by the governing check and beside them by
// the other, forces and moments to a tenth; then the thermal expansion.
SheetSection LoadsSection(const CheckRecord &record)
{
    const Shape shape = record.shape();
    const Judgement &judgement = record.judgement;
    std::vector<Source> sources{judgement.governing.source};
    if (judgement.other && !record.LoadsBy(judgement.other->source).empty())
        sources.push_back(judgement.other->source);
    SheetSection section{"Zatížení pevných bodů a " + std::string(LengthChangeWord(ChangeOf(record))), {}};
    if (!record.LoadsBy(judgement.governing.source).empty()) {
        std::sort(sources.begin(), sources.end());
        SheetTable table{false, {"Značka", "Význam"}, {}};
        for (const Source source : sources)
            table.header.push_back(std::string(SourceName(source)) +
                                   (source == judgement.governing.source ? " (rozhoduje)" : ""));
        table.header.push_back("Jednotka");
        std::vector<std::string_view> keys;
        for (const Source source : sources)
            for (const TraceValue &value : record.LoadsBy(source))
                if (std::find(keys.begin(), keys.end(), value.key) == keys.end())
                    keys.push_back(value.key);
        for (const std::string_view key : keys) {
            const Source named = std::find_if(sources.begin(), sources.end(), [&](Source source) {
                const auto &loads = record.LoadsBy(source);
                return std::any_of(loads.begin(), loads.end(), [&](const TraceValue &v) { return v.key == key; });
            })[0];
            const QuantityText t = TextOf(shape, named, key, ChangeOf(record));
            std::vector<SheetCell> cells{Plain(std::string(t.symbol)), Plain(std::string(t.meaning))};
            for (const Source source : sources) {
                const auto &loads = record.LoadsBy(source);
                const auto it =
                    std::find_if(loads.begin(), loads.end(), [&](const TraceValue &v) { return v.key == key; });
                cells.push_back(Plain(it == loads.end() ? "–" : CzechFixed(it->value, 1), CellStyle::Value));
            }
            cells.push_back(Plain(std::string(t.unit)));
            table.rows.push_back(std::move(cells));
        }
        section.items.push_back(std::move(table));
    }
    // The length changes the check found, in mm.
    std::string expansions;
    for (const TraceValue &value : record.quantities) {
        if (!IsLengthChange(shape, value.key))
            continue;
        const QuantityText t = TextOf(shape, Source::Method, value.key, ChangeOf(record));
        expansions += (expansions.empty() ? "" : "; ") + std::string(t.symbol) + " = " +
                      CzechFixed(value.value * 1000, 1) + " mm (" + std::string(t.meaning) + ")";
    }
    if (!expansions.empty())
        section.items.push_back(
            SheetParagraph{"Tepelné " + std::string(LengthChangeWord(ChangeOf(record))) + ": " + expansions + "."});
    if (record.shortens)
        section.items.push_back(SheetParagraph{ShorteningSentence()});
    return section;
}

// The set as typed, where it came from and its hash, and the program.
SheetSection TypedSection(const ReportData &data)
{
    const CheckRecord &record = data.record;
    SheetTable meta{true, {}, {}};
    meta.rows.push_back({Plain("Program:"), Plain(ProgramNameAndVersion())});
    meta.rows.push_back({Plain("Datum a čas výpočtu:"), Plain(data.when)});
    if (data.fileName)
        meta.rows.push_back({Plain("Vstupní soubor:"), Outside(*data.fileName)});
    else
        meta.rows.push_back({Plain("Vstupní údaje:"), Plain("texty polí okna programu")});
    const std::string hashCaption = data.fileName ? "SHA-256 souboru:" : "SHA-256 vstupních dat:";
    if (data.sha256)
        meta.rows.push_back({Plain(hashCaption), Plain(*data.sha256, CellStyle::Hash)});
    else
        meta.rows.push_back({Plain(hashCaption), Plain("nelze určit: " + data.noHash)});
    SheetSection section{"Vstupní údaje, jak jsou zapsány", {std::move(meta)}};
    if (!data.fileName && data.sha256)
        section.items.push_back(SheetParagraph{
            "Otisk SHA-256 patří k bajtům souboru vstupních dat, který z těchto údajů zapíše příkaz „Uložit“; "
            "uložený soubor má tentýž otisk."});
    SheetTable inputs{false, {"Údaj", data.fileName ? "Text v souboru" : "Text v poli", "Jednotka"}, {}};
    for (const std::int16_t index : FileOrder(record.shape())) {
        const InputField &field = *FindField(record.shape(), index);
        inputs.rows.push_back({Plain(std::string(TrimmedCaption(field))),
                               Outside(record.texts[index], CellStyle::Value), Plain(std::string(field.unit))});
    }
    section.items.push_back(std::move(inputs));
    return section;
}

SheetSection MethodSection()
{
    std::string text;
    for (const std::string_view sentence : kMethod) {
        if (!text.empty())
            text += ' ';
        text += sentence;
    }
    return {"Metoda výpočtu", {SheetParagraph{std::move(text)}}};
}

// A typed text with a closing PDI for each isolate it leaves open and without
// the PDIs that close none of its own, so that, put between FSI and PDI, it
// cannot close the isolate around it early or leave it open.
std::string BalancedIsolates(std::string_view text)
{
    std::string out;
    std::size_t isolates = 0;
    while (!text.empty()) {
        std::size_t n = 1;
        const std::optional<char32_t> cp = DecodeUtf8(text, n);
        if (!cp)
            n = 1;
        if (cp && *cp >= 0x2066 && *cp <= 0x2068)
            ++isolates;
        if (cp && *cp == 0x2069) {
            if (isolates == 0) {
                text.remove_prefix(n);
                continue;
            }
            --isolates;
        }
        out.append(text.substr(0, n));
        text.remove_prefix(n);
    }
    for (; isolates > 0; --isolates)
        out += "\u2069";
    return out;
}

constexpr std::string_view kAppendix = "Příloha – ";

// The section that the appendix begins with: on a page of its own, its title
// saying so.
void OpenAppendix(SheetSection &section)
{
    section.newPage = true;
    section.title = std::string(kAppendix) + section.title;
}

// A text typed into the block as one line of a title: cut to `longest`
// characters with "…", never inside an escape nor inside a direction
// embedding, override or isolate it opens (the cut would drop its closing,
// and the title's own words after it would turn around). Where it holds
// anything that can turn text, it stands as an isolate of its own (FSI … PDI),
// so that nothing of it reaches past its end.
std::string OneLine(std::string_view text, std::size_t longest)
{
    const std::string shown = ShownValue(text, std::string::npos);
    std::vector<bool> open; // true: an isolate, false: an embedding or override
    std::size_t chars = 0;
    std::size_t cut = 0; // the last place a cut may fall, before the "…"
    bool turns = false;
    for (std::size_t at = 0; at < shown.size();) {
        if (open.empty() && chars + 1 <= longest)
            cut = at;
        std::size_t n = 1;
        std::size_t width = 1;
        if (shown[at] == '\\') {
            // An escape: "\\", "\t", "\n", "\r" or "\xHH", all ASCII.
            n = at + 1 < shown.size() && shown[at + 1] == 'x' ? 4 : 2;
            n = std::min(n, shown.size() - at);
            width = n;
        } else if (const std::optional<char32_t> cp = DecodeUtf8(std::string_view(shown).substr(at), n)) {
            turns = turns || TurnsText(*cp);
            if (*cp >= 0x202A && *cp <= 0x202E && *cp != 0x202C)
                open.push_back(false);
            else if (*cp == 0x202C && !open.empty() && !open.back())
                open.pop_back();
            else if (*cp >= 0x2066 && *cp <= 0x2068)
                open.push_back(true);
            else if (*cp == 0x2069 && std::find(open.begin(), open.end(), true) != open.end()) {
                while (!open.back()) // the embeddings inside the isolate end with it
                    open.pop_back();
                open.pop_back();
            }
        } else {
            n = 1;
        }
        at += n;
        chars += width;
    }
    std::string kept = chars <= longest ? shown : shown.substr(0, cut) + "…";
    if (!turns)
        return kept;
    return "\u2068" + BalancedIsolates(kept) + "\u2069";
}

// A part of a file name: what Windows and POSIX both allow, every space as
// "_", without the characters that show nothing (a zero-width space, a byte
// order mark, a direction control), so that no name begins or ends with a
// character nobody sees.
std::string FileNamePart(std::string_view text)
{
    std::string part;
    for (const ShownPart &shown : ShownParts(text)) {
        if (shown.escape) {
            part += '-';
            continue;
        }
        std::string_view rest = shown.text;
        while (!rest.empty()) {
            std::size_t n = 1;
            const char32_t cp = DecodeUtf8(rest, n).value_or(U'-');
            const bool forbidden =
                cp < 0x80 && std::string_view("/\\:*?\"<>|").find(static_cast<char>(cp)) != std::string_view::npos;
            if (IsSpace(cp))
                part += '_';
            else if (forbidden)
                part += '-';
            else if (!IsIgnorable(cp))
                part.append(rest.substr(0, n));
            rest.remove_prefix(n);
        }
    }
    // Windows drops dots and blanks at the end of a name.
    while (!part.empty() && (part.back() == '.' || part.back() == '_'))
        part.pop_back();
    while (!part.empty() && (part.front() == '.' || part.front() == '_'))
        part.erase(0, 1);
    return part;
}

} // namespace

std::span<const ProjectField> ProjectFields()
{
    return kProjectFields;
}

std::span<const std::string_view> MethodSentences()
{
    return kMethod;
}

std::string ProgramNameAndVersion()
{
    return std::string("Dilatany ") + DILATANY_VERSION;
}

std::string_view SheetShapeName(Shape shape)
{
    return Describe(shape).compensator;
}

std::string_view SheetShapeLetter(Shape shape)
{
    return Describe(shape).letter;
}

std::string SheetFileName(const ProjectBlock &project, Shape shape, std::string_view extension)
{
    std::string name;
    for (const std::string_view text : {std::string_view(project.zakazka), std::string_view(project.oznaceni)}) {
        const std::string part = FileNamePart(text.substr(0, 80));
        if (!part.empty())
            name += (name.empty() ? "" : "_") + part;
    }
    // A name that begins with "-" reads as an option to a command, one that
    // begins with "." is hidden.
    while (!name.empty() && (name.front() == '-' || name.front() == '.' || name.front() == '_'))
        name.erase(0, 1);
    if (name.empty())
        name = "protokol";
    return name + "_" + std::string(SheetShapeLetter(shape)) + "." + std::string(extension);
}

std::vector<ShownPart> ShownParts(std::string_view text)
{
    std::vector<ShownPart> parts;
    while (!text.empty()) {
        std::size_t n = 1;
        const std::optional<char32_t> cp = DecodeUtf8(text, n);
        if (!cp)
            n = 1;
        const bool escape = !cp || !Prints(*cp);
        const std::string piece = escape ? EscapeText(text.substr(0, n)) : std::string(text.substr(0, n));
        // Each escape stands apart, so that it reads as one character.
        if (!escape && !parts.empty() && !parts.back().escape)
            parts.back().text += piece;
        else
            parts.push_back({piece, escape});
        text.remove_prefix(n);
    }
    return parts;
}

std::string SheetCell::Text() const
{
    std::string text;
    for (const ShownPart &part : parts)
        text += part.text;
    return text;
}

std::string TitleLine(std::string_view text, std::size_t longest)
{
    return OneLine(text, longest);
}

std::vector<RunningEntry> RunningHeader(const ProjectBlock &project)
{
    std::vector<RunningEntry> header;
    for (const ProjectField &field : kProjectFields)
        if (field.running)
            header.push_back({std::string(field.caption), project.*field.member});
    return header;
}

SheetTable ProjectBlockTable(const ProjectBlock &project, bool withMark)
{
    SheetTable block{false, {}, {}, {0.2, 0.3, 0.24, 0.26}};
    for (const ProjectField &field : kProjectFields) {
        if (field.place != Place::Block || (!withMark && field.member == &ProjectBlock::oznaceni))
            continue;
        if (block.rows.empty() || block.rows.back().size() == 4)
            block.rows.emplace_back();
        block.rows.back().push_back(Plain(std::string(field.caption), CellStyle::Caption));
        block.rows.back().push_back(Outside(project.*field.member));
    }
    while (block.rows.back().size() < 4)
        block.rows.back().push_back(Plain(""));
    return block;
}

SheetSignatures SignatureBlock(const ProjectBlock &project)
{
    SheetSignatures signatures;
    for (const ProjectField &field : kProjectFields)
        if (field.place == Place::Signature)
            signatures.columns.push_back({std::string(field.caption), project.*field.member});
    return signatures;
}

std::string SheetFooter(std::string_view when, const std::optional<std::string> &sha256)
{
    return ProgramNameAndVersion() + " · " + std::string(when) + " · SHA-256 " +
           (sha256 ? sha256->substr(0, 16) + "…" : std::string("nelze určit"));
}

Sheet BuildSheet(const ReportData &data)
{
    const CheckRecord &record = data.record;
    const Shape shape = record.shape();
    const ProjectBlock &project = data.project;
    Sheet sheet;
    sheet.shape = shape;
    const std::string mark = project.oznaceni.empty() ? std::string() : " " + OneLine(project.oznaceni, 40);
    sheet.title = "Posouzení kompenzátoru" + mark + " – " + std::string(SheetShapeName(shape));
    sheet.heading = sheet.title;
    sheet.header = RunningHeader(project);
    sheet.footer = SheetFooter(data.when, data.sha256);

    auto &sections = sheet.sections;
    sections.push_back({"", {ProjectBlockTable(project)}});
    Sketch sketch = DimensionedSketch(record);
    std::string sketchSvg = SketchSvg(sketch);
    sections.push_back(
        {"Schéma", {SheetFigure{SheetFigure::Kind::Drawing, std::move(sketchSvg), std::move(sketch)}}, false, true});
    sections.push_back({"Vstupní údaje", {InputsTable(record)}, false, true});
    if (data.pipe)
        sections.push_back({"Potrubí a materiál", {PipeTable(*data.pipe)}});

    const SheetSignatures signatures = SignatureBlock(project);

    if (const auto *unreadable = std::get_if<RefusedInputs>(&record.evaluation)) {
        sections.push_back(
            {"Výsledky posouzení", {SheetParagraph{RefusedInputsMessage(*unreadable), ParagraphStyle::Fault}}});
        sections.push_back({"Podpisy", {signatures}});
    } else if (const auto *fault = std::get_if<FpFault>(&record.evaluation)) {
        const std::string text = FaultMessage(*fault) + " Krok: " + StepWords(TextOf(shape, record.faultAt));
        sections.push_back({"Výsledky posouzení", {SheetParagraph{text, ParagraphStyle::Fault}}});
        sections.push_back({"Podpisy", {signatures}});
    } else {
        sections.push_back(ResultsSection(record));
        sections.push_back(LoadsSection(record));
        sections.push_back({"Podpisy", {signatures}});
    }

    // The appendix, from page 2.
    std::size_t appendix = sections.size();
    if (record.ran()) {
        sections.push_back({"Vstupy, jak je výpočet použil (SI)",
                            {ValueTable(shape, record.inputsUsed, Source::Method, ChangeOf(record))}});
        sections.push_back({"Výpočet", {ValueTable(shape, record.quantities, Source::Method, ChangeOf(record))}});
    }
    if (std::holds_alternative<CheckResult>(record.evaluation))
        sections.push_back(CriterionSection(record));
    if (record.beam)
        sections.push_back(BeamSection(record));
    if (data.chartSvg)
        sections.push_back({"Průběh napětí", {SheetFigure{SheetFigure::Kind::Chart, *data.chartSvg}}});
    sections.push_back(MethodSection());
    sections.push_back(TypedSection(data));
    OpenAppendix(sections[appendix]);
    return sheet;
}

Sheet MoveToAppendix(Sheet sheet, std::span<const std::size_t> moved)
{
    auto &sections = sheet.sections;
    const auto head = std::find_if(sections.begin(), sections.end(), [](const SheetSection &s) { return s.newPage; });
    if (moved.empty() || head == sections.end())
        return sheet;
    head->newPage = false;
    head->title.erase(0, kAppendix.size());
    std::vector<SheetSection> page1;
    std::vector<SheetSection> taken;
    const auto appendix = static_cast<std::size_t>(head - sections.begin());
    for (std::size_t n = 0; n < appendix; ++n) {
        const bool move = sections[n].movable && std::find(moved.begin(), moved.end(), n) != moved.end();
        (move ? taken : page1).push_back(std::move(sections[n]));
    }
    if (taken.empty()) {
        OpenAppendix(sections[appendix]);
        return sheet;
    }
    OpenAppendix(taken.front());
    page1.insert(page1.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
    page1.insert(page1.end(), std::make_move_iterator(sections.begin() + static_cast<std::ptrdiff_t>(appendix)),
                 std::make_move_iterator(sections.end()));
    sections = std::move(page1);
    return sheet;
}

} // namespace dilatany::views
