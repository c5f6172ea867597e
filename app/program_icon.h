// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn from app/dilatany.svg, for every window.
#pragma once

#include <QIcon>

class QApplication;

namespace dilatany::app {

/// The icon: the SVG itself where Qt SVG is there (Linux), else the images
/// rendered from it at build time at 16 to 256 pixels (Windows).
QIcon ProgramIcon();

/// Makes the icon the window icon of every window of the application.
void InstallProgramIcon(QApplication &app);

} // namespace dilatany::app
