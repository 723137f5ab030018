#include "bridge/FormBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exception.h"

using Quorvane::DecodeFormBody;
using Quorvane::MessageFields;
using Quorvane::PercentDecode;

TEST(FormBodyTest, DecodesPairsByTheBodyRules) {
    struct Case {
        const char* name;
        const char* body;
        MessageFields expected;
    };
    const std::vector<Case> cases{
        {"bridge command", "command=Ping&values=null", {{"command", "Ping"}, {"values", "null"}}},
        {"last pair without equals sign", "command=SaveValue&values=%7B%7D&broken",
         {{"command", "SaveValue"}, {"values", "{}"}}},
        {"pair with two equals signs", "a=1=2&b=2", {{"b", "2"}}},
        {"escaped equals sign", "values=a%3Db", {{"values", "a=b"}}},
        {"later pair replaces in place", "a=1&b=2&a=3", {{"a", "3"}, {"b", "2"}}},
        {"empty body", "", {}},
        {"only separators", "&&&", {}},
        {"empty name and value", "=&x=", {{"", ""}, {"x", ""}}},
        {"escaped names", "com%6Dand=Ping", {{"command", "Ping"}}},
        {"plus stays plus", "text=a+b%2Bc%20d", {{"text", "a+b+c d"}}},
        {"escaped ampersand", "text=a%26b", {{"text", "a&b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageFields fields = DecodeFormBody(c.body);
        EXPECT_EQ(fields, c.expected);
    }
}

TEST(FormBodyTest, PercentDecodingKeepsWhatItCannotDecode) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"%7B%22key%22%3A%22level%22%7D", R"({"key":"level"})"},
        {"%c3%a9%C3%A9", "\xc3\xa9\xc3\xa9"},
        {"%F0%9F%98%80", "\xf0\x9f\x98\x80"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%4g", "%zz%4g"},
        {"%%41", "%A"},
        {"%FF", "%FF"},                            // never a UTF-8 byte
        {"%C3", "%C3"},                            // a lead byte alone
        {"%C3%A9%FF%41", "\xc3\xa9%FFA"},           // only the invalid byte stays escaped
        {"%ED%A0%80", "%ED%A0%80"},                 // an encoded surrogate
        {"%e2%82x", "%e2%82x"},                     // escapes stay as they were written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PercentDecode(c.text), std::string(c.expected));
    }
    EXPECT_EQ(PercentDecode("a%00b"), std::string("a\0b", 3));
}

TEST(FormBodyTest, FieldsAreFoundByName) {
    const MessageFields fields = DecodeFormBody("type=3&text=hello");
    ASSERT_NE(fields.Find("text"), nullptr);
    EXPECT_EQ(*fields.Find("text"), "hello");
    EXPECT_EQ(fields.Find("Text"), nullptr);
    EXPECT_EQ(fields.At("type"), "3");
    try {
        fields.At("value");
        FAIL() << "an absent field must raise";
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "The given key 'value' was not present in the dictionary.");
    }
}
