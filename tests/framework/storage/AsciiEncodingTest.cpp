#include "framework/storage/AsciiEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using framework::AsciiEncoding;

TEST(AsciiEncodingTest, OneBytePerCharacterWithQuestionMarksOutsideAscii) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain {\"a\":1}\n", "plain {\"a\":1}\n"},
        {"caf\u00e9", "caf?"},                // two UTF-8 bytes, one character
        {"\u20ac5", "?5"},                    // three bytes, one character
        {"\U0001F600", "??"},                 // outside the basic plane: a surrogate pair
        {std::string("a\xff" "b"), "a?b"},    // not UTF-8
        {std::string("\xe2\x82"), "??"},      // cut sequence
        {std::string("\xc0\xaf"), "??"},      // overlong form
        {std::string("\xed\xa0\x80"), "???"}, // encoded surrogate
        {"", ""},
    };
    for (const auto& [text, ascii] : cases) {
        const auto bytes = AsciiEncoding::GetBytes(text);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ascii) << text;
    }
}

TEST(AsciiEncodingTest, BytesAbove127BecomeQuestionMarks) {
    const std::vector<std::uint8_t> bytes{'o', 'k', 0x7F, 0x80, 0xC3, 0xA9, 0xFF};
    EXPECT_EQ(AsciiEncoding::GetString(bytes), "ok\x7f????");
}
