// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"

#include "core/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <span>

namespace dilatany::catalogue {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t semicolon = line.find(';');
        fields.push_back(Trimmed(line.substr(0, semicolon)));
        if (semicolon == std::string_view::npos)
            return fields;
        line.remove_prefix(semicolon + 1);
    }
}

// "S01 S02" → {"S01", "S02"}.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::string Where(const Location &at)
{
    return at.file + ", řádek " + std::to_string(at.line);
}

// A record kind: its first field, its fields' names after the first, in Czech.
struct Kind {
    std::string_view name;
    std::vector<std::string_view> fields;
};

const std::vector<Kind> &Kinds()
{
    static const std::vector<Kind> kinds{
        {"zdroj", {"id", "název", "adresa", "co dává"}},
        {"material", {"klíč", "název"}},
        {"alfa", {"materiál", "α", "zdroje"}},
        {"modul", {"materiál", "teplota", "E", "zdroje"}},
        {"rameno", {"materiál", "klíč výrobce", "výrobce", "C", "smyčka", "zdroje"}},
        {"system", {"klíč", "název", "řada", "materiál"}},
        {"trubka", {"systém", "D", "s", "zdroje"}},
    };
    return kinds;
}

// A row refused: the exception that ends its reading.
struct Refused {
    std::string reason;
};

// The fields of one row, by the names its kind gives them.
class Row {
public:
    Row(const Kind &kind, std::vector<std::string_view> fields) : m_kind(kind), m_fields(std::move(fields)) {}

    std::string_view Text(std::size_t i) const
    {
        if (m_fields[i + 1].empty())
            throw Refused{"chybí pole „" + std::string(m_kind.fields[i]) + "“"};
        return m_fields[i + 1];
    }

    // A finite number written with a decimal point.
    double Number(std::size_t i) const
    {
        const std::string_view text = Text(i);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw Refused{"pole „" + std::string(m_kind.fields[i]) + "“ není číslo: „" + std::string(text) + "“"};
        return value;
    }

    double Positive(std::size_t i) const
    {
        const double value = Number(i);
        if (!(value > 0))
            throw Refused{"pole „" + std::string(m_kind.fields[i]) + "“ musí být kladné: „" +
                          std::string(m_fields[i + 1]) + "“"};
        return value;
    }

private:
    const Kind &m_kind;
    std::vector<std::string_view> m_fields;
};

