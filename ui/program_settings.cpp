// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_settings.h"

#include <QString>

namespace dilatany::ui {

QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Dilatany"),
                     QStringLiteral("Dilatany"));
}

} // namespace dilatany::ui
