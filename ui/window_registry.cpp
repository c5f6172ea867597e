// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_registry.h"

#include "ui/project/project_window.h"
#include "ui/single_window.h"
#include "ui/windows/calculation_window.h"
#include "ui/windows/form1.h"
#include "ui/windows/material_dialog.h"
#include "ui/windows/shape_windows.h"

namespace dilatany::ui {
WindowRegistry::WindowRegistry(UserDialogs &dialogs) : m_dialogs(dialogs)
{}

WindowRegistry::~WindowRegistry()
{
    for (QPointer<MaterialDialog> &dialog : m_material)
        delete dialog.data();
    for (QPointer<CalculationWindow> &window : m_calculation)
        delete window.data();
    delete m_project.data();
    delete m_main.data();
}

Form1 *WindowRegistry::openMain()
{
    return ShowSingle(m_main, [this] { return new Form1(*this); });
}

CalculationWindow *WindowRegistry::openCalculation(Shape shape)
{
    QPointer<CalculationWindow> &slot = m_calculation.at(static_cast<std::size_t>(shape));
    return ShowSingle(slot, [this, shape] { return WindowsOf(shape).calculation(*this); });
}

MaterialDialog *WindowRegistry::openMaterialDialog(Shape shape)
{
    QPointer<MaterialDialog> &slot = m_material.at(static_cast<std::size_t>(shape));
    return ShowSingle(slot, [this, shape] { return WindowsOf(shape).material(*this); });
}

ProjectWindow *WindowRegistry::openProject()
{
    return ShowSingle(m_project, [this] { return new ProjectWindow(*this); });
}

} // namespace dilatany::ui
