// SPDX-License-Identifier: GPL-3.0-or-later
// The material dialog of the L-bend window.
#pragma once

#include "ui/windows/material_dialog.h"

namespace dilatany::ui {

class Form5 : public MaterialDialog {
public:
    explicit Form5(WindowRegistry &windows);

    /// Its layout, which the Z-bend's dialog shares.
    static const MaterialDialogLayout &Layout();
};

} // namespace dilatany::ui
