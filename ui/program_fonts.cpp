// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace dilatany::ui {
namespace {

struct Families {
    QStringList sans;
    QStringList mono;
};

// Registers the resource fonts once, on first use; a font that fails to load
// leaves its family out, and Qt falls back to the system's as before.
const Families &Registered()
{
    static const Families families = [] {
        const auto add = [](QStringList &into, const char *file) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file));
            for (const QString &family : QFontDatabase::applicationFontFamilies(id))
                if (!into.contains(family))
                    into << family;
        };
        Families f;
        for (const char *file :
             {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            add(f.sans, file);
        for (const char *file : {"LiberationMono-Regular.ttf", "DejaVuSansMono.ttf"})
            add(f.mono, file);
        return f;
    }();
    return families;
}

QFont WithFamilies(const QStringList &families, QFont::StyleHint hint)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    return font;
}

} // namespace

QFont ProgramSansFont(double points, bool bold)
{
    QFont font = WithFamilies(Registered().sans, QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ProgramMonoFont(double points)
{
    QFont font = WithFamilies(Registered().mono, QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

QFont ProgramSansFontInPixels(int pixels)
{
    QFont font = WithFamilies(Registered().sans, QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

} // namespace dilatany::ui
