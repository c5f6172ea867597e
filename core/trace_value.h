// SPDX-License-Identifier: GPL-3.0-or-later
// One named value of a check's trace: what the views list, the JSON writes
// and the tests compare; and which of a check's loads a fixed point carries.
#pragma once

#include <string_view>

namespace dilatany {

/// One named value of a trace. `isDouble` marks a quantity the check keeps in
/// double precision (the U-loop's B, the beam check's loads); every other one
/// is a single.
struct TraceValue {
    std::string_view key;
    double value;
    bool isDouble = false;
};

/// Which of a check's loads (by their keys) one fixed point carries: the
/// force along the pipe that enters it, the force across, and the moment. An
/// empty key for the force across: the compensator is symmetric about the
/// line of its fixed points, and no force acts across it.
struct FixedPointKeys {
    std::string_view along;
    std::string_view across;
    std::string_view moment;
};

} // namespace dilatany
