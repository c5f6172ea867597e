// SPDX-License-Identifier: GPL-3.0-or-later
// A small direct-stiffness solver of plane frames, written only as a reference
// for the beam check: an open chain of straight Euler-Bernoulli beams, axially
// rigid, fixed at both ends, the second end displaced against the first.
//
// Each element's end rotations and its chord rotation are the unknowns; the
// axial displacements are not unknowns at all, because an axially rigid element
// moves its end only across itself: u_j − u_i = L·ψ·n, with n the element's
// direction turned by +90°. This condenses the axial freedoms out exactly
// (instead of a stiff axial spring, which would spoil the conditioning). The
// chain must close on the prescribed displacement Δ of the second end:
// Σ L_e·ψ_e·n_e = Δ, two equations held by Lagrange multipliers, which are
// the force of the second support. The stiffness matrix in the order
// ψ1, θ1, ψ2, θ2, … is banded (half-bandwidth 2) and positive definite, solved
// by a banded Cholesky factorisation; the multipliers by the 2×2 Schur complement.
#pragma once

#include <span>
#include <vector>

namespace dilatany::testing {

struct Point {
    double x = 0;
    double y = 0;
};

/// The solution of a chain of nodes P_0 (A) … P_N (B).
struct FrameSolution {
    /// The force of the support at B on the chain.
    double Fx = 0, Fy = 0;
    /// Bending moment at each node, in the beam check's sign: the moment about
    /// the node of the forces acting on the part of the chain from it to B, the
    /// support at B included, counter-clockwise positive. nodeMoments.back() is
    /// the moment of the support at B; nodeMoments.front() that of the support
    /// at A with the opposite sign.
    std::vector<double> nodeMoments;
};

/// Element e joins nodes[e] and nodes[e + 1] with the bending stiffness EI[e].
/// Both ends are fixed against rotation; B = nodes.back() is displaced by
/// `delta` relative to A = nodes.front(). A straight chain cannot take an
/// axial displacement: its axial force is then left at zero (the least-norm
/// multiplier).
FrameSolution SolveChain(std::span<const Point> nodes, std::span<const double> EI, Point delta);

} // namespace dilatany::testing
