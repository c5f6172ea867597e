// SPDX-License-Identifier: GPL-3.0-or-later
// The five windows of the program, each at most once: opening a window that
// exists brings it to the front instead of making a second one.
#pragma once

#include "core/input_field.h"
#include "ui/criterion_setting.h"

#include <QPointer>

#include <array>

namespace dilatany::ui {

class CalculationWindow;
class Form1;
class MaterialDialog;
class UserDialogs;

class WindowRegistry {
public:
    /// The windows put their questions and messages through `dialogs`, which
    /// must outlive the registry.
    explicit WindowRegistry(UserDialogs &dialogs);
    /// Destroys any window still open; the windows refer to the registry.
    ~WindowRegistry();

    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    UserDialogs &dialogs() const { return m_dialogs; }
    /// The governing criterion, the same for every calculation window.
    CriterionSetting &criterion() { return m_criterion; }

    /// Each open...() creates the window with its default contents when it is
    /// not open, shows it and makes it the active window; an open window is
    /// only raised and activated, its contents untouched.
    Form1 *openMain();
    /// Form2 for the U-loop, Form4 for the L-bend, FormZ for the Z-bend.
    CalculationWindow *openCalculation(Shape shape);
    /// Form3 for the U-loop, Form5 for the L-bend, FormZMaterial for the Z-bend.
    MaterialDialog *openMaterialDialog(Shape shape);

private:
    UserDialogs &m_dialogs;
    CriterionSetting m_criterion;
    QPointer<Form1> m_main;
    // By shape: U-loop, L-bend, Z-bend.
    std::array<QPointer<CalculationWindow>, 3> m_calculation;
    std::array<QPointer<MaterialDialog>, 3> m_material;
};

} // namespace dilatany::ui
