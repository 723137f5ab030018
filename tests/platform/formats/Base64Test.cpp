#include "platform/formats/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exception.h"

using platform::Base64;

namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64Test, UsesPlusAndSlashAndRoundTripsEveryByteValue) {
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t size : {254u, 255u, 256u}) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + size);
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64Test, SkipsWhiteSpaceAsTheRuntimeDoes) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), BytesOf("foobar"));
    EXPECT_EQ(Base64::Decode("Zg= =\n"), BytesOf("f"));
}

TEST(Base64Test, RejectsInvalidTextWithTheRuntimeMessage) {
    const std::string_view invalid[] = {
        "Zg=",       // length not a multiple of four
        "Z",         // one symbol
        "Zm9v!A==",  // character outside the alphabet
        "Zm9v-_==",  // URL-safe alphabet is not the standard one
        "Z===",      // three padding characters
        "====",      // padding only
        "=Zg=",      // padding in front
        "Zg==Zg==",  // padding in the middle
        "Zg=a",      // symbol after padding
        "Zm9v\xC3\xA9==",  // non-ASCII
    };
    for (std::string_view text : invalid) {
        try {
            Base64::Decode(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const platform::FormatException& e) {
            EXPECT_EQ(e.Message(),
                      "The input is not a valid Base-64 string as it contains a non-base 64 "
                      "character, more than two padding characters, or an illegal character "
                      "among the padding characters.")
                << text;
        }
    }
}
