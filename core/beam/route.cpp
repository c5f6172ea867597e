// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam/route.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace dilatany {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;

constexpr std::string_view kStepKeys[] = {"Ls", "xc", "yc", "Ix", "Iy", "Ixy", "det", "Fx", "Fy"};

// Over a quarter bend, t from 0 to π/2, with f and g standing for cos and
// sin (either way round): the integrals of the offsets a + c·f(t) and of
// their squares and products, written about the bend's own centroid so that
// every term of a square is non-negative (nothing cancels but the offset).
double QuarterFirst(double a, double c)
{
    return kHalfPi * a + c;
}

double QuarterSquare(double a, double c)
{
    const double d = a + 2.0 * c / kPi;
    return kHalfPi * d * d + c * c * (kPi / 4.0 - 2.0 / kPi);
}

// ∫(a + c1·cos t)(b + c2·sin t) dt, or with cos and sin exchanged.
double QuarterProduct(double a, double c1, double b, double c2)
{
    return kHalfPi * (a + 2.0 * c1 / kPi) * (b + 2.0 * c2 / kPi) + c1 * c2 * (0.5 - 2.0 / kPi);
}

// The value of c + a·cos t + b·sin t of the largest magnitude for t in
// [0, π/2]: at an end, or where a·cos t + b·sin t = ρ·cos(t − t*) is ±ρ.
// Only sign tests and a square root (no atan2 or hypot, whose last bits
// differ between C libraries), so the result is the same on every platform.
double LargestOnQuarter(double c, double a, double b)
{
    double best = c + a;
    const auto consider = [&](double v) {
        if (std::fabs(v) > std::fabs(best))
            best = v;
    };
    consider(c + b);
    const double rho = std::sqrt(a * a + b * b);
    if (a >= 0 && b >= 0)
        consider(c + rho);
    if (a <= 0 && b <= 0)
        consider(c - rho);
    return best;
}

// The offsets of a bend's points from a fixed point, along one axis: the
// centre's offset a, and the amplitudes of cos t (from u) and sin t (from v).
struct Offsets {
    double a, cosPart, sinPart;
};

Offsets AlongX(const RoutePiece &p, double origin)
{
    return {p.centre.x - origin, p.radius * p.u.x, p.radius * p.v.x};
}

Offsets AlongY(const RoutePiece &p, double origin)
{
    return {p.centre.y - origin, p.radius * p.u.y, p.radius * p.v.y};
}

// u and v are axis vectors at right angles: along any axis, one of the two
// amplitudes is zero, so the offset is a + c·(cos or sin).
double Amplitude(const Offsets &o)
{
    return o.cosPart + o.sinPart;
}

} // namespace

Route::Route(RoutePoint start, RoutePoint heading) : m_at(start), m_heading(heading)
{}

Route &Route::Run(double length)
{
    RoutePiece piece;
    piece.length = length;
    piece.start = m_at;
    m_at = {m_at.x + length * m_heading.x, m_at.y + length * m_heading.y};
    piece.end = m_at;
    return Add(piece);
}

Route &Route::Add(const RoutePiece &piece)
{
    // A longer route than any shape lays out is a fault of the code that built it.
    if (m_count == kMostPieces)
        throw std::length_error("a route of more than 16 pieces");
    m_pieces[m_count++] = piece;
    return *this;
}

Route &Route::TurnLeft(double radius)
{
    return Turn(radius, 1.0);
}

Route &Route::TurnRight(double radius)
{
    return Turn(radius, -1.0);
}

Route &Route::Turn(double radius, double side)
{
    // The centre lies on the side turned to; the heading turns by 90° that way.
    const RoutePoint left{-m_heading.y, m_heading.x};
    const RoutePoint toCentre{side * left.x, side * left.y};
    RoutePiece piece;
    piece.bend = true;
    piece.radius = radius;
    piece.start = m_at;
    piece.centre = {m_at.x + radius * toCentre.x, m_at.y + radius * toCentre.y};
    piece.u = {-toCentre.x, -toCentre.y};
    piece.v = m_heading;
    m_heading = {side * left.x, side * left.y};
    m_at = {piece.centre.x + radius * piece.v.x, piece.centre.y + radius * piece.v.y};
    piece.end = m_at;
    return Add(piece);
}

