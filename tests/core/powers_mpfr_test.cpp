// SPDX-License-Identifier: GPL-3.0-or-later
// The stored i, k and I of both checks against MPFR's correctly rounded
// powers, bit for bit, over random realistic and extreme pipe sections.
// DILATANY_MPFR_CASES sets the number of sections (default 1500000), each
// checked by both shapes.
#include "core/method/lbend_check.h"
#include "core/method/powers.h"
#include "core/method/uloop_check.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace dilatany {
namespace {

long CaseCount()
{
    const char *env = std::getenv("DILATANY_MPFR_CASES");
    return env ? std::strtol(env, nullptr, 10) : 1500000;
}

/// base^exponent correctly rounded to double by MPFR.
class ReferencePower {
public:
    ReferencePower() { mpfr_inits2(53, m_base, m_exponent, m_result, static_cast<mpfr_ptr>(nullptr)); }
    ~ReferencePower() { mpfr_clears(m_base, m_exponent, m_result, static_cast<mpfr_ptr>(nullptr)); }
    ReferencePower(const ReferencePower &) = delete;
    ReferencePower &operator=(const ReferencePower &) = delete;

    double operator()(double base, double exponent)
    {
        mpfr_set_d(m_base, base, MPFR_RNDN);
        mpfr_set_d(m_exponent, exponent, MPFR_RNDN);
        const int t = mpfr_pow(m_result, m_base, m_exponent, MPFR_RNDN);
        mpfr_subnormalize(m_result, t, MPFR_RNDN);
        return mpfr_get_d(m_result, MPFR_RNDN);
    }

private:
    mpfr_t m_base, m_exponent, m_result;
};

// The stored singles of the three steps with correctly rounded powers, by
// the same double arithmetic as the checks.
struct Expected {
    float I, i, k;
};

Expected Reference(ReferencePower &pow, float D, float s, float lambda, bool coefficientFirst)
{
    const double ro = static_cast<double>(D) / 2.0;
    const double ri = ro - static_cast<double>(s);
    const double pi = static_cast<double>(3.14159265358979323846f);
    Expected e{};
    e.I = static_cast<float>(pi * (pow(ro, 4.0) - pow(ri, 4.0)) / 4.0);
    const double pi23 = pow(lambda, -2.0 / 3.0);
    const double pk56 = pow(lambda, -5.0 / 6.0);
    e.i = static_cast<float>(coefficientFirst ? 0.9 * pi23 : pi23 * 0.9);
    if (e.i < 1)
        e.i = 1;
    e.k = static_cast<float>(coefficientFirst ? 1.52 * pk56 : pk56 * 1.52);
    return e;
}

bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// A section in millimetres: half realistic (D 10 .. 1200 mm, walls from a
// thin 0.3 % to a solid half, bends from half the diameter to 20 D), half
// extreme (magnitudes over 10^-30 .. 10^30, walls and radii in wide ratios).
struct Section {
    float D, s, R;
};

Section RandomSection(std::mt19937_64 &rng)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto logUniform = [&](double lo, double hi) {
        return std::exp(std::log(lo) + unit(rng) * (std::log(hi) - std::log(lo)));
    };
    if (rng() % 2 == 0) {
        const double D = logUniform(10.0, 1200.0);
        const double s = D * logUniform(0.003, 0.5);
        const double R = D * logUniform(0.5, 20.0);
        return {static_cast<float>(D), static_cast<float>(s), static_cast<float>(R)};
    }
    const double D = logUniform(1e-30, 1e30);
    const double s = D * logUniform(1e-7, 0.5);
    const double R = D * logUniform(0.5, 1e6);
    return {static_cast<float>(D), static_cast<float>(s), static_cast<float>(R)};
}

TEST(PowersAgainstMpfr, stored_i_k_and_I_are_those_of_correctly_rounded_powers)
{
    ReferencePower pow;
    std::mt19937_64 rng(0x5eed2026);
    const long cases = CaseCount();
    const std::uint64_t preciseBefore = PrecisePowerCalls();
    long checked = 0;
    long mismatches = 0;
    for (long n = 0; n < cases; ++n) {
        const Section sec = RandomSection(rng);

        ULoopInputs u{sec.D, sec.s, sec.R, 1000, 1500, 700, 60, 0.00012f, 1150, 27, 90, 10};
        ULoopTrace ut;
        ULoopCheck(u, &ut);
        if (ut.faultAt.empty() ||
            (ut.faultAt != "I" && ut.faultAt != "lambda" && ut.faultAt != "i" && ut.faultAt != "k")) {
            const Expected e = Reference(pow, ut.inputs.D, ut.inputs.s, ut.lambda, false);
            ++checked;
            if (!SameBits(ut.I, e.I) || !SameBits(ut.i, e.i) || !SameBits(ut.k, e.k)) {
                if (++mismatches <= 10)
                    ADD_FAILURE() << "U-loop D=" << sec.D << " s=" << sec.s << " R=" << sec.R << ": I " << ut.I
                                  << " vs " << e.I << ", i " << ut.i << " vs " << e.i << ", k " << ut.k << " vs "
                                  << e.k;
            }
        }

        LBendInputs l{sec.D, sec.s, sec.R, 15, 5, 0.00012f, 1150, 27, 90, 10};
        LBendTrace lt;
        LBendCheck(l, &lt);
        if (lt.faultAt.empty() ||
            (lt.faultAt != "I" && lt.faultAt != "lambda" && lt.faultAt != "i" && lt.faultAt != "k")) {
            const Expected e = Reference(pow, lt.inputs.D, lt.inputs.s, lt.lambda, true);
            ++checked;
            if (!SameBits(lt.I, e.I) || !SameBits(lt.i, e.i) || !SameBits(lt.k, e.k)) {
                if (++mismatches <= 10)
                    ADD_FAILURE() << "L-bend D=" << sec.D << " s=" << sec.s << " R=" << sec.R << ": I " << lt.I
                                  << " vs " << e.I << ", i " << lt.i << " vs " << e.i << ", k " << lt.k << " vs "
                                  << e.k;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(checked, cases); // most sections compute; faults before the powers are skipped
    RecordProperty("checked", std::to_string(checked));
    RecordProperty("precise_powers", std::to_string(PrecisePowerCalls() - preciseBefore));
    std::printf("checked %ld check runs, %llu precise powers\n", checked,
                static_cast<unsigned long long>(PrecisePowerCalls() - preciseBefore));
}

} // namespace
} // namespace dilatany
