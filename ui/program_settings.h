// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program remembers a user's choices between runs: the registry
// on Windows (HKCU\Software\Dilatany\Dilatany), a file under the user's
// configuration folder elsewhere (~/.config/Dilatany/Dilatany.conf).
#pragma once

#include <QSettings>

namespace dilatany::ui {

QSettings ProgramSettings();

} // namespace dilatany::ui
