#include "views/report.h"

#include "views/drawings.h"
#include "views/escape.h"
#include "views/quantity_texts.h"
#include "views/svg_chart.h"
#include "core/beam_text.h"
#include "core/design.h"
#include "core/messages.h"
#include "core/utf8.h"

namespace dilatany::views {
namespace {

constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 15mm; }
body { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; color: #000; margin: 0 auto; max-width: 180mm; }
h1 { font-size: 15pt; margin: 0 0 2mm 0; }
h2 { font-size: 12pt; margin: 5mm 0 2mm 0; border-bottom: 0.3mm solid #000; }
table { border-collapse: collapse; width: 100%; page-break-inside: avoid; }
th, td { border: 0.2mm solid #888; padding: 1mm 2mm; text-align: left; vertical-align: top; }
th { background: #eee; }
td.value { text-align: right; font-family: "Courier New", monospace; white-space: nowrap; }
.meta td { border: none; padding: 0.5mm 2mm 0.5mm 0; }
.hash { font-family: "Courier New", monospace; font-size: 8.5pt; word-break: break-all; }
.drawing svg, .chart svg { width: 100%; height: auto; max-height: 110mm; }
.verdict { color: #ff0000; font-weight: bold; font-size: 13pt; }
.fault { color: #ff0000; font-weight: bold; }
.ctl { border: 0.2mm solid #888; border-radius: 0.5mm; padding: 0 0.3mm; font-family: "Courier New", monospace; font-size: 8pt; color: #555; }
@media print { h2 { page-break-after: avoid; } .chart { page-break-inside: avoid; } }
)";

std::string H(std::string_view text) { return XmlEscape(text); }

// A text from outside (a file name, a box text) exactly as it is: characters
// that print stand HTML-escaped, and each one that does not, or each byte
// that is no UTF-8, shows as the escape the text output uses, marked so that
// it cannot be taken for typed characters. The page stays valid UTF-8.
std::string Shown(std::string_view text)
{
    std::string html;
    while (!text.empty()) {
        std::size_t n = 1;
        const std::optional<char32_t> cp = DecodeUtf8(text, n);
        if (!cp)
            n = 1;
        if (cp && Prints(*cp))
            html += H(text.substr(0, n));
        else
            html += "<span class=\"ctl\">" + H(EscapeText(text.substr(0, n))) + "</span>";
        text.remove_prefix(n);
    }
    return html;
}

// An SVG file as an element inside the page: without its XML declaration.
std::string InlineSvg(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    return std::string(start == std::string_view::npos ? svg : svg.substr(start));
}

void ValueTable(std::string &html, Shape shape, const std::vector<TraceValue> &values)
{
    html += "<table>\n<tr><th>Značka</th><th>Význam</th><th>Hodnota</th><th>Jednotka</th></tr>\n";
    for (const TraceValue &value : values) {
        const QuantityText t = TextOf(shape, value.key);
        html += "<tr><td>" + H(t.symbol) + "</td><td>" + H(t.meaning) + "</td><td class=\"value\">" +
                SevenDigits(value.value) + "</td><td>" + H(t.unit) + "</td></tr>\n";
    }
    html += "</table>\n";
}

// The beam check beside the method: the two results side by side, the beam
// check's own values, and why the two can differ.
void BeamSection(std::string &html, const CheckRecord &data)
{
    const bool uloop = data.shape() == Shape::ULoop;
    html += "<h2>Kontrola podle teorie nosníků</h2>\n";
    html += "<p>Nezávislá kontrola řeší tutéž střednici se stejnými součiniteli k a i a oběma pevnými body "
            "vetknutými metodou elastického těžiště podle teorie nosníků (Steinerova věta, přesné konstanty "
            "oblouků, dvojitá přesnost). Výsledky výpočtu nahoře zůstávají takové, jak je metoda programu "
            "stanoví; kontrola stojí vedle nich.</p>\n";
    if (const auto *fault = std::get_if<BeamFault>(&*data.beam)) {
        html += "<p class=\"fault\">" + H(FaultMessage(fault->kind)) + " Veličina: " + H(fault->at) + "</p>\n";
        return;
    }
    const BeamResult &beam = std::get<BeamResult>(*data.beam);
    const ResultTexts b = FormatBeam(beam);
    if (const auto *result = std::get_if<CheckResult>(&data.evaluation)) {
        const ResultTexts r = FormatResult(*result);
        html += "<table>\n<tr><th>Výsledek</th><th>Výpočet (metoda programu)</th><th>Teorie nosníků</th>"
                "<th>Jednotka</th></tr>\n";
        html += "<tr><td>" + std::string(AllowableCaption(data.shape())) + "</td><td class=\"value\">" +
                H(r.allowable) + "</td><td class=\"value\">" + H(r.allowable) + "</td><td>MPa</td></tr>\n";
        html += "<tr><td>Napětí na dilatanu</td><td class=\"value\">" + H(r.stress) + "</td><td class=\"value\">" +
                H(b.stress) + "</td><td>MPa</td></tr>\n";
        html += "<tr><td>Rezerva napětí</td><td class=\"value\">" + H(r.reserve) + "</td><td class=\"value\">" +
                H(b.reserve) + "</td><td>%</td></tr>\n";
        html += "<tr><td>Verdikt</td><td>" + H(r.verdict) + "</td><td>" + H(b.verdict) + "</td><td></td></tr>\n";
        html += "</table>\n";
        html += std::string("<p") + (Standing(*result, *data.beam) == BeamStanding::OnlyBeamFails ? " class=\"fault\"" : "") +
                ">" + H(BeamSentence(*result, *data.beam)) + "</p>\n";
    }
    html += "<table>\n<tr><th>Značka</th><th>Význam</th><th>Hodnota</th><th>Jednotka</th></tr>\n";
    for (const BeamRow &row : BeamRows(beam))
        html += "<tr><td>" + H(row.text.symbol) + "</td><td>" + H(row.text.meaning) + "</td><td class=\"value\">" +
                SevenDigits(row.value) + "</td><td>" + H(row.text.unit) + "</td></tr>\n";
    html += "</table>\n";
    html += uloop ? "<p>Proč se liší: metoda programu přičítá při momentu čáry k ose dilatanu člen y_c²·L_s, kde "
                    "Steinerova věta jej odečítá, a bere zaokrouhlené konstanty oblouků. Síla a napětí podle "
                    "metody proto vycházejí menší, u výchozích údajů asi 3,2krát.</p>\n"
                  : "<p>Proč se liší: metoda programu sčítá ve vzorcích pro síly vazební členy I_xy·Δ, kde je "
                    "podmínka spojitosti v pevných bodech odečítá, bere zaokrouhlené konstanty oblouku a "
                    "z momentů jen ten v rohu a v pevném bodě ramene 2. Podle délek ramen tak napětí nadsadí, "
                    "nebo podhodnotí (u stejně dlouhých ramen až čtyřikrát).</p>\n";
}

} // namespace

std::string ProgramNameAndVersion() { return std::string("Dilatany ") + DILATANY_VERSION; }

std::string ReportHtml(const ReportData &data)
{
    const CheckRecord &record = data.record;
    const Shape shape = record.shape();
    const bool uloop = shape == Shape::ULoop;
    const std::string shapeName = uloop ? "U-dilatan" : "L-dilatan";
    std::string html = "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>Výpočet " +
                       shapeName + " – " + H(EscapeText(data.fileName)) + "</title>\n<style>" + std::string(kStyle) +
                       "</style>\n</head>\n<body>\n";
    html += "<h1>Kontrola napětí – " + shapeName + "</h1>\n<table class=\"meta\">\n";
    html += "<tr><td>Program:</td><td>" + H(ProgramNameAndVersion()) + "</td></tr>\n";
    html += "<tr><td>Datum a čas výpočtu:</td><td>" + H(data.when) + "</td></tr>\n";
    html += "<tr><td>Vstupní soubor:</td><td>" + Shown(data.fileName) + "</td></tr>\n";
    html += "<tr><td>SHA-256 souboru:</td><td class=\"hash\">" + H(data.sha256) + "</td></tr>\n</table>\n";

    html += "<h2>Schéma</h2>\n<div class=\"drawing\">" + InlineSvg(DrawingSvg(shape)) + "</div>\n";

    html += "<h2>Vstupní údaje</h2>\n<table>\n<tr><th>Údaj</th><th>Text v souboru</th><th>Jednotka</th></tr>\n";
    for (const std::int16_t index : FileOrder(shape)) {
        const InputField &field = *FindField(shape, index);
        html += "<tr><td>" + H(TrimmedCaption(field)) + "</td><td class=\"value\">" + Shown(record.texts[index]) +
                "</td><td>" + H(field.unit) + "</td></tr>\n";
    }
    html += "</table>\n";

    if (const auto *unreadable = std::get_if<UnreadableInputs>(&record.evaluation)) {
        html += "<h2>Výsledky</h2>\n<p class=\"fault\">" + H(NotNumbersMessage(*unreadable)) + "</p>\n";
        return html + "</body>\n</html>\n";
    }

    html += "<h2>Vstupy, jak je výpočet použil (SI)</h2>\n";
    ValueTable(html, shape, record.inputsUsed);
    html += "<h2>Výpočet</h2>\n";
    ValueTable(html, shape, record.quantities);

    if (const auto *fault = std::get_if<FpFault>(&record.evaluation)) {
        const QuantityText t = TextOf(shape, record.faultAt);
        html += "<h2>Výsledky</h2>\n<p class=\"fault\">" + H(FaultMessage(*fault)) + " Krok: " + H(t.symbol);
        if (!t.meaning.empty())
            html += " (" + H(t.meaning) + ")";
        html += "</p>\n";
    } else {
        html += "<h2>Zatížení pevných bodů</h2>\n";
        ValueTable(html, shape, record.loads);
        const ResultTexts r = FormatResult(std::get<CheckResult>(record.evaluation));
        html += "<h2>Výsledky</h2>\n<table>\n";
        html += std::string("<tr><td>") + std::string(AllowableCaption(shape)) +
                "</td><td class=\"value\">" + H(r.allowable) + "</td><td>MPa</td></tr>\n";
        html += "<tr><td>Napětí na dilatanu</td><td class=\"value\">" + H(r.stress) + "</td><td>MPa</td></tr>\n";
        html += "<tr><td>Rezerva napětí</td><td class=\"value\">" + H(r.reserve) + "</td><td>%</td></tr>\n";
        html += "</table>\n<p class=\"verdict\">" + H(r.verdict) + "</p>\n";
    }
    if (record.beam)
        BeamSection(html, record);
    if (data.chartSvg)
        html += "<h2>Průběh napětí</h2>\n<div class=\"chart\">" + InlineSvg(*data.chartSvg) + "</div>\n";
    return html + "</body>\n</html>\n";
}

} // namespace dilatany::views
