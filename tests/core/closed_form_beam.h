// SPDX-License-Identifier: GPL-3.0-or-later
// The beam check of the U-loop and the L-bend in closed form, each shape's
// elastic centre, second moments and forces written out by hand for its own
// centre line: the program computed them so before one route solver took
// over every shape, and the tests hold the solver to it.
#pragma once

#include "core/beam/beam_check.h"

namespace dilatany::testing {

/// The U-loop (in.shape == Shape::ULoop) or the L-bend, in closed form.
BeamOutcome ClosedFormBeamCheck(const BeamInputs &in);

} // namespace dilatany::testing
