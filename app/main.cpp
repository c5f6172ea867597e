// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"
#include "files/output_file.h"
#include "ui/translation.h"
#include "ui/user_dialogs.h"
#include "ui/window_registry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    dilatany::files::KeepRunningPastFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dilatany"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dilatany"));
    dilatany::app::InstallProgramIcon(app);
    dilatany::ui::InstallQtCzechTexts(app);

    dilatany::ui::QtUserDialogs dialogs;
    dilatany::ui::WindowRegistry windows(dialogs);
    windows.openMain();
    return QApplication::exec();
}
