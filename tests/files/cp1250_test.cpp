// SPDX-License-Identifier: GPL-3.0-or-later
// The code page 1250 table held against the system's converter (glibc's
// iconv) byte by byte and character by character.
#include "files/cp1250.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>

namespace dilatany::files {
namespace {

// The bytes the code page leaves undefined, which iconv refuses.
bool Undefined(int byte)
{
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

class Iconv {
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv_open ") + from + " -> " + to);
    }
    ~Iconv() { iconv_close(m_cd); }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    /// The whole of `in` converted, or nothing where iconv refuses any of it.
    std::optional<std::string> Convert(const std::string &in)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *inPtr = const_cast<char *>(in.data());
        std::size_t inLeft = in.size();
        char buffer[64];
        char *outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(outPtr - buffer));
    }

private:
    iconv_t m_cd;
};

std::string Utf8(char32_t c)
{
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

TEST(Cp1250, decodes_every_byte_as_iconv_does_and_an_undefined_one_as_its_control_character)
{
    Iconv decoder("UTF-8", "CP1250");
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::string bytes(1, static_cast<char>(byte));
        const std::optional<std::string> expected = decoder.Convert(bytes);
        EXPECT_EQ(expected.has_value(), !Undefined(byte));
        EXPECT_EQ(DecodeCp1250(bytes), expected ? *expected : Utf8(static_cast<char32_t>(byte)));
    }
}

TEST(Cp1250, encodes_every_byte_back_to_itself)
{
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::string bytes(1, static_cast<char>(byte));
        const Cp1250Encoding encoded = EncodeCp1250(DecodeCp1250(bytes));
        EXPECT_EQ(encoded.bytes, bytes);
        EXPECT_EQ(encoded.unencodableAt, std::nullopt);
    }
}

// Every character outside ASCII: the table holds exactly those iconv
// encodes, with the same byte, but the five controls of the undefined bytes
// (which it writes back as those bytes) and the tag characters U+E0000 to
// U+E007F, which glibc's iconv drops without a word and the table refuses,
// as Windows does.
TEST(Cp1250, encodes_exactly_the_characters_iconv_encodes)
{
    Iconv encoder("CP1250", "UTF-8");
    int encodable = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string text = Utf8(c);
        const Cp1250Encoding encoded = EncodeCp1250(text);
        if (c <= 0xFF && Undefined(static_cast<int>(c))) {
            EXPECT_EQ(encoded.bytes, std::string(1, static_cast<char>(c)));
            continue;
        }
        if (c >= 0xE0000 && c <= 0xE007F) {
            EXPECT_EQ(encoded.unencodableAt, std::optional<std::size_t>(0));
            continue;
        }
        const std::optional<std::string> expected = encoder.Convert(text);
        if (expected) {
            ++encodable;
            ASSERT_EQ(encoded.bytes, *expected) << "U+" << std::hex << static_cast<unsigned>(c);
            ASSERT_EQ(encoded.unencodableAt, std::nullopt);
        } else {
            ASSERT_EQ(encoded.unencodableAt, std::optional<std::size_t>(0))
                << "U+" << std::hex << static_cast<unsigned>(c);
            ASSERT_EQ(encoded.bytes, std::string());
        }
    }
    EXPECT_EQ(encodable, 128 - 5);
}

TEST(Cp1250, stops_at_the_first_character_it_cannot_hold_with_the_bytes_before_it)
{
    struct Case {
        const char *name;
        std::string text;
        std::string bytes;
        std::optional<std::size_t> at;
    };
    const Case cases[] = {
        {"all held", "a\xC4\x9B\xE2\x82\xAC", "a\xEC\x80", std::nullopt},
        {"a snowman after a letter", "\xC5\xBE\xE2\x98\x83z", "\x9E", 2},
        {"a lone continuation byte", "ab\x80", "ab", 2},
        {"a cut sequence at the end", "\xC3\xA1\xC4", "\xE1", 2},
        {"an overlong slash", "x\xC0\xAF", "x", 1},
        {"an encoded surrogate", "\xED\xA0\x80", "", 0},
        {"U+0080, which 0x80 does not mean", "\xC2\x80", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Cp1250Encoding encoded = EncodeCp1250(c.text);
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_EQ(encoded.unencodableAt, c.at);
    }
}

} // namespace
} // namespace dilatany::files
