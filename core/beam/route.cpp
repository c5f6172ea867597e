// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam/route.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <stdexcept>

namespace dilatany {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;

constexpr std::string_view kStepKeys[] = {"Ls", "xc", "yc", "Ix", "Iy", "Ixy", "det", "Fx", "Fy"};
using Key = StepKeyOf<kStepKeys>;

// Σ c_j·x^j by Horner's rule.
template <std::size_t N>
double Polynomial(const double (&c)[N], double x)
{
    double sum = c[N - 1];
    for (std::size_t j = N - 1; j-- > 0;)
        sum = sum * x + c[j];
    return sum;
}

// What a bend's angle θ gives its integrals: cos θ, sin θ, 1 − cos θ, 1/θ,
// and how cos t and sin t spread over t ∈ [0, θ], their variances and
// covariance about their means sin θ/θ and (1 − cos θ)/θ:
//   cc = 1/2 + sin 2θ/(4θ) − sin²θ/θ²,
//   ss = 1/2 − sin 2θ/(4θ) − (1 − cos θ)²/θ²,
//   cs = sin²θ/(2θ) − sin θ·(1 − cos θ)/θ².
struct Arc {
    double cos, sin, versine, perAngle;
    double cc, ss, cs;
};

constexpr Arc ArcInClosedForm(double angle, double C, double S, double V)
{
    const double perAngle = 1.0 / angle;
    return {C,
            S,
            V,
            perAngle,
            0.5 + S * C / 2.0 * perAngle - S * S * perAngle * perAngle,
            0.5 - S * C / 2.0 * perAngle - V * V * perAngle * perAngle,
            S * S / 2.0 * perAngle - S * V * perAngle * perAngle};
}

// A quarter or a half turn takes the exact cosine and sine, worked out as the
// program is compiled: routes of right angles keep their headings on the axes
// and meet no C library's sin or cos, whose last bits differ between platforms.
constexpr Arc kQuarterArc = ArcInClosedForm(kHalfPi, 0.0, 1.0, 1.0);
constexpr Arc kHalfArc = ArcInClosedForm(kPi, -1.0, 0.0, 2.0);

Arc ArcOf(double angle)
{
    if (angle == kHalfPi)
        return kQuarterArc;
    if (angle == kPi)
        return kHalfArc;
    // 1 − cos θ as 2·sin²(θ/2), which keeps its digits for small angles.
    const double half = std::sin(angle / 2.0);
    const double C = std::cos(angle), S = std::sin(angle), V = 2.0 * half * half;
    if (angle >= 1.0)
        return ArcInClosedForm(angle, C, S, V);
    // Below a radian the closed forms of the spread lose digits to
    // cancellation (cc is θ⁴/45 made of terms near 1/2); their Taylor series
    // in θ², to 12 terms, are accurate to rounding there.
    static constexpr double cc[] = {0.022222222222222223,    -0.0031746031746031746,  0.00021164021164021165,
                                    -8.5511196622307738e-06, 2.3492086984150475e-07,  -4.698417396830095e-09,
                                    7.1653424352528691e-11,  -8.6199608243643531e-13, 8.3960657380172273e-15,
                                    -6.7601173413987337e-17, 4.5760794311006815e-19,  -2.6413156889470022e-21};
    static constexpr double ss[] = {0.083333333333333329,    -0.025000000000000001,   0.003224206349206349,
                                    -0.00021219135802469136, 8.5552950136283473e-06,  -2.3494381133270021e-07,
                                    4.698512986376743e-09,   -7.1653736736668058e-11, 8.6199690449995996e-13,
                                    -8.3960675173755059e-15, 6.7601176637462483e-17,  -4.5760794806926063e-19};
    static constexpr double cs[] = {-0.041666666666666664,   0.0097222222222222224,   -0.00088458994708994713,
                                    4.4918430335097004e-05,  -1.4801620704398482e-06, 3.4455825626460547e-08,
                                    -5.9882071497481554e-10, 8.0812214934768281e-12,  -8.7225813629008922e-14,
                                    7.7065341560115736e-16,  -5.6784986312444392e-18, 3.5437652251875842e-20};
    const double a2 = angle * angle;
    return {
        C, S, V, 1.0 / angle, a2 * a2 * Polynomial(cc, a2), a2 * Polynomial(ss, a2), a2 * angle * Polynomial(cs, a2)};
}

// The value of c + a·cos t + b·sin t of the largest magnitude for t in
// [0, θ]: at an end, or where a·cos t + b·sin t = ρ·cos(t − t*) is ±ρ, when
// the direction ±(a, b) of t* lies between those of t = 0 and t = θ (θ ≤ π:
// sin t* ≥ 0 and sin(θ − t*) ≥ 0). Only sign tests and a square root (no
// atan2 or hypot, whose last bits differ between C libraries), so the result
// is the same on every platform for the same cos θ and sin θ.
double LargestOnArc(double c, double a, double b, double cosAngle, double sinAngle)
{
    double best = c + a;
    const auto consider = [&](double v) {
        if (std::fabs(v) > std::fabs(best))
            best = v;
    };
    consider(c + a * cosAngle + b * sinAngle);
    const double rho = std::sqrt(a * a + b * b);
    const double beforeEnd = a * sinAngle - b * cosAngle; // ρ·sin(θ − t*)
    if (b >= 0 && beforeEnd >= 0)
        consider(c + rho);
    if (b <= 0 && beforeEnd <= 0)
        consider(c - rho);
    return best;
}

// v/12, but a zero as it is: a run along an axis has a zero extent across
// it, and most of a shape's runs lie along an axis. The same bits, either way.
double Twelfth(double v)
{
    return v == 0 ? v : v / 12.0;
}

} // namespace

