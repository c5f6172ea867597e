// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the program carries as resources: for what it writes (the PDF
// sheet, the chart's picture), for the details' fixed-width text, and for the
// windows where the system has no Arial. They look the same and hold every
// character on every machine, whatever fonts the system has (a fresh Linux
// with none, a Windows without a glyph of a typed name).
#pragma once

#include <QFont>

namespace dilatany::ui {

/// A proportional font of `points` points: Liberation Sans (the metrics of
/// Arial, which the layouts were made for), then DejaVu Sans for any
/// character it lacks.
QFont ProgramSansFont(double points, bool bold = false);

/// A fixed-width font of `points` points: Liberation Mono (the metrics of
/// Courier New), then DejaVu Sans Mono.
QFont ProgramMonoFont(double points);

/// The same families at a size in pixels, for pictures measured in user units.
QFont ProgramSansFontInPixels(int pixels);

/// The faces the program writes in.
enum class ProgramFace { Sans, SansBold, Mono };

/// The width of `text` set on one line in `face` at `pixels` pixels, from the
/// carried font's own advances (kerned, without hinting), so the same on every
/// machine; -1 where the carried fonts could not be read.
double ProgramTextWidth(const QString &text, ProgramFace face, double pixels);

/// Whether a font the program carries draws `ucs4` in `face`. Qt draws one
/// that neither has from the system's fonts where it finds one, else as an
/// empty box, and either way the character is not the same on every machine.
/// True where the carried fonts could not be read (nothing can be said).
bool ProgramFontsDraw(char32_t ucs4, ProgramFace face);

} // namespace dilatany::ui
