// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the program, each at most once: the main window, each
// shape's calculation window and material dialog, and the project window. Opening a window that
// exists brings it to the front instead of making a second one.
#pragma once

#include "core/input_field.h"
#include "core/shapes/shape_list.h"
#include "ui/catalogue/pipe_choice.h"
#include "ui/criterion_setting.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

namespace dilatany::ui {

class CalculationWindow;
class Form1;
class MaterialDialog;
class ProjectWindow;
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

    /// The catalogue of pipes and materials every window chooses from, read
    /// when first asked for.
    const catalogue::Catalogue &catalogue() { return m_catalogue.catalogue(); }
    /// What was refused in reading it, handed out once: a file named in a
    /// message once is not named again on every opening of the dialog.
    std::vector<catalogue::Error> takeCatalogueErrors() { return m_catalogue.takeErrors(); }
    /// The same catalogue, which the dialog "Potrubí a materiál" reads again
    /// when the user changes the office's file.
    SharedCatalogue &sharedCatalogue() { return m_catalogue; }

    /// Each open...() creates the window with its default contents when it is
    /// not open, shows it and makes it the active window; an open window is
    /// only raised and activated, its contents untouched.
    Form1 *openMain();
    /// The shape's calculation window (WindowsOf in ui/windows/shape_windows.h).
    CalculationWindow *openCalculation(Shape shape);
    /// The shape's material dialog.
    MaterialDialog *openMaterialDialog(Shape shape);
    /// The window "Projekt" (ui/project/project_window.h), a new project
    /// where none is open.
    ProjectWindow *openProject();

private:
    UserDialogs &m_dialogs;
    CriterionSetting m_criterion;
    SharedCatalogue m_catalogue;
    QPointer<Form1> m_main;
    QPointer<ProjectWindow> m_project;
    // By shape, in the order of the enumeration.
    std::array<QPointer<CalculationWindow>, kShapeCount> m_calculation;
    std::array<QPointer<MaterialDialog>, kShapeCount> m_material;
};

} // namespace dilatany::ui
