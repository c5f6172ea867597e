// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/formz.h"

#include "core/shape.h"
#include "ui/windows/form5.h"
#include "ui/windows/layout_from_fields.h"

namespace dilatany::ui {
namespace {

// The window and the dialog keep a reference to their layout: one each for
// the program's life.
const CalculationLayout &ZBendLayout()
{
    static const FieldLayout layout = LayoutFromFields(Describe(Shape::ZBend), LBendPitch());
    return layout.layout;
}

const MaterialDialogLayout &ZBendMaterialLayout()
{
    static const MaterialDialogLayout layout = [] {
        MaterialDialogLayout z = Form5::Layout();
        z.shape = Shape::ZBend;
        z.objectName = "FormZMaterial";
        return z;
    }();
    return layout;
}

} // namespace

FormZ::FormZ(WindowRegistry &windows) : CalculationWindow(ZBendLayout(), windows)
{}

FormZMaterial::FormZMaterial(WindowRegistry &windows) : MaterialDialog(ZBendMaterialLayout(), windows)
{}

} // namespace dilatany::ui
