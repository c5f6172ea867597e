// SPDX-License-Identifier: GPL-3.0-or-later
// The check of every compensator by beam theory: the elastic-centre solution
// of its centre line (route.h), fixed at both ends, in double precision. For
// the U-loop and the L-bend it stands beside the program's method; the
// Z-bend has no method and is judged by it alone (zbend_check.h).
//
// It takes the quantities the method settled (its scaled inputs after the bend
// test and, on the L-bend, the leg exchange; its k, i and allowable stress) and
// solves the same centre line as a frame of Euler-Bernoulli beams, axially
// rigid, the bends with the stiffness EI/k. It never changes the method's
// result; it gives a second record beside it.
//
// Frames and signs. Every shape is drawn in a right-handed plane frame (x, y);
// "A" is the first fixed point and "B" the second, and the line runs from A to B.
//
// - U-loop: x along the pipe axis from A, y across it towards the loop. A = (0, 0);
//   a run L1 along the axis, a quarter bend R turning away from it, a leg L2, a
//   quarter bend into the top L3 at y = 2R + L2, and the same back down to B on
//   the axis. The fixed points are pushed apart by ΔL = α·(t_w − t_m)·L_f.
// - L-bend: the method's frame. The corner O = (0, 0), y along leg 1 (the longer
//   one), x along leg 2; A = (0, R + L1) is the fixed point of leg 1, B = (R + L2, 0)
//   that of leg 2, the bend the quarter circle about (R, R). The free expansions
//   are Δ1 = (R + L1)·α·(t_w − t_m) and Δ2 = (R + L2)·α·(t_w − t_m).
// - Z-bend: A = (0, 0), x along the runs, y across them: a run L1, a quarter
//   bend R turning left, the offset leg L2, a quarter bend back and the run L3
//   to B = (L1 + 2R + L3, L2 + 2R). B is held against the expansion of the
//   chord, α·(t_w − t_m)·(B − A).
//
// Forces (N) are positive when the fixed points push the line back against its
// expansion, which is so when the pipe warms up:
// - U-loop F: the force along the axis with which each fixed point pushes the
//   loop towards the other; the force across the axis is zero by symmetry.
// - L-bend F1: the force along leg 1 with which the fixed point A pushes leg 1
//   towards the corner; the fixed point B pushes with the same force across
//   leg 2 (in +y). F2: the force along leg 2 with which B pushes leg 2 towards the
//   corner; A pushes with the same force across leg 1 (in +x). So B acts on the
//   line with (−F2, +F1) and A with (+F2, −F1).
// - Z-bend F1: the force along the runs with which B pushes the line back
//   towards A (B acts with −F1 along x); F2 the force across them (B acts with
//   −F2 along y). Warming gives both positive.
//
// Moments (N·m): M(P) is the moment about the point P of every force acting on
// the part of the line from P to B, the support at B included, counter-clockwise
// positive in the frame above. Where the line is cut at P, this is the moment
// the part towards B exerts there. With the force at the elastic centre C,
// M(P) = (x_c − x)·F_y − (y_c − y)·F_x, where (F_x, F_y) is the force of B:
// - U-loop: M(P) = F·(y_c − y); positive at the fixed points, negative at the top
//   when warming.
// - L-bend: M(P) = (x_c − x)·F1 + (y_c − y)·F2. M_O = x_c·F1 + y_c·F2 is the
//   method's moment about the corner; the method's moment about the fixed point
//   of leg 2 is the negative of M2 here.
#pragma once

#include "core/beam/double_steps.h"
#include "core/beam/route.h"
#include "core/check_result.h"
#include "core/input_field.h"
#include "core/method/lbend_check.h"
#include "core/method/uloop_check.h"
#include "core/trace_value.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace dilatany {

/// A shape's lengths by the quantities that name them, in metres: its
/// module lays out its centre line from those it has and leaves the rest.
struct RouteLengths {
    double R = 0;  // bend radius; 0 for sharp corners
    double L1 = 0; // U-loop: the run beside the loop; L-bend: leg 1, the longer one; Z: the run from A
    double L2 = 0; // U-loop: the leg of the loop; L-bend: leg 2; Z: the offset leg
    double L3 = 0; // U-loop: the top of the loop; Z: the run to B
    double Lf = 0; // U-loop: distance between the fixed points
};

/// The quantities RouteLengths keeps, in their order.
inline constexpr Quantity kRouteLengthQuantities[] = {Quantity::R, Quantity::L1, Quantity::L2, Quantity::L3,
                                                      Quantity::Lf};

/// A compensator's centre line from its first fixed point A to its second B,
/// and the displacement of B relative to A that the supports undo, per unit
/// of the free strain α·(t_w − t_m).
struct BeamLine {
    Route route;
    RoutePoint freePerStrain;
};

/// The values of the lengths a centre line was laid out from, up to one per
/// piece of a route. Only those added are ever read or copied: a check pays
/// for no more.
class LengthValues {
public:
    LengthValues() {}
    LengthValues(const LengthValues &other) : m_count(other.m_count)
    {
        std::copy_n(other.m_storage.values, m_count, m_storage.values);
    }
    LengthValues &operator=(const LengthValues &other)
    {
        if (this == &other)
            return *this;
        m_count = other.m_count;
        std::copy_n(other.m_storage.values, m_count, m_storage.values);
        return *this;
    }

    void Add(double value) { m_storage.values[m_count++] = value; }
    std::span<const double> Values() const { return {m_storage.values, m_count}; }

private:
    union Storage {
        Storage() {}
        double values[Route::kMostPieces];
    } m_storage;
    std::size_t m_count = 0;
};

