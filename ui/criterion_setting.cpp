// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/criterion_setting.h"

#include "ui/program_settings.h"

#include <QString>

namespace dilatany::ui {
namespace {

const QString kKey = QStringLiteral("posouzeni/kriterium");

} // namespace

CriterionSetting::CriterionSetting()
{
    const QString stored = ProgramSettings().value(kKey).toString();
    if (const std::optional<Criterion> criterion = CriterionFromKey(stored.toStdString()))
        m_value = *criterion;
}

void CriterionSetting::set(Criterion criterion)
{
    if (criterion == m_value)
        return;
    m_value = criterion;
    QSettings settings = ProgramSettings();
    const std::string_view key = CriterionKey(criterion);
    settings.setValue(kKey, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
    settings.sync();
    Q_EMIT changed(criterion);
}

} // namespace dilatany::ui
