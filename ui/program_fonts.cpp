// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include <array>
#include <vector>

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

// The carried files of each face, in the order of its families. Kept for
// the whole run and never destroyed: a font engine must not outlive the
// application's font database, which goes before static objects do.
const std::vector<QRawFont> &RawFonts(ProgramFace face)
{
    static const auto *faces = new std::array<std::vector<QRawFont>, 3>([] {
        const auto load = [](std::initializer_list<const char *> files) {
            std::vector<QRawFont> fonts;
            for (const char *file : files) {
                QFile resource(QStringLiteral(":/fonts/") + QLatin1String(file));
                if (!resource.open(QIODevice::ReadOnly))
                    continue;
                QRawFont font(resource.readAll(), 12);
                if (font.isValid())
                    fonts.push_back(font);
            }
            return fonts;
        };
        return std::array<std::vector<QRawFont>, 3>{
            load({"LiberationSans-Regular.ttf", "DejaVuSans.ttf"}),
            load({"LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"}),
            load({"LiberationMono-Regular.ttf", "DejaVuSansMono.ttf"}),
        };
    }());
    return (*faces)[static_cast<std::size_t>(face)];
}

} // namespace

bool ProgramFontsDraw(char32_t ucs4, ProgramFace face)
{
    const std::vector<QRawFont> &fonts = RawFonts(face);
    if (fonts.empty())
        return true;
    for (const QRawFont &font : fonts)
        if (font.supportsCharacter(static_cast<uint>(ucs4)))
            return true;
    return false;
}

double ProgramTextWidth(const QString &text, ProgramFace face, double pixels)
{
    const std::vector<QRawFont> &fonts = RawFonts(face);
    if (fonts.empty())
        return -1;
    QRawFont font = fonts.front();
    font.setPixelSize(pixels);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    double width = 0;
    for (const QPointF &advance :
         font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics))
        width += advance.x();
    return width;
}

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
