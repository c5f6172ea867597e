// SPDX-License-Identifier: GPL-3.0-or-later
// The Z-bend window and its material dialog. The window has no design of its
// own: it is laid out from the Z-bend's fields at the L-bend window's pitch
// (layout_from_fields.h), and judged by beam theory alone.
#pragma once

#include "ui/windows/calculation_window.h"
#include "ui/windows/material_dialog.h"

namespace dilatany::ui {

class FormZ : public CalculationWindow {
public:
    explicit FormZ(WindowRegistry &windows);
};

/// The material presets for the Z-bend window: the L-bend's dialog, writing
/// into the Z-bend window.
class FormZMaterial : public MaterialDialog {
public:
    explicit FormZMaterial(WindowRegistry &windows);
};

} // namespace dilatany::ui