template <class T, class Key>
const T *FindBy(const std::vector<T> &rows, Key key)
{
    const auto it = std::find_if(rows.begin(), rows.end(), key);
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

const Source *Catalogue::FindSource(std::string_view id) const
{
    return FindBy(m_sources, [&](const Source &s) { return s.id == id; });
}

const System *Catalogue::FindSystem(std::string_view key) const
{
    return FindBy(m_systems, [&](const System &s) { return s.key == key; });
}

const Material *Catalogue::FindMaterial(std::string_view key) const
{
    return FindBy(m_materials, [&](const Material &m) { return m.key == key; });
}

const PipeSize *Catalogue::FindSize(std::string_view system, std::string_view sizeKey) const
{
    return FindBy(m_sizes, [&](const PipeSize &p) { return p.system == system && p.Key() == sizeKey; });
}

std::vector<const PipeSize *> Catalogue::SizesOf(std::string_view system) const
{
    std::vector<const PipeSize *> sizes;
    for (const PipeSize &size : m_sizes)
        if (size.system == system)
            sizes.push_back(&size);
    return sizes;
}

std::vector<const ArmConstant *> Catalogue::ArmConstantsOf(std::string_view material) const
{
    std::vector<const ArmConstant *> arms;
    for (const ArmConstant &arm : m_arms)
        if (arm.material == material)
            arms.push_back(&arm);
    return arms;
}

const ArmConstant *Catalogue::FindArmConstant(std::string_view material, std::string_view maker) const
{
    return FindBy(m_arms,
                  [&](const ArmConstant &a) { return a.material == material && (maker.empty() || a.maker == maker); });
}

void Catalogue::Add(std::string_view text, const std::string &fileName, Origin origin, std::vector<Error> &errors)
{
    if (!IsUtf8(text)) {
        // The line of the first byte that is not UTF-8.
        int line = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::size_t length = 0;
            if (!DecodeUtf8(text.substr(i), length))
                break;
            if (text[i] == '\n')
                ++line;
            i += length - 1;
        }
        errors.push_back({{fileName, line}, "soubor není v kódování UTF-8; katalog z něj nic nepřevzal"});
        return;
    }
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    // The sources a row names must be known.
    const auto sourcesOf = [&](std::string_view field) {
        std::vector<std::string> ids = Words(field);
        for (const std::string &id : ids)
            if (!FindSource(id))
                throw Refused{"zdroj „" + id + "“ není v seznamu zdrojů (záznam „zdroj“)"};
        return ids;
    };
    const auto material = [&](std::string_view key) -> Material & {
        const auto it =
            std::find_if(m_materials.begin(), m_materials.end(), [&](const Material &m) { return m.key == key; });
        if (it == m_materials.end())
            throw Refused{"materiál „" + std::string(key) + "“ není v katalogu (záznam „material“)"};
        return *it;
    };
    const auto fresh = [](const auto *existing, std::string_view what) {
        if (existing)
            throw Refused{std::string(what) + " už katalog má (" + Where(existing->at) + ")"};
    };

    bool headerSeen = false;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const Location here{fileName, lineNumber};
        if (Trimmed(line).empty() || Trimmed(line).starts_with('#'))
            continue;
        if (!headerSeen) {
            if (Trimmed(line) != kHeader) {
                errors.push_back({here, "první řádek katalogu musí být „" + std::string(kHeader) +
                                            "“; katalog z tohoto souboru nic nepřevzal"});
                return;
            }
            headerSeen = true;
            continue;
        }
        std::vector<std::string_view> fields = Fields(line);
        const auto kind =
            std::find_if(Kinds().begin(), Kinds().end(), [&](const Kind &k) { return k.name == fields.front(); });
        try {
            if (kind == Kinds().end())
                throw Refused{"neznámý druh záznamu „" + std::string(fields.front()) + "“"};
            if (fields.size() != kind->fields.size() + 1)
                throw Refused{"záznam „" + std::string(kind->name) + "“ má " + std::to_string(kind->fields.size() + 1) +
                              " polí oddělených „;“, tento řádek " + std::to_string(fields.size())};
            const Row row(*kind, fields);
            const std::string_view name = kind->name;
            if (name == "zdroj") {
                const std::string id(row.Text(0));
                fresh(FindSource(id), "zdroj „" + id + "“");
                m_sources.push_back(
                    {id, std::string(row.Text(1)), std::string(row.Text(2)), std::string(row.Text(3)), origin, here});
            } else if (name == "material") {
                const std::string key(row.Text(0));
                fresh(FindMaterial(key), "materiál „" + key + "“");
                Material m;
                m.key = key;
                m.name = row.Text(1);
                m.origin = origin;
                m.at = here;
                m_materials.push_back(std::move(m));
            } else if (name == "alfa") {
                Material &m = material(row.Text(0));
                const double alpha = row.Positive(1);
                std::vector<std::string> sources = sourcesOf(row.Text(2));
                if (m.alpha)
                    throw Refused{"α materiálu „" + m.key + "“ už katalog má"};
                m.alpha = alpha;
                m.alphaSources = std::move(sources);
                m.alphaOrigin = origin;
            } else if (name == "modul") {
                Material &m = material(row.Text(0));
                const double t = row.Number(1);
                const double e = row.Positive(2);
                std::vector<std::string> sources = sourcesOf(row.Text(3));
                const auto same = std::find_if(m.moduli.begin(), m.moduli.end(),
                                               [&](const ModulusPoint &p) { return p.temperature == t; });
                if (same != m.moduli.end())
                    throw Refused{"E materiálu „" + m.key + "“ při této teplotě už katalog má (" + Where(same->at) +
                                  ")"};
                m.moduli.push_back({t, e, std::move(sources), here, origin});
                std::sort(m.moduli.begin(), m.moduli.end(),
                          [](const ModulusPoint &a, const ModulusPoint &b) { return a.temperature < b.temperature; });
            } else if (name == "rameno") {
                const Material &m = material(row.Text(0));
                const std::string maker(row.Text(1));
                fresh(FindBy(m_arms, [&](const ArmConstant &a) { return a.material == m.key && a.maker == maker; }),
                      "konstantu C výrobce „" + maker + "“ pro materiál „" + m.key + "“");
                ArmConstant a;
                a.material = m.key;
                a.maker = maker;
                a.makerName = row.Text(2);
                a.C = row.Positive(3);
                const std::string_view loop = row.Text(4);
                if (loop == "2L")
                    a.loop = LoopRule::TwoLBends;
                else if (loop == "5L1")
                    a.loop = LoopRule::FiveL1;
                else
                    throw Refused{"pole „smyčka“ musí být „2L“ nebo „5L1“, ne „" + std::string(loop) + "“"};
                a.sources = sourcesOf(row.Text(5));
                a.origin = origin;
                a.at = here;
                m_arms.push_back(std::move(a));
            } else if (name == "system") {
                const std::string key(row.Text(0));
                fresh(FindSystem(key), "systém „" + key + "“");
                const Material &m = material(row.Text(3));
                m_systems.push_back({key, std::string(row.Text(1)), std::string(row.Text(2)), m.key, origin, here});
            } else if (name == "trubka") {
                const std::string system(row.Text(0));
                if (!FindSystem(system))
                    throw Refused{"systém „" + system + "“ není v katalogu (záznam „system“)"};
                PipeSize p;
                p.system = system;
                p.diameter = row.Positive(1);
                p.wall = row.Positive(2);
                p.diameterText = row.Text(1);
                p.wallText = row.Text(2);
                if (!(2 * p.wall < p.diameter))
                    throw Refused{"stěna " + p.wallText + " mm není tenčí než polovina průměru " + p.diameterText +
                                  " mm"};
                p.sources = sourcesOf(row.Text(3));
                if (p.sources.empty())
                    throw Refused{"chybí pole „zdroje“"};
                const auto same = FindBy(m_sizes, [&](const PipeSize &q) {
                    return q.system == p.system && q.diameter == p.diameter && q.wall == p.wall;
                });
                fresh(same, "rozměr " + p.diameterText + " × " + p.wallText + " systému „" + system + "“");
                p.origin = origin;
                p.at = here;
                m_sizes.push_back(std::move(p));
            }
        } catch (const Refused &refused) {
            errors.push_back({here, refused.reason});
        }
    }
    if (!headerSeen)
        errors.push_back(FileError(fileName, "soubor je prázdný, chybí řádek „" + std::string(kHeader) + "“", 1));
}

