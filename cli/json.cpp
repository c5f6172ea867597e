// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json.h"

#include "core/number_text.h"
#include "core/utf8.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <ostream>

namespace dilatany::cli {

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    while (!text.empty()) {
        std::size_t n = 0;
        if (!DecodeUtf8(text, n)) {
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
            continue;
        }
        const char c = text[0];
        if (n == 1 && (c == '"' || c == '\\')) {
            out += '\\';
            out += c;
        } else if (n == 1 && static_cast<unsigned char>(c) < 0x20) {
            // A control character as \u and four hex digits: "\u0009".
            char digits[4];
            const auto written = std::to_chars(std::begin(digits), std::end(digits), static_cast<unsigned char>(c), 16);
            out += "\\u";
            out.append(std::size_t(std::end(digits) - written.ptr), '0');
            out.append(digits, written.ptr);
        } else {
            out.append(text.substr(0, n));
        }
        text.remove_prefix(n);
    }
    out += '"';
    return out;
}

std::string JsonNumber(float value)
{
    if (!std::isfinite(value))
        return "null";
    return ShortestText(value);
}

void JsonWriter::BeforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_empty.empty()) {
        if (!m_empty.back())
            m_out << ',';
        m_empty.back() = false;
    }
}

JsonWriter &JsonWriter::Begin(char bracket)
{
    BeforeValue();
    m_out << bracket;
    m_empty.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::End(char bracket)
{
    m_empty.pop_back();
    m_out << bracket;
    return *this;
}

JsonWriter &JsonWriter::Open()
{
    return Begin('{');
}

JsonWriter &JsonWriter::Close()
{
    return End('}');
}

JsonWriter &JsonWriter::OpenArray()
{
    return Begin('[');
}

JsonWriter &JsonWriter::CloseArray()
{
    return End(']');
}

JsonWriter &JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    m_out << JsonString(key) << ':';
    m_afterKey = true;
    return *this;
}

JsonWriter &JsonWriter::String(std::string_view text)
{
    BeforeValue();
    m_out << JsonString(text);
    return *this;
}

JsonWriter &JsonWriter::Number(float value)
{
    return Literal(JsonNumber(value));
}

JsonWriter &JsonWriter::Literal(std::string_view number)
{
    BeforeValue();
    m_out << number;
    return *this;
}

JsonWriter &JsonWriter::Bool(bool value)
{
    return Literal(value ? "true" : "false");
}

JsonWriter &JsonWriter::Null()
{
    return Literal("null");
}

JsonWriter &JsonWriter::FileMembers(std::string_view name)
{
    Key("file").String(name);
    if (!IsUtf8(name)) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex;
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0x0F];
        }
        Key("fileBytes").String(hex);
    }
    return *this;
}

} // namespace dilatany::cli
