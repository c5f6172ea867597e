// SPDX-License-Identifier: GPL-3.0-or-later
// The beam check of the U-loop and the L-bend in closed form, each shape's
// elastic centre, second moments and forces written out by hand for its own
// centre line: the program computed them so before one route solver took
// over every shape, and the tests hold the solver to it.
#pragma once

#include "core/beam/beam_check.h"
#include "core/shapes/shape_list.h"

namespace dilatany::testing {

/// A beam check's inputs by the shape's named lengths, as the closed forms
/// and the frame reference read them; Inputs() is what the check gets: the
/// centre line the shape's module lays out from them.
struct BeamCase {
    Shape shape{};
    double D = 0;
    double s = 0;
    double R = 0;
    double L1 = 0;
    double L2 = 0;
    double L3 = 0;
    double Lf = 0;
    double alpha = 0;
    double E = 0;
    double tw = 0;
    double tm = 0;
    double k = 1;
    double i = 1;
    double allowable = 0;

    BeamInputs Inputs() const { return BeamInputsOf(shape, *this, k, i, allowable); }
};

/// The case a check's trace gives the beam check beside it.
template <typename Trace>
BeamCase CaseFrom(const Trace &trace)
{
    BeamCase c;
    c.shape = ModuleOf<Trace>::kShape;
    for (int q = 0; q <= static_cast<int>(Quantity::tm); ++q)
        if (const auto *value = InputSlot(trace.inputs, static_cast<Quantity>(q)))
            if (double *slot = InputSlot(c, static_cast<Quantity>(q)))
                *slot = *value;
    c.k = trace.k;
    c.i = trace.i;
    c.allowable = trace.allowable;
    return c;
}

/// The U-loop (in.shape == Shape::ULoop) or the L-bend, in closed form.
BeamOutcome ClosedFormBeamCheck(const BeamCase &in);

} // namespace dilatany::testing
