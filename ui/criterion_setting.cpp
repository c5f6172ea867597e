// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/criterion_setting.h"

#include <QSettings>
#include <QString>

namespace dilatany::ui {
namespace {

// The program's settings: HKCU\Software\Dilatany\Dilatany on Windows,
// ~/.config/Dilatany/Dilatany.conf elsewhere.
QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Dilatany"),
                     QStringLiteral("Dilatany"));
}

const QString kKey = QStringLiteral("posouzeni/kriterium");

}  // namespace

CriterionSetting::CriterionSetting()
{
    const QString stored = Settings().value(kKey).toString();
    if (const std::optional<Criterion> criterion = CriterionFromKey(stored.toStdString()))
        m_value = *criterion;
}

void CriterionSetting::set(Criterion criterion)
{
    if (criterion == m_value)
        return;
    m_value = criterion;
    QSettings settings = Settings();
    settings.setValue(kKey, QString::fromLatin1(CriterionKey(criterion).data(),
                                                static_cast<qsizetype>(CriterionKey(criterion).size())));
    settings.sync();
    Q_EMIT changed(criterion);
}

}  // namespace dilatany::ui
