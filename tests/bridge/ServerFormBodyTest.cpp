#include "bridge/FormBody.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST(ServerFormBodyTest, PairsAreSplitDecodedAndReplacedInPlace) {
    const std::vector<std::pair<std::string, Fields>> cases = {
        {"", {}},
        {"a=1&b=2&c", {{"a", "1"}, {"b", "2"}}},
        {"a=1=2&b=", {{"b", ""}}},
        {"=v&&x=1", {{"", "v"}, {"x", "1"}}},
        {"x=1&y=2&x=3", {{"x", "3"}, {"y", "2"}}},
        {"k%3D=a+b%2Bc%26d", {{"k=", "a+b+c&d"}}},
    };
    for (const auto& [body, fields] : cases) {
        const auto decoded = Quorvane::DecodeFormBody(body);
        EXPECT_EQ(Fields(decoded.begin(), decoded.end()), fields) << body;
    }
}

TEST(ServerFormBodyTest, PercentDecodingKeepsWhatItCannotDecode) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"%7b%22Key%22%3A1%7D", "{\"Key\":1}"},
        {"caf%C3%A9 %E2%82%AC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"100%", "100%"},
        {"%zz%4", "%zz%4"},
        {"%FF%41", "%FFA"},         // not UTF-8: the escape stays
        {"%C3%28", "%C3("},          // a lead byte without its continuation
        {"%ED%A0%80", "%ED%A0%80"},  // an encoded surrogate
        {"\xC3\xA9", "\xC3\xA9"},    // raw bytes pass through
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(Quorvane::PercentDecode(text), decoded) << text;
}

}  // namespace
