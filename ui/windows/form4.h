// SPDX-License-Identifier: GPL-3.0-or-later
// The L-bend window.
#pragma once

#include "ui/windows/calculation_window.h"

namespace dilatany::ui {

class Form4 : public CalculationWindow {
public:
    explicit Form4(WindowRegistry &windows);

    /// The window's places, which the windows laid out from their fields
    /// follow.
    static const CalculationLayout &Layout();
};

} // namespace dilatany::ui
