// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/trace_text.h"

#include "core/shape.h"

#include "core/beam/beam_text.h"
#include "views/catalogue_text.h"
#include "views/criterion_text.h"
#include "views/escape.h"
#include "views/messages.h"
#include "views/quantity_texts.h"

namespace dilatany::views {
namespace {

// Pads a UTF-8 text to `width` characters for a column that another one
// follows; a text as wide as the column or wider still gets one blank, so
// the next column never touches it.
std::string Pad(std::string text, std::size_t width)
{
    std::size_t chars = 0;
    for (const char c : text)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    text.append(chars < width ? width - chars : 1, ' ');
    return text;
}

void Rows(std::string &out, Shape shape, const std::vector<TraceValue> &values, Source source = Source::Method,
          LengthChange change = LengthChange::Expansion)
{
    for (const TraceValue &value : values) {
        const QuantityText t = TextOf(shape, source, value.key, change);
        out += "  " + Pad(std::string(t.symbol), 8) + Pad(SevenDigits(value.value), 15) + Pad(std::string(t.unit), 6) +
               std::string(t.meaning) + '\n';
    }
}

// The four results of an answer as the trace lists them.
void Results(std::string &out, Shape shape, const ResultTexts &r)
{
    out += "  " + Pad(std::string(AllowableCaption(shape)), 22) + Pad(r.allowable, 10) + "MPa\n";
    out += "  " + Pad("Napětí na dilatanu", 22) + Pad(r.stress, 10) + "MPa\n";
    out += "  " + Pad("Rezerva napětí", 22) + Pad(r.reserve, 10) + "%\n";
    out += "  " + r.verdict + "\n";
}

// What decides, and the loads by each check, the governing ones first. Under
// the method criterion the method's results and loads stand above already.
void Governing(std::string &out, const CheckRecord &record)
{
    const Shape shape = record.shape();
    const Judgement &judgement = record.judgement;
    const Answer &governing = judgement.governing;
    out += "Rozhoduje: " + std::string(SourceName(governing.source));
    if (judgement.criterion != Criterion::Method)
        out += " (kritérium: " + std::string(CriterionName(judgement.criterion)) + ")";
    out += ".\n";
    const auto loads = [&](Source source, std::string_view note) {
        if (record.LoadsBy(source).empty())
            return;
        out += LoadsTitle(source) + std::string(note) + ":\n";
        Rows(out, shape, record.LoadsBy(source), source, ChangeOf(record));
    };
    if (judgement.criterion == Criterion::Method) {
        loads(Source::Beam, "");
        return;
    }
    if (governing.result) {
        Results(out, shape, judgement.Texts());
        if (judgement.armRuleFails)
            out += "  " + ArmRuleSentence(record) + "\n";
    } else if (governing.fault)
        out += "  " + FaultMessage(*governing.fault) + "\n";
    loads(governing.source, " (rozhoduje)");
    if (judgement.other)
        loads(judgement.other->source, "");
    if (const std::string sentence = StatusSentence(judgement); !sentence.empty())
        out += "  " + sentence + "\n";
}

} // namespace

std::string TraceText(const CheckRecord &record, TextsFrom from)
{
    const Shape shape = record.shape();
    const bool byMethod = record.judgement.criterion == Criterion::Method;
    std::string out =
        from == TextsFrom::File ? "Vstupy (text, jak je v souboru):\n" : "Vstupy (text, jak je v okně):\n";
    for (const std::int16_t index : FileOrder(shape)) {
        const InputField &field = *FindField(shape, index);
        out += "  " + Pad(std::string(TrimmedCaption(field)), 34) + Pad(EscapeText(record.texts[index]), 12) +
               std::string(field.unit) + '\n';
    }
    if (const auto *unreadable = std::get_if<RefusedInputs>(&record.evaluation))
        return out + "  Chyba: " + RefusedInputsMessage(*unreadable) + "\n\n";

    const LengthChange change = ChangeOf(record);
    out += "Vstupy, jak je výpočet použil (SI):\n";
    Rows(out, shape, record.inputsUsed, Source::Method, change);
    if (record.shortens)
        out += "  " + ShorteningSentence() + "\n";
    out += "Výpočet:\n";
    Rows(out, shape, record.quantities, Source::Method, change);
    if (const auto *fault = std::get_if<FpFault>(&record.evaluation)) {
        const QuantityText t = TextOf(shape, record.faultAt);
        out += FaultMessage(*fault) + " Krok: " + std::string(t.symbol);
        if (!t.meaning.empty())
            out += " (" + std::string(t.meaning) + ')';
        out += "\n";
        if (!byMethod)
            Governing(out, record);
        return out + "\n";
    }
    if (byMethod) {
        out += "Zatížení pevných bodů:\n";
        Rows(out, shape, record.loads, Source::Method, change);
    }
    const CheckResult &result = std::get<CheckResult>(record.evaluation);
    // A shape without the method has no results of its own: its beam check's
    // follow, and the governing block says them.
    const bool hasMethod = Describe(shape).hasMethod;
    if (hasMethod) {
        out += byMethod ? "Výsledky:\n" : "Výsledky metody programu:\n";
        Results(out, shape, FormatResult(result));
    }
    if (record.beam) {
        out += hasMethod ? "Kontrola podle teorie nosníků (tatáž střednice, tatáž k a i, oba pevné body vetknuté):\n"
                         : "Posouzení podle teorie nosníků (oba pevné body vetknuté):\n";
        if (const auto *solved = std::get_if<BeamResult>(&*record.beam)) {
            for (const BeamRow &row : BeamRows(*solved))
                out += "  " + Pad(std::string(row.text.symbol), 8) + Pad(SevenDigits(row.value), 15) +
                       Pad(std::string(row.text.unit), 6) + std::string(row.text.meaning) + '\n';
        }
        if (byMethod)
            out += "  " + BeamSentence(result, *record.beam) + '\n';
    }
    Governing(out, record);
    return out + '\n';
}

} // namespace dilatany::views
