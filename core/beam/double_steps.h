// SPDX-License-Identifier: GPL-3.0-or-later
// The first fault of a calculation in double precision, by the name of its
// step: what the beam check and its route solver keep as they go.
#pragma once

#include "core/check_result.h"
#include "core/step_key.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace dilatany {

/// Where a calculation in double precision stopped, and why.
struct StepFault {
    FpFault kind = FpFault::InvalidOperation;
    std::string_view at;
    friend bool operator==(const StepFault &, const StepFault &) = default;
};

/// Keeps the first fault. Every division is by the reciprocal of a named
/// divisor, checked for zero here, and the inputs are checked to be finite
/// first; so a quantity that still comes out not finite can only have met an
/// overflow on the way. A step is named by a key of its calculation's list
/// (StepKeyOf); an input by the key of its box, which must outlive the steps.
class DoubleSteps {
public:
    bool failed() const { return m_fault.has_value(); }
    StepFault fault() const { return *m_fault; }

    /// An input: not a number is an invalid operation, an infinity an overflow.
    void input(std::string_view key, double v)
    {
        if (failed() || std::isfinite(v))
            return;
        m_fault = StepFault{std::isnan(v) ? FpFault::InvalidOperation : FpFault::Overflow, key};
    }

    /// A quantity formed from finite values: not finite is an overflow.
    double operator()(StepKey key, double v)
    {
        if (!failed() && !std::isfinite(v))
            m_fault = StepFault{FpFault::Overflow, key.text()};
        return v;
    }

    /// A result that people read as a single (the stress, the reserve): a
    /// value beyond the single-precision range overflows as it is stored.
    double single(StepKey key, double v)
    {
        (*this)(key, v);
        if (!failed() && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
            m_fault = StepFault{FpFault::Overflow, key.text()};
        return v;
    }

    /// 1/divisor; a zero divisor is a division by zero at its key.
    double reciprocal(StepKey key, double divisor)
    {
        if (failed())
            return 0;
        if (divisor == 0) {
            m_fault = StepFault{FpFault::DivisionByZero, key.text()};
            return 0;
        }
        return (*this)(key, 1.0 / divisor);
    }

private:
    std::optional<StepFault> m_fault;
};

} // namespace dilatany