Route::Route(RoutePoint start, RoutePoint heading) : m_at(start), m_heading(heading)
{}

Route::Route(const Route &other) : m_count(other.m_count), m_at(other.m_at), m_heading(other.m_heading)
{
    std::copy_n(other.m_storage.pieces, m_count, m_storage.pieces);
}

Route &Route::operator=(const Route &other)
{
    if (this == &other)
        return *this;
    m_count = other.m_count;
    m_at = other.m_at;
    m_heading = other.m_heading;
    std::copy_n(other.m_storage.pieces, m_count, m_storage.pieces);
    return *this;
}

Route &Route::Run(double length)
{
    const RoutePoint start = m_at;
    m_at = {start.x + length * m_heading.x, start.y + length * m_heading.y};
    const double dx = m_at.x - start.x, dy = m_at.y - start.y;
    ::new (Slot()) RoutePiece{.bend = false,
                              .length = length,
                              .start = start,
                              .end = m_at,
                              .centroid = {(start.x + m_at.x) / 2.0, (start.y + m_at.y) / 2.0},
                              .spread = {Twelfth(dx * dx), Twelfth(dy * dy), Twelfth(dx * dy)}};
    return *this;
}

void *Route::Slot()
{
    // A longer route than any shape lays out is a fault of the code that built it.
    if (m_count == kMostPieces)
        throw std::length_error("a route of more than 16 pieces");
    return &m_storage.pieces[m_count++];
}

Route &Route::Turn(double radius, double angle, Side side)
{
    // An angle out of range is a fault of the code that built the route.
    if (!(angle > 0 && angle <= kPi))
        throw std::invalid_argument("a bend's angle outside (0, π]");
    const Arc arc = ArcOf(angle);
    const double C = arc.cos, S = arc.sin;

    // The centre lies on the side turned to; the heading turns by θ that way.
    const double sign = side == Side::Left ? 1.0 : -1.0;
    const RoutePoint toCentre{-sign * m_heading.y, sign * m_heading.x};
    const RoutePoint start = m_at;
    const RoutePoint centre{start.x + radius * toCentre.x, start.y + radius * toCentre.y};
    const RoutePoint u{-toCentre.x, -toCentre.y}, v = m_heading;
    m_heading = {v.x * C + toCentre.x * S, v.y * C + toCentre.y * S};
    m_at = {centre.x + radius * (u.x * C + v.x * S), centre.y + radius * (u.y * C + v.y * S)};

    // The centroid is the centre plus R times the means of cos t along u and
    // of sin t along v; the spread of R·(u·cos t + v·sin t) follows from theirs.
    const double alongU = radius * S * arc.perAngle, alongV = radius * arc.versine * arc.perAngle;
    const double R2 = radius * radius;
    const auto spread = [&](double u1, double v1, double u2, double v2) {
        return R2 * (u1 * u2 * arc.cc + (u1 * v2 + v1 * u2) * arc.cs + v1 * v2 * arc.ss);
    };
    ::new (Slot())
        RoutePiece{.bend = true,
                   .length = radius * angle,
                   .start = start,
                   .end = m_at,
                   .centre = centre,
                   .radius = radius,
                   .u = u,
                   .v = v,
                   .angle = angle,
                   .cosAngle = C,
                   .sinAngle = S,
                   .centroid = {centre.x + u.x * alongU + v.x * alongV, centre.y + u.y * alongU + v.y * alongV},
                   .spread = {spread(u.x, v.x, u.x, v.x), spread(u.y, v.y, u.y, v.y), spread(u.x, v.x, u.y, v.y)}};
    return *this;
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
        const double w = p.bend ? k * p.length : p.length;
        length += w;
        firstX += w * p.centroid.x;
        firstY += w * p.centroid.y;
    }
    s.Ls = step(Key("Ls"), length);
    const double perLs = step.reciprocal(Key("Ls"), s.Ls);
    s.xc = step(Key("xc"), firstX * perLs);
    s.yc = step(Key("yc"), firstY * perLs);

    // Second moments and the product about the centre, piece by piece: each
    // about its own centroid plus the parallel-axis term.
    double Ix = 0, Iy = 0, Ixy = 0;
    for (const RoutePiece &p : route.Pieces()) {
        const double w = p.bend ? k * p.length : p.length;
        const double mx = p.centroid.x - s.xc, my = p.centroid.y - s.yc;
        Ix += w * (my * my + p.spread.yy);
        Iy += w * (mx * mx + p.spread.xx);
        Ixy += w * (mx * my + p.spread.xy);
    }
    s.Ix = step(Key("Ix"), Ix);
    s.Iy = step(Key("Iy"), Iy);
    s.Ixy = step(Key("Ixy"), Ixy);

    // Compatibility at B: the force F at the elastic centre moves B by
    // (Ix·Fx − Ixy·Fy, Iy·Fy − Ixy·Fx)/EI (a force along x bends the line with
    // its distance in y), and that must undo the free displacement; Cramer's
    // rule gives F = −EI·(Iy·free_x + Ixy·free_y, Ixy·free_x + Ix·free_y)/det.
    const double det = step(Key("det"), s.Ix * s.Iy - s.Ixy * s.Ixy);
    const double perDet = step.reciprocal(Key("det"), det);
    s.Fx = step(Key("Fx"), -(s.Iy * free.x + s.Ixy * free.y) * EI * perDet);
    s.Fy = step(Key("Fy"), -(s.Ixy * free.x + s.Ix * free.y) * EI * perDet);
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
    m.largest = LargestOnArc(c, a, b, p.cosAngle, p.sinAngle);
    return m;
}

} // namespace dilatany