/// What the beam check needs, in SI units and double precision: a centre
/// line and the pipe's section, material and temperatures, with the factors
/// the method settled. The lengths are taken as given: negative ones describe
/// no real line (the check still evaluates its formulas on them).
struct BeamInputs {
    /// The centre line of `shape` laid out from its lengths (its module's
    /// CentreLine()), the lengths named; the rest left to be set.
    BeamInputs(Shape shape, const RouteLengths &lengths);

    /// The shape whose loads the result names (its module's TakeLoads()).
    Shape shape{};
    BeamLine line;
    double D = 0;         // outer diameter, m
    double s = 0;         // wall thickness, m
    double alpha = 0;     // 1/K
    double E = 0;         // Pa
    double tw = 0;        // water temperature, °C
    double tm = 0;        // installation temperature, °C
    double k = 1;         // flexibility factor of the bends
    double i = 1;         // stress intensification factor of the bends
    double allowable = 0; // σ_a, MPa

    /// The lengths `line` was laid out from, in the order of their
    /// quantities, and the keys that name them: a length that is not a
    /// number is a fault at its key.
    std::span<const std::string_view> LengthKeys() const { return m_lengthKeys; }
    std::span<const double> Lengths() const { return m_lengths.Values(); }

private:
    std::span<const std::string_view> m_lengthKeys;
    LengthValues m_lengths;
};

/// The centre line of `shape` laid out from its lengths (its module's
/// CentreLine()).
BeamLine CentreLineOf(Shape shape, const RouteLengths &lengths);

/// The beam check's inputs of `shape` from a set of inputs a check used (any
/// struct whose members are named as the quantities' keys) and the method's
/// k, i and σ_a.
template <typename Used>
BeamInputs BeamInputsOf(Shape shape, const Used &used, double k, double i, double allowable)
{
    RouteLengths lengths;
    for (const Quantity q : kRouteLengthQuantities)
        if (const auto *value = InputSlot(used, q))
            *InputSlot(lengths, q) = *value;
    BeamInputs in(shape, lengths);
    in.D = used.D;
    in.s = used.s;
    in.alpha = used.alpha;
    in.E = used.E;
    in.tw = used.tw;
    in.tm = used.tm;
    in.k = k;
    in.i = i;
    in.allowable = allowable;
    return in;
}

/// The beam-theory results (signs: see the top of this header).
struct BeamResult {
    Shape shape{};
    double F = 0;  // U-loop: the force along the axis, N
    double F1 = 0; // L-bend: the force along leg 1; Z-bend: along the runs; N
    double F2 = 0; // L-bend: the force along leg 2; Z-bend: across the runs; N
    /// U-loop: at the fixed points. L-bend: at the fixed point of leg 1.
    /// Z-bend: at A.
    double M1 = 0;
    /// U-loop: on the top of the loop (constant along it). L-bend: at the fixed
    /// point of leg 2. Z-bend: at B.
    double M2 = 0;
    /// The largest magnitude of the moment in the bends, end points included,
    /// with its sign; a bend of radius 0 is its corner point.
    double Mbend = 0;
    /// L-bend: the moment about the corner point O (on the line only when R = 0).
    double MO = 0;
    /// The moment that gives the largest stress, with its sign.
    double M = 0;
    /// The largest stress magnitude over the line, MPa: |M|·i·D/(2·I) in the
    /// bends, |M|·D/(2·I) on straight pipe.
    double sigma = 0;
    double reserve = 0;   // 100 − 100·σ/σ_a, %
    bool fails = false;   // σ > σ_a
    double allowable = 0; // σ_a, MPa: the method's, as the check compared against it
};

/// The quantities the beam check forms itself, before its route's own
/// (RouteStepKeys()) and after them, in the order of the check; a module's
/// TakeLoads() names its own by them (BeamKey).
inline constexpr std::string_view kBeamKeysBeforeRoute[] = {"I", "dx", "dy"};
inline constexpr std::string_view kBeamKeysAfterRoute[] = {"M", "sigma", "reserve"};
inline constexpr auto kBeamOwnKeys = JoinedKeys(kBeamKeysBeforeRoute, kBeamKeysAfterRoute);
using BeamKey = StepKeyOf<kBeamOwnKeys>;

/// Why the beam check gave no result. `at` names the quantity: for a zero
/// divisor the divisor itself ("Ls" the elastic length, "det" the determinant
/// of the line's second moments, zero for a straight line, "I" the section,
/// "sigma_a" the allowable stress), always a division by zero; for a result out of range the
/// first quantity that is not finite, an overflow; an input that is not a number
/// is an invalid operation at that input. All keys: BeamStepKeys().
using BeamFault = StepFault;

using BeamOutcome = std::variant<BeamResult, BeamFault>;

/// Solves the centre line of `in.shape` by beam theory.
BeamOutcome BeamCheck(const BeamInputs &in);

/// Whether a check faulted at or before its k (one of `keys`, the check's
/// step keys in order): it then has no k, i and σ_a to give a beam check
/// beside it.
bool FaultedBeforeK(std::string_view faultAt, std::span<const std::string_view> keys);

/// The loads of a line that its fixed points hold with a force along and a
/// force across it and a moment each: "F1", "F2", "F" (their resultant),
/// "M1", "M2", as the beam check gives them.
std::vector<TraceValue> ForcesAndEndMoments(const BeamResult &beam);

/// Every key a BeamFault of the shape can name, in the order of the check.
std::span<const std::string_view> BeamStepKeys(Shape shape);

} // namespace dilatany
