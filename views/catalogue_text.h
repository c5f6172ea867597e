// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's rows as a person reads them, in Czech: a size as the
// choice of a pipe shows it, the origin of a row, a refused row.
#pragma once

#include "core/arm_rule.h"
#include "core/catalogue.h"

#include <string>
#include <string_view>

namespace dilatany {
struct CheckRecord;
} // namespace dilatany

namespace dilatany::views {

/// A number of the file in Czech notation: "5.5" → "5,5".
std::string CzechDigits(std::string_view fileDigits);

/// "40 × 5,5 – S 3,2 / PN 16".
std::string SizeText(const catalogue::PipeSize &size, const catalogue::System &system);

/// "PP-R S 3,2 / PN 16, 40 × 5,5": the pipe as the status line and the sheet name it.
std::string PipeText(const catalogue::PipeSize &size, const catalogue::System &system);

/// "katalog programu", "vlastní katalog uživatele", "katalog kanceláře".
std::string_view OriginText(catalogue::Origin origin);

/// "soubor.csv, řádek 12: stěna 20 mm není tenčí než polovina průměru 40 mm".
std::string ErrorText(const catalogue::Error &error);

/// What is written where a value was typed by hand instead of taken from the catalogue.
inline constexpr std::string_view kTypedByHand = "zadáno ručně";

/// Beside a strength f that a material preset filled in: no open source
/// gives the strength of plastic pipes, so the value is the designer's.
inline constexpr std::string_view kInformativeStrength =
    "informativní hodnota; pevnost zadává a odpovídá za ni projektant";

/// "S01, S02".
std::string SourceList(const std::vector<std::string> &ids);

/// The sheet's line of the pipe: "PP-R S 3,2 / PN 16, 40 × 5,5 (zdroje rozměrů: S01, S02)";
/// "zadáno ručně" where D and s were typed (no size).
std::string SheetPipeLine(const catalogue::PipeSize *size, const catalogue::System *system);

/// The sheet's line of the material: "PP-R: α = 0,00015 1/K (S02, S20); E = 850 MPa při 23 °C (S02)";
/// "zadáno ručně" where α and E were typed (no material). E is named with
/// the temperature it belongs to; a material without E in the catalogue
/// says that E was typed.
std::string SheetMaterialLine(const catalogue::Material *material,
                              const std::optional<catalogue::ModulusReading> &modulus);

/// The name of the arm rule's leg: "L2".
std::string_view ArmLegName(const ArmLeg &leg);

/// One sentence on the arm rule, e.g. "Pravidlo výrobců (Valrom, C = 30):
/// L2 = 1 200 mm, nejméně 1 394 mm – nesplňuje." Starts with "Pozor: " when
/// the rule fails and `governingPasses`.
std::string ArmRuleSentence(const ArmRuleResult &result, bool governingPasses);

/// The arm rule's sentence of a record held to a maker's rule, by its
/// judgement: where the rule fails the set ("přísnější z obou"), the reason
/// of the verdict, e.g. "Nevyhovuje podle pravidla výrobců (Valrom, C = 30),
/// které kritérium přísnější z obou započítává: L2 = 1 200 mm, nejméně
/// 1 394 mm, L1 = 6 000 mm, nejméně 624 mm."; elsewhere ArmRuleSentence.
/// Empty where the record has no rule.
std::string ArmRuleSentence(const CheckRecord &record);

/// Whether the record's arm rule fails while its governing answer passes:
/// its sentence is a warning, or the reason the set fails, and is shown red.
bool ArmRuleWarns(const CheckRecord &record);

} // namespace dilatany::views
