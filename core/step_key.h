// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that name a calculation's steps. A check lists its keys once, in
// the order of its steps; every reader of a fault (the traces' words, which
// steps come before k, the tests that every key has a text) takes that list.
// A step names its key by a literal that is checked against the list as the
// check compiles, so the list cannot miss a step the check has.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace dilatany {

/// A step's key, from some check's list of keys (StepKeyOf): only that list
/// makes one.
class StepKey {
public:
    std::string_view text() const { return m_text; }

protected:
    constexpr explicit StepKey(std::string_view text) : m_text(text) {}

private:
    std::string_view m_text;
};

/// A key of the list `kKeys`, made from its literal as the code compiles: a
/// key the list lacks does not compile.
template <const auto &kKeys>
class StepKeyOf : public StepKey {
public:
    // Implicit, so that a step may be named by its literal alone.
    consteval StepKeyOf(const char *key) : StepKey(kKeys[IndexOf(key)]) {}

private:
    static consteval std::size_t IndexOf(std::string_view key)
    {
        for (std::size_t n = 0; n < std::size(kKeys); ++n)
            if (kKeys[n] == key)
                return n;
        throw "the list of step keys lacks this key";
    }
};

/// Lists of step keys, one after the other.
template <std::size_t... N>
consteval std::array<std::string_view, (N + ...)> JoinedKeys(const std::string_view (&...lists)[N])
{
    std::array<std::string_view, (N + ...)> keys;
    auto at = keys.begin();
    ((at = std::copy(std::begin(lists), std::end(lists), at)), ...);
    return keys;
}

} // namespace dilatany
