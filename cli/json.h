// SPDX-License-Identifier: GPL-3.0-or-later
// The little JSON the checker writes: one writer that escapes strings and
// file names, writes single-precision numbers at their shortest, and puts
// the commas between members and elements itself.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dilatany::cli {

/// A JSON string literal. Bytes that are not UTF-8 (a file name may hold
/// any) become U+FFFD, so the output is always valid JSON.
std::string JsonString(std::string_view text);

/// The shortest decimal that reads back as this float; null where it is not finite.
std::string JsonNumber(float value);

/// Writes one JSON value, objects and arrays nested, to a stream as it goes:
///
///     JsonWriter json(out);
///     json.Open().Key("status").String("pass").Key("stress").Number(5.33f).Close();
///
/// gives {"status":"pass","stress":5.33}.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream &out) : m_out(out) {}

    JsonWriter &Open();  // an object
    JsonWriter &Close(); // the innermost object
    JsonWriter &OpenArray();
    JsonWriter &CloseArray();
    /// The key of the next member of the open object.
    JsonWriter &Key(std::string_view key);

    JsonWriter &String(std::string_view text);
    JsonWriter &Number(float value);
    /// A number already written as JSON ("12.5", "1.15e+09", "null").
    JsonWriter &Literal(std::string_view number);
    JsonWriter &Bool(bool value);
    JsonWriter &Null();

    /// "file":NAME, and where the name is not UTF-8 also "fileBytes":HEX, the
    /// name's bytes as lowercase hexadecimal (JSON strings can only carry
    /// Unicode, so "file" then shows U+FFFD in place of each stray byte).
    JsonWriter &FileMembers(std::string_view name);

private:
    // The comma before any value but the first of its object or array; none
    // after a key.
    void BeforeValue();
    JsonWriter &Begin(char bracket);
    JsonWriter &End(char bracket);

    std::ostream &m_out;
    std::vector<bool> m_empty; // per open object or array: nothing in it yet
    bool m_afterKey = false;
};

} // namespace dilatany::cli
