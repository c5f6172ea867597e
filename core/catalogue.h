// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of pipe systems, sizes, materials and the makers' arm
// constants: the shipped one and a user's or an office's own, merged, each
// row keeping where it came from and which public sources it rests on.
//
// The text format (one record a line, fields separated by ";") is read here;
// reading a file from disk is the files layer's (files/catalogue_file.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dilatany::catalogue {

/// Where a row came from: the catalogue shipped with the program, the
/// user's own file, or the office's file named in the settings.
enum class Origin : std::uint8_t { Shipped, User, Office };

/// The file and line a row was read from (lines count from 1).
struct Location {
    std::string file;
    int line = 0;
};

/// A row or a file refused, and why, in Czech.
struct Error {
    Location at;
    std::string reason;
};

/// A refusal of a whole file (line 0) or of one of its lines.
Error FileError(std::string file, std::string reason, int line = 0);

/// A public source the rows name by its id.
struct Source {
    std::string id;      // "S01"
    std::string title;   // what it is, its maker or publisher
    std::string address; // where it is public
    std::string gives;   // what the catalogue takes from it
    Origin origin = Origin::Shipped;
    Location at;
};

/// A pipe system and series: "PP-R", "S 3,2 / PN 16".
struct System {
    std::string key;      // stable key a project file stores: "ppr-s32"
    std::string name;     // "PP-R"
    std::string series;   // "S 3,2 / PN 16"
    std::string material; // the key of the system's material
    Origin origin = Origin::Shipped;
    Location at;
};

/// One size of a system. D and s keep the digits of the file, so that the
/// size's key and text never depend on how a double prints.
struct PipeSize {
    std::string system;
    std::string diameterText; // "40"
    std::string wallText;     // "5.5"
    double diameter = 0;      // D, mm
    double wall = 0;          // s, mm
    std::vector<std::string> sources;
    Origin origin = Origin::Shipped;
    Location at;

    /// The size's stable key within its system: "40x5.5".
    std::string Key() const { return diameterText + "x" + wallText; }
};

/// The modulus of elasticity at one temperature.
struct ModulusPoint {
    double temperature = 0; // °C
    double modulus = 0;     // MPa
    std::vector<std::string> sources;
    Location at;
    Origin origin = Origin::Shipped;
};

struct Material {
    std::string key;  // "ppr"
    std::string name; // "PP-R"
    /// The thermal expansion coefficient, 1/K, where a source gives it.
    std::optional<double> alpha;
    std::vector<std::string> alphaSources;
    /// Who gave α: a user's file may add it to a shipped material that lacks it.
    Origin alphaOrigin = Origin::Shipped;
    /// E at the temperatures the sources give, ascending.
    std::vector<ModulusPoint> moduli;
    Origin origin = Origin::Shipped;
    Location at;
};

/// How a maker's guide applies the arm rule to a U-loop.
enum class LoopRule : std::uint8_t {
    TwoLBends, // the loop is two L-bends: each leg against the expansion between the fixed points
    FiveL1,    // the arm length is split into five: each leg 2/5 of it, the top 1/5
};

/// The makers' constant C of L = C·√(D·ΔL) for a material, as one maker publishes it.
struct ArmConstant {
    std::string material;
    std::string maker;     // stable key: "valrom"
    std::string makerName; // "Valrom"
    double C = 0;
    LoopRule loop = LoopRule::TwoLBends;
    std::vector<std::string> sources;
    Origin origin = Origin::Shipped;
    Location at;
};

/// E at a temperature, read linearly between the sources' temperatures.
/// Outside them the nearest one is taken and `clamped` says so.
struct ModulusReading {
    double modulus = 0;     // MPa
    double temperature = 0; // °C the value belongs to (the asked one, or the end point taken)
    bool clamped = false;
    /// The sources of the one or two temperatures read.
    std::vector<std::string> sources;
};

/// The catalogue: every row read so far, in the order read.
class Catalogue {
public:
    const std::vector<Source> &Sources() const { return m_sources; }
    const std::vector<System> &Systems() const { return m_systems; }
    const std::vector<PipeSize> &Sizes() const { return m_sizes; }
    const std::vector<Material> &Materials() const { return m_materials; }
    const std::vector<ArmConstant> &ArmConstants() const { return m_arms; }

    const Source *FindSource(std::string_view id) const;
    const System *FindSystem(std::string_view key) const;
    const Material *FindMaterial(std::string_view key) const;
    /// The size of a system by its key ("40x5.5").
    const PipeSize *FindSize(std::string_view system, std::string_view sizeKey) const;
    /// The sizes of a system in the order read.
    std::vector<const PipeSize *> SizesOf(std::string_view system) const;
    /// The arm constants of a material, the default (first read) first.
    std::vector<const ArmConstant *> ArmConstantsOf(std::string_view material) const;
    /// One maker's constant for the material; an empty maker asks for the default.
    const ArmConstant *FindArmConstant(std::string_view material, std::string_view maker = {}) const;

    /// Reads the rows of one file's text into the catalogue. A row may name
    /// only what a row above it, or a file read before, defines. A refused
    /// row is named in `errors` and left out; the other rows stay. A text
    /// that is not UTF-8 or lacks the format's first line is refused whole.
    void Add(std::string_view text, const std::string &fileName, Origin origin, std::vector<Error> &errors);

private:
    std::vector<Source> m_sources;
    std::vector<System> m_systems;
    std::vector<PipeSize> m_sizes;
    std::vector<Material> m_materials;
    std::vector<ArmConstant> m_arms;
};

/// The first line of every catalogue file.
inline constexpr std::string_view kHeader = "dilatany-katalog;1";

/// E of the material at `temperature` (°C); nothing where no source gives E.
std::optional<ModulusReading> ModulusAt(const Material &material, double temperature);

} // namespace dilatany::catalogue
