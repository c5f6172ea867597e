// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings of the two shapes, the SVG files the windows show, compiled in.
#pragma once

#include "core/input_field.h"

#include <string_view>

namespace dilatany::views {

/// The bytes of ui/uloop.svg or ui/lbend.svg.
std::string_view DrawingSvg(Shape shape);

} // namespace dilatany::views
