// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/check_source.h"

namespace dilatany::ui {

void CheckSource::compute()
{
    m_record = ComputeCheck(inputTexts(), criterion());
    ++m_computed;
}

const CheckRecord &CheckSource::record()
{
    if (!m_record || m_record->texts != inputTexts())
        compute();
    else if (m_record->judgement.criterion != criterion())
        *m_record = JudgedAgain(std::move(*m_record), criterion());
    return *m_record;
}

} // namespace dilatany::ui
