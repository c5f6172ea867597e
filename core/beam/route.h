// SPDX-License-Identifier: GPL-3.0-or-later
// The centre line of a compensator as a route of straight runs and circular
// bends in one plane, fixed at both ends, and its solution by the
// elastic-centre method: the one beam-theory solver behind every shape.
//
// A route starts at the fixed point A = (0, 0) heading along +x or any other
// unit vector; each leg is a straight run of some length or a bend of radius R
// turning left (counter-clockwise) or right by an angle θ, 0 < θ ≤ π. The
// bends weigh k times their length (their flexibility); the whole line is one
// section of bending stiffness EI and axially rigid. The fixed point B at the
// route's end is held where the free expansion would move it: the solver
// finds the force of B on the line that undoes the displacement `free` of B
// relative to A.
//
// Moments are those of the beam check: M(P) is the moment about P of every
// force acting on the part of the line from P to B, the support at B
// included, counter-clockwise positive. With the force (Fx, Fy) of B taken at
// the elastic centre C, M(P) = (x_c − x)·F_y − (y_c − y)·F_x.
#pragma once

#include "core/beam/double_steps.h"

#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dilatany {

/// A point or a direction in the route's plane frame.
struct RoutePoint {
    double x = 0;
    double y = 0;
};

/// How a piece's points spread about its centroid: the mean squares and the
/// mean product of their offsets, ∫(x − x̄)² ds / length and so on.
struct RouteSpread {
    double xx = 0;
    double yy = 0;
    double xy = 0;
};

/// One piece of a route, as the builder lays it out.
struct RoutePiece {
    bool bend = false;
    /// Its length along the line: a straight run's as laid out, negative for
    /// a run laid backwards (no real line, but the formulas still hold for
    /// it); a bend's R·θ, before the weight k.
    double length = 0;
    RoutePoint start; // where the piece begins
    RoutePoint end;   // where it ends
    /// A bend only: its centre of curvature, its radius, and the unit
    /// vectors from the centre to its start (u) and at right angles towards
    /// its end (v), so that a point of it is centre + R·(u·cos t + v·sin t),
    /// t from 0 to θ. A bend of radius 0 is a sharp corner: a point.
    RoutePoint centre{};
    double radius = 0;
    RoutePoint u{}, v{};
    /// A bend only: the angle θ it turns through, 0 < θ ≤ π, and its cosine
    /// and sine.
    double angle = 0;
    double cosAngle = 1;
    double sinAngle = 0;
    /// The piece's own share of the elastic-centre integrals, from its
    /// geometry alone: where its centroid lies and how its points spread
    /// about it.
    RoutePoint centroid;
    RouteSpread spread;
};

/// Which way a bend turns, looking along the route.
enum class Side { Left, Right };

/// A route from A: straight runs and bends, each one following the
/// direction the last one left.
class Route {
public:
    /// The most pieces a route holds.
    static constexpr std::size_t kMostPieces = 16;
    /// A quarter turn, the angle of a bend unless another is given.
    static constexpr double kQuarterTurn = std::numbers::pi / 2;

    /// Starts at A = `start` heading along `heading` (a unit vector).
    explicit Route(RoutePoint start = {}, RoutePoint heading = {1, 0});

    /// A straight run of `length` along the present heading.
    Route &Run(double length);
    /// A bend of `radius` turning through `angle` (radians, 0 < angle ≤ π)
    /// to the `side`; radius 0 turns on the spot. An angle outside that
    /// range is a fault of the code building the route (std::invalid_argument).
    Route &Turn(double radius, double angle, Side side);
    /// A bend turning counter-clockwise (left) or clockwise.
    Route &TurnLeft(double radius, double angle = kQuarterTurn) { return Turn(radius, angle, Side::Left); }
    Route &TurnRight(double radius, double angle = kQuarterTurn) { return Turn(radius, angle, Side::Right); }

    // Copies only the pieces laid out.
    Route(const Route &other);
    Route &operator=(const Route &other);

    std::span<const RoutePiece> Pieces() const { return {m_storage.pieces, m_count}; }
    RoutePoint End() const { return m_at; }

private:
    // Where the next piece is made, in place and once (the pieces are
    // large: a copy of each cost the shapes' checks a good part of their time).
    void *Slot();

    // The shapes' routes are short: no allocation for a check. The pieces
    // beyond the count are never read, so they are left uninitialised.
    union Storage {
        Storage() {}
        RoutePiece pieces[kMostPieces];
    } m_storage;
    std::size_t m_count = 0;
    RoutePoint m_at;
    RoutePoint m_heading;
};

/// The elastic-centre solution of a route.
struct RouteSolution {
    double Ls = 0;         // elastic length, m
    double xc = 0, yc = 0; // elastic centre, m
    double Ix = 0, Iy = 0; // ∫(y − y_c)² and ∫(x − x_c)² over the weighted line, m³
    double Ixy = 0;        // ∫(x − x_c)(y − y_c), m³
    double Fx = 0, Fy = 0; // the force of the support at B on the line, N
    /// The moment at a point of the route (see the top of this header).
    double MomentAt(RoutePoint p) const { return (xc - p.x) * Fy - (yc - p.y) * Fx; }
};

/// Where the moment of a piece is largest, and how large (with its sign).
struct PieceMoment {
    double atStart = 0;
    double atEnd = 0;
    double largest = 0; // over the whole piece; of a straight run, the larger end
};

/// The quantities a route solution goes through, in order: "Ls", "xc", "yc",
/// "Ix", "Iy", "Ixy", "det", "Fx", "Fy".
std::span<const std::string_view> RouteStepKeys();

/// Solves the route for a bend weight `k`, a stiffness `EI` (N·m²) and the
/// free displacement of B relative to A that the supports prevent. The first
/// quantity that is not finite or the first zero divisor ends it: nothing is
/// returned, and `step` holds the fault at one of RouteStepKeys() ("Ls" or
/// "det" as a zero divisor, "det" for a straight line).
std::optional<RouteSolution> SolveRoute(const Route &route, double k, double EI, RoutePoint free, DoubleSteps &step);

/// The moment along a piece of a solved route.
PieceMoment MomentAlong(const RouteSolution &solution, const RoutePiece &piece);

} // namespace dilatany
