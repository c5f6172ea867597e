// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam_text.h"

#include "core/number_text.h"

namespace dilatany {
namespace {

std::string FaultWords(FpFault fault)
{
    switch (fault) {
    case FpFault::DivisionByZero: return "dělení nulou";
    case FpFault::Overflow: return "přetečení";
    case FpFault::InvalidOperation: return "neplatná operace";
    }
    return "neplatná operace";
}

} // namespace

BeamStanding Standing(const CheckResult &method, const BeamOutcome &beam)
{
    const auto *result = std::get_if<BeamResult>(&beam);
    if (!result)
        return BeamStanding::BeamFaulted;
    if (result->fails)
        return method.fails() ? BeamStanding::BothFail : BeamStanding::OnlyBeamFails;
    return method.fails() ? BeamStanding::OnlyMethodFails : BeamStanding::BothPass;
}

ResultTexts FormatBeam(const BeamResult &beam)
{
    // Shown with the labels' rules; the numbers themselves stay double.
    ResultTexts texts;
    texts.allowable.clear();
    texts.stress = NumberText(static_cast<float>(beam.sigma), 2);
    texts.reserve = NumberText(static_cast<float>(beam.reserve), 0);
    texts.verdict = std::string(beam.fails ? kVerdictFail : kVerdictPass);
    return texts;
}

std::string BeamSentence(const CheckResult &method, const BeamOutcome &beam)
{
    if (const auto *fault = std::get_if<BeamFault>(&beam))
        return "Kontrolu podle teorie nosníků nelze dokončit: " + FaultWords(fault->kind) + ".";
    const BeamResult &result = std::get<BeamResult>(beam);
    const ResultTexts t = FormatBeam(result);
    const std::string figures = "napětí " + t.stress + " MPa, rezerva " + t.reserve + " %";
    switch (Standing(method, beam)) {
    case BeamStanding::OnlyBeamFails:
        return "Pozor: podle teorie nosníků dilatan nevyhovuje (" + figures + "), i když výpočet vyhovuje.";
    case BeamStanding::OnlyMethodFails:
        return "Podle teorie nosníků dilatan vyhovuje (" + figures + "), i když výpočet nevyhovuje.";
    case BeamStanding::BothFail:
        return "Kontrola podle teorie nosníků: " + figures + ", nevyhovuje.";
    case BeamStanding::BothPass:
    case BeamStanding::BeamFaulted:
        break;
    }
    return "Kontrola podle teorie nosníků: " + figures + ", vyhovuje.";
}

} // namespace dilatany
