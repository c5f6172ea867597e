// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/czech_number.h"

#include "core/number_text.h"
#include "views/quantity_texts.h"

namespace dilatany::views {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Superscript(int exponent)
{
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    for (const char c : digits)
        text += kDigits[c - '0'];
    return text;
}

// Whole digits grouped by threes, then the decimals after a comma.
std::string Grouped(bool negative, std::string whole, std::string_view decimals)
{
    while (whole.size() > 1 && whole.front() == '0')
        whole.erase(0, 1);
    if (whole.empty())
        whole.assign(1, '0');
    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += kDigitGroupSpace;
        text += whole[i];
    }
    if (!decimals.empty()) {
        text += ',';
        text += decimals;
    }
    return text;
}

std::optional<std::string> Czech(std::string_view text, bool powers)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits; // all significant digits, without the point
    int point = -1;     // how many of them stand before the point
    std::size_t i = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            if (point >= 0)
                return std::nullopt;
            point = static_cast<int>(digits.size());
        } else {
            digits += text[i];
        }
    }
    if (digits.empty())
        return std::nullopt;
    if (point < 0)
        point = static_cast<int>(digits.size());
    int exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        std::string_view rest = text.substr(i + 1);
        bool minus = false;
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
            minus = rest.front() == '-';
            rest.remove_prefix(1);
        }
        if (rest.empty() || rest.size() > 4)
            return std::nullopt;
        for (const char c : rest) {
            if (!IsDigit(c))
                return std::nullopt;
            exponent = exponent * 10 + (c - '0');
        }
        if (minus)
            exponent = -exponent;
    }
    // The position of the first nonzero digit decides whether the value is
    // written out: from 10⁻⁴ to below 10¹⁵.
    // A zero keeps its decimals ("0.0" is "0,0").
    const std::size_t first = digits.find_first_not_of('0');
    const int magnitude = point + exponent - static_cast<int>(first) - 1; // the power of the first digit
    if (first != std::string::npos && powers && (magnitude < -4 || magnitude >= 15)) {
        std::string significant = digits.substr(first);
        while (significant.size() > 1 && significant.back() == '0')
            significant.pop_back();
        std::string mantissa = Grouped(negative, significant.substr(0, 1), significant.substr(1));
        return mantissa + "·10" + Superscript(magnitude);
    }
    int at = point + exponent; // where the point stands among the digits
    if (at <= 0) {
        digits.insert(0, static_cast<std::size_t>(-at), '0');
        at = 0;
    } else if (at > static_cast<int>(digits.size())) {
        digits.append(static_cast<std::size_t>(at) - digits.size(), '0');
    }
    const auto split = static_cast<std::size_t>(at);
    return Grouped(negative, digits.substr(0, split), std::string_view(digits).substr(split));
}

} // namespace

std::optional<std::string> CzechNumber(std::string_view cText)
{
    return Czech(cText, true);
}

ResultTexts CzechResult(ResultTexts texts)
{
    texts.allowable = CzechLabel(texts.allowable);
    texts.stress = CzechLabel(texts.stress);
    texts.reserve = CzechLabel(texts.reserve);
    return texts;
}

std::string CzechSevenDigits(double value)
{
    const std::string text = SevenDigits(value);
    return CzechNumber(text).value_or(text);
}

std::string CzechFixed(double value, int places)
{
    const std::string written = DecimalText(value, places);
    std::string_view text = written;
    // No minus sign on a value that rounds to zero.
    if (text.front() == '-' && text.find_first_of("123456789") == std::string_view::npos)
        text.remove_prefix(1);
    return CzechNumber(text).value_or(std::string(text));
}

std::string CzechLabel(std::string_view labelText)
{
    return CzechNumber(labelText).value_or(std::string(labelText));
}

std::optional<std::string> CzechTyped(std::string_view typed)
{
    for (const char c : typed)
        if (!IsDigit(c) && c != '.' && c != '-' && c != '+')
            return std::nullopt;
    return Czech(typed, false);
}

} // namespace dilatany::views
