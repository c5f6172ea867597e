// SPDX-License-Identifier: GPL-3.0-or-later
// The governing criterion the user chose in the menu "Návrh": one for every
// calculation window, remembered between runs in the user's settings (the
// registry on Windows, a file under the user's configuration folder
// elsewhere).
#pragma once

#include "core/criterion.h"

#include <QObject>

namespace dilatany::ui {

class CriterionSetting : public QObject {
    Q_OBJECT

public:
    /// Reads the remembered choice; the method where none is, or an unknown one.
    CriterionSetting();

    Criterion value() const { return m_value; }
    /// Remembers `criterion` and tells every window, where it is a change.
    void set(Criterion criterion);

Q_SIGNALS:
    void changed(dilatany::Criterion criterion);

private:
    Criterion m_value = kDefaultCriterion;
};

} // namespace dilatany::ui
