// "Protokol": the calculation sheet of the window's texts.
//
// PLACEHOLDER for the branch that builds the sheet (PDF and HTML): this file
// only gives CalculationWindow::openProtocol() a body, which does nothing yet.
// That branch replaces the whole file.
#include "ui/calculation_window.h"

namespace dilatany::ui {

void CalculationWindow::openProtocol()
{
}

} // namespace dilatany::ui
