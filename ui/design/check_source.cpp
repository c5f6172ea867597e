// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/check_source.h"

namespace dilatany::ui {
namespace {

// The maker's constant a record was held to; none where it has no rule.
const catalogue::ArmConstant *ArmConstantOf(const CheckRecord &record)
{
    return record.armRule ? record.armRule->constant : nullptr;
}

} // namespace

void CheckSource::compute()
{
    m_record = ComputeCheck(inputTexts(), criterion(), chosenRows().arm);
    ++m_computed;
}

const CheckRecord &CheckSource::record()
{
    if (!m_record || m_record->texts != inputTexts()) {
        compute();
        return *m_record;
    }
    // A new criterion or another maker's rule judges the same checks anew.
    const catalogue::ArmConstant *arm = chosenRows().arm;
    if (m_record->judgement.criterion != criterion() || ArmConstantOf(*m_record) != arm)
        *m_record = JudgedAgain(std::move(*m_record), criterion(), arm);
    return *m_record;
}

} // namespace dilatany::ui
