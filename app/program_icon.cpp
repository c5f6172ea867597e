// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

#include <QApplication>
#include <QString>

namespace dilatany::app {

QIcon ProgramIcon()
{
#ifdef DILATANY_ICON_AS_SVG
    return QIcon(QStringLiteral(":/icon/dilatany.svg"));
#else
    QIcon icon;
    for (const int size : {DILATANY_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icon/dilatany-%1.png").arg(size), QSize(size, size));
    return icon;
#endif
}

void InstallProgramIcon(QApplication &app)
{
    app.setWindowIcon(ProgramIcon());
}

} // namespace dilatany::app