std::span<const std::string_view> RouteStepKeys()
{
    return kStepKeys;
}

std::optional<RouteSolution> SolveRoute(const Route &route, double k, double EI, RoutePoint free, DoubleSteps &step)
{
    RouteSolution s;

    // Elastic length and first moments; a bend weighs k times its length.
    double length = 0, firstX = 0, firstY = 0;
    for (const RoutePiece &p : route.Pieces()) {
        if (p.bend) {
            const double w = k * p.radius;
            length += w * kHalfPi;
            firstX += w * QuarterFirst(p.centre.x, Amplitude(AlongX(p, 0)));
            firstY += w * QuarterFirst(p.centre.y, Amplitude(AlongY(p, 0)));
        } else {
            const double L = p.length;
            length += L;
            firstX += L * (p.start.x + p.end.x) / 2.0;
            firstY += L * (p.start.y + p.end.y) / 2.0;
        }
    }
    s.Ls = step("Ls", length);
    const double perLs = step.reciprocal("Ls", s.Ls);
    s.xc = step("xc", firstX * perLs);
    s.yc = step("yc", firstY * perLs);

    // Second moments and the product about the centre, piece by piece: each
    // about its own centroid plus the parallel-axis term.
    double Ix = 0, Iy = 0, Ixy = 0;
    for (const RoutePiece &p : route.Pieces()) {
        if (p.bend) {
            const double w = k * p.radius;
            const Offsets x = AlongX(p, s.xc), y = AlongY(p, s.yc);
            Ix += w * QuarterSquare(y.a, Amplitude(y));
            Iy += w * QuarterSquare(x.a, Amplitude(x));
            // x takes cos where y takes sin, or the other way round.
            Ixy += w * (x.cosPart != 0 || y.sinPart != 0 ? QuarterProduct(x.a, x.cosPart, y.a, y.sinPart)
                                                         : QuarterProduct(y.a, y.cosPart, x.a, x.sinPart));
        } else {
            const double dx = p.end.x - p.start.x, dy = p.end.y - p.start.y;
            const double L = p.length;
            const double mx = (p.start.x + p.end.x) / 2.0 - s.xc, my = (p.start.y + p.end.y) / 2.0 - s.yc;
            Ix += L * (my * my + dy * dy / 12.0);
            Iy += L * (mx * mx + dx * dx / 12.0);
            Ixy += L * (mx * my + dx * dy / 12.0);
        }
    }
    s.Ix = step("Ix", Ix);
    s.Iy = step("Iy", Iy);
    s.Ixy = step("Ixy", Ixy);

    // Compatibility at B: the force F at the elastic centre moves B by
    // (Ix·Fx − Ixy·Fy, Iy·Fy − Ixy·Fx)/EI (a force along x bends the line with
    // its distance in y), and that must undo the free displacement; Cramer's
    // rule gives F = −EI·(Iy·free_x + Ixy·free_y, Ixy·free_x + Ix·free_y)/det.
    const double det = step("det", s.Ix * s.Iy - s.Ixy * s.Ixy);
    const double perDet = step.reciprocal("det", det);
    s.Fx = step("Fx", -(s.Iy * free.x + s.Ixy * free.y) * EI * perDet);
    s.Fy = step("Fy", -(s.Ixy * free.x + s.Ix * free.y) * EI * perDet);
    if (step.failed())
        return std::nullopt;
    return s;
}

PieceMoment MomentAlong(const RouteSolution &s, const RoutePiece &p)
{
    PieceMoment m;
    m.atStart = s.MomentAt(p.start);
    m.atEnd = s.MomentAt(p.end);
    if (!p.bend || p.radius == 0) {
        m.largest = std::fabs(m.atEnd) > std::fabs(m.atStart) ? m.atEnd : m.atStart;
        return m;
    }
    // M = (x_c − x)·F_y − (y_c − y)·F_x with (x, y) = centre + R·(u·cos t + v·sin t).
    const double c = (s.xc - p.centre.x) * s.Fy - (s.yc - p.centre.y) * s.Fx;
    const double a = -p.radius * (p.u.x * s.Fy - p.u.y * s.Fx);
    const double b = -p.radius * (p.v.x * s.Fy - p.v.y * s.Fx);
    m.largest = LargestOnQuarter(c, a, b);
    return m;
}

} // namespace dilatany
