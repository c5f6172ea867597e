// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/sheet.h"

#include "core/shape.h"

#include "core/beam_text.h"
#include "core/messages.h"
#include "core/utf8.h"
#include "views/drawings.h"
#include "views/escape.h"
#include "views/quantity_texts.h"

#include <array>

namespace dilatany::views {
namespace {

constexpr std::array<ProjectField, 8> kProjectFields{{
    {"Stavba", "&Stavba", "--stavba", &ProjectBlock::stavba},
    {"Objekt", "&Objekt", "--objekt", &ProjectBlock::objekt},
    {"Zakázka", "&Zakázka", "--zakazka", &ProjectBlock::zakazka},
    {"Příloha č.", "&Příloha č.", "--priloha", &ProjectBlock::priloha},
    {"Revize", "&Revize", "--revize", &ProjectBlock::revize},
    {"Vypracoval", "&Vypracoval", "--vypracoval", &ProjectBlock::vypracoval},
    {"Kontroloval", "&Kontroloval", "--kontroloval", &ProjectBlock::kontroloval},
    {"Datum", "&Datum", "--datum", &ProjectBlock::datum},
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

SheetTable ValueTable(Shape shape, const std::vector<TraceValue> &values, Source source = Source::Method)
{
    SheetTable table{false, {"Značka", "Význam", "Hodnota", "Jednotka"}, {}};
    for (const TraceValue &value : values) {
        const QuantityText t = TextOf(shape, source, value.key);
        table.rows.push_back({Plain(std::string(t.symbol)), Plain(std::string(t.meaning)),
                              Plain(SevenDigits(value.value), CellStyle::Value), Plain(std::string(t.unit))});
    }
    return table;
}

// The beam check beside the method: the two results side by side, the beam
// check's own values, and why the two can differ.
SheetSection BeamSection(const CheckRecord &data)
{
    SheetSection section{"Kontrola podle teorie nosníků", {}};
    auto &items = section.items;
    items.push_back(
        SheetParagraph{"Nezávislá kontrola řeší tutéž střednici se stejnými součiniteli k a i a oběma pevnými body "
                       "vetknutými metodou elastického těžiště podle teorie nosníků (Steinerova věta, přesné konstanty "
                       "oblouků, dvojitá přesnost). Výsledky výpočtu nahoře zůstávají takové, jak je metoda programu "
                       "stanoví; kontrola stojí vedle nich."});
    if (const auto *fault = std::get_if<BeamFault>(&*data.beam)) {
        items.push_back(
            SheetParagraph{FaultMessage(fault->kind) + " Veličina: " + std::string(fault->at), ParagraphStyle::Fault});
        return section;
    }
    const BeamResult &beam = std::get<BeamResult>(*data.beam);
    const ResultTexts b = FormatBeam(beam);
    if (const auto *result = std::get_if<CheckResult>(&data.evaluation)) {
        const ResultTexts r = FormatResult(*result);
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
        items.push_back(SheetParagraph{StatusSentence(beside),
                                       beside.OtherWarns() ? ParagraphStyle::Fault : ParagraphStyle::Plain});
    }
    SheetTable values{false, {"Značka", "Význam", "Hodnota", "Jednotka"}, {}};
    for (const BeamRow &row : BeamRows(beam))
        values.rows.push_back({Plain(std::string(row.text.symbol)), Plain(std::string(row.text.meaning)),
                               Plain(SevenDigits(row.value), CellStyle::Value), Plain(std::string(row.text.unit))});
    items.push_back(std::move(values));
    items.push_back(
        SheetParagraph{data.shape() == Shape::ULoop
                           ? "Proč se liší: metoda programu přičítá při momentu čáry k ose dilatanu člen y_c²·L_s, kde "
                             "Steinerova věta jej odečítá, a bere zaokrouhlené konstanty oblouků. Síla a napětí podle "
                             "metody proto vycházejí menší, u výchozích údajů asi 3,2krát."
                           : "Proč se liší: metoda programu sčítá ve vzorcích pro síly vazební členy I_xy·Δ, kde je "
                             "podmínka spojitosti v pevných bodech odečítá, bere zaokrouhlené konstanty oblouku a "
                             "z momentů jen ten v rohu a v pevném bodě ramene 2. Podle délek ramen tak napětí nadsadí, "
                             "nebo podhodnotí (u stejně dlouhých ramen až čtyřikrát)."});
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
    if (const std::string sentence = StatusSentence(judgement); !sentence.empty())
        items.push_back(
            SheetParagraph{sentence, judgement.OtherWarns() ? ParagraphStyle::Fault : ParagraphStyle::Plain});
    std::vector<Source> order{governing.source};
    if (judgement.other)
        order.push_back(judgement.other->source);
    for (const Source source : order) {
        if (record.LoadsBy(source).empty())
            continue;
        items.push_back(SheetParagraph{LoadsTitle(source) + (source == governing.source ? " (rozhoduje):" : ":")});
        items.push_back(ValueTable(record.shape(), record.LoadsBy(source), source));
    }
    return section;
}

SheetSection HeadSection(const ReportData &data)
{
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
    SheetSection section{"", {std::move(meta)}};
    if (!data.fileName && data.sha256)
        section.items.push_back(SheetParagraph{
            "Otisk SHA-256 patří k bajtům souboru vstupních dat, který z těchto údajů zapíše příkaz „Uložit“; "
            "uložený soubor má tentýž otisk."});
    return section;
}

SheetSection ProjectSection(const ProjectBlock &project)
{
    SheetTable block{false, {}, {}};
    for (const ProjectField &field : kProjectFields)
        block.rows.push_back({Plain(std::string(field.caption)), Outside(project.*field.member)});
    return {"Údaje o stavbě", {std::move(block)}};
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

Sheet BuildSheet(const ReportData &data)
{
    const CheckRecord &record = data.record;
    const Shape shape = record.shape();
    const std::string shapeName(Describe(shape).name);
    Sheet sheet;
    sheet.shape = shape;
    sheet.title = "Výpočet " + shapeName + (data.fileName ? " – " + EscapeText(*data.fileName) : std::string());
    sheet.heading = "Kontrola napětí – " + shapeName;
    auto &sections = sheet.sections;
    sections.push_back(HeadSection(data));
    sections.push_back(ProjectSection(data.project));
    sections.push_back({"Schéma", {SheetFigure{SheetFigure::Kind::Drawing, std::string(DrawingSvg(shape))}}});
    sections.push_back(MethodSection());

    SheetTable inputs{false, {"Údaj", data.fileName ? "Text v souboru" : "Text v poli", "Jednotka"}, {}};
    for (const std::int16_t index : FileOrder(shape)) {
        const InputField &field = *FindField(shape, index);
        inputs.rows.push_back({Plain(std::string(TrimmedCaption(field))),
                               Outside(record.texts[index], CellStyle::Value), Plain(std::string(field.unit))});
    }
    sections.push_back({"Vstupní údaje", {std::move(inputs)}});

    const SheetSignatures signatures{
        {{"Vypracoval", data.project.vypracoval}, {"Kontroloval", data.project.kontroloval}}};
    if (const auto *unreadable = std::get_if<UnreadableInputs>(&record.evaluation)) {
        sections.push_back({"Výsledky", {SheetParagraph{NotNumbersMessage(*unreadable), ParagraphStyle::Fault}}});
        sections.push_back({"Podpisy", {signatures}});
        return sheet;
    }

    sections.push_back({"Vstupy, jak je výpočet použil (SI)", {ValueTable(shape, record.inputsUsed)}});
    sections.push_back({"Výpočet", {ValueTable(shape, record.quantities)}});

    if (const auto *fault = std::get_if<FpFault>(&record.evaluation)) {
        const QuantityText t = TextOf(shape, record.faultAt);
        std::string text = FaultMessage(*fault) + " Krok: " + std::string(t.symbol);
        if (!t.meaning.empty())
            text += " (" + std::string(t.meaning) + ")";
        sections.push_back({"Výsledky", {SheetParagraph{std::move(text), ParagraphStyle::Fault}}});
    } else {
        const Answer &governing = record.judgement.governing;
        const bool byMethod = record.judgement.criterion == Criterion::Method;
        sections.push_back(
            {byMethod ? "Zatížení pevných bodů" : LoadsTitle(Source::Method), {ValueTable(shape, record.loads)}});
        // The results are the governing answer's; under the method, the method's.
        const ResultTexts r =
            governing.result ? governing.Texts() : FormatResult(std::get<CheckResult>(record.evaluation));
        const std::span<const ResultCaption> captions = ResultCaptions(shape);
        SheetTable results{false, {}, {}};
        const std::array<const std::string *, 3> values{&r.allowable, &r.stress, &r.reserve};
        for (std::size_t i = 0; i < values.size(); ++i)
            results.rows.push_back({Plain(std::string(captions[i].caption)), Plain(*values[i], CellStyle::Value),
                                    Plain(std::string(captions[i].unit))});
        SheetSection resultSection{
            byMethod ? "Výsledky"
                     : "Výsledky (posouzeno podle: " + std::string(CriterionName(record.judgement.criterion)) + ")",
            {}};
        if (governing.fault)
            resultSection.items.push_back(SheetParagraph{FaultMessage(*governing.fault), ParagraphStyle::Fault});
        else
            resultSection.items = {std::move(results), SheetParagraph{r.verdict, ParagraphStyle::Verdict}};
        sections.push_back(std::move(resultSection));
    }
    if (record.beam)
        sections.push_back(BeamSection(record));
    if (data.chartSvg)
        sections.push_back({"Průběh napětí", {SheetFigure{SheetFigure::Kind::Chart, *data.chartSvg}}});
    sections.push_back(CriterionSection(record));
    sections.push_back({"Podpisy", {signatures}});
    return sheet;
}

} // namespace dilatany::views