Error FileError(std::string file, std::string reason, int line)
{
    Error error;
    error.at.file = std::move(file);
    error.at.line = line;
    error.reason = std::move(reason);
    return error;
}

std::optional<ModulusReading> ModulusAt(const Material &material, double temperature)
{
    const std::vector<ModulusPoint> &points = material.moduli;
    if (points.empty())
        return std::nullopt;
    if (temperature <= points.front().temperature)
        return ModulusReading{points.front().modulus, points.front().temperature,
                              temperature < points.front().temperature, points.front().sources};
    if (temperature >= points.back().temperature)
        return ModulusReading{points.back().modulus, points.back().temperature, temperature > points.back().temperature,
                              points.back().sources};
    const auto upper = std::upper_bound(points.begin(), points.end(), temperature,
                                        [](double t, const ModulusPoint &p) { return t < p.temperature; });
    const ModulusPoint &hi = *upper;
    const ModulusPoint &lo = *(upper - 1);
    const double share = (temperature - lo.temperature) / (hi.temperature - lo.temperature);
    std::vector<std::string> sources = lo.sources;
    for (const std::string &id : hi.sources)
        if (std::find(sources.begin(), sources.end(), id) == sources.end())
            sources.push_back(id);
    return ModulusReading{lo.modulus + share * (hi.modulus - lo.modulus), temperature, false, std::move(sources)};
}

} // namespace dilatany::catalogue
