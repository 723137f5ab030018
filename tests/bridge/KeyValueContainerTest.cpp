#include "bridge/KeyValueContainer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/ResultContext.h"

using Quorvane::ResultContext;
using TextContainer = Quorvane::KeyValueContainer<std::string, std::string>;
using PurchaseContainer = Quorvane::KeyValueContainer<std::string, ResultContext>;

TEST(KeyValueContainerTest, WritesKeyThenValueCompactly) {
    EXPECT_EQ((TextContainer{"level", "7"}).ToJson(), R"({"key":"level","value":"7"})");
    EXPECT_EQ((TextContainer{"a\"b", "line\n\xc3\xa9"}).ToJson(), "{\"key\":\"a\\\"b\",\"value\":\"line\\n\xc3\xa9\"}");
    EXPECT_EQ((PurchaseContainer{"gems", ResultContext::Success}).ToJson(), R"({"key":"gems","value":2})");
    EXPECT_EQ((TextContainer{"bad\xff", ""}).ToJson(), "{\"key\":\"bad\xef\xbf\xbd\",\"value\":\"\"}");
}

TEST(KeyValueContainerTest, ReadsTextContainers) {
    struct Case {
        const char* json;
        std::optional<TextContainer> expected;
    };
    const std::vector<Case> cases{
        {R"({"key":"level","value":"7"})", TextContainer{"level", "7"}},
        {R"({"value":"7","key":"level","extra":[1]})", TextContainer{"level", "7"}},
        {R"( {"key":"k\u00e9","value":"a\"b\\c"} )", TextContainer{"k\xc3\xa9", "a\"b\\c"}},
        {R"({"key":"level"})", TextContainer{"level", ""}},
        {R"({"key":null,"value":"7"})", TextContainer{"", "7"}},
        {R"({})", TextContainer{"", ""}},
        {R"({"key":"n","value":7})", TextContainer{"n", "7"}},
        {R"({"key":"n","value":1.5})", TextContainer{"n", "1.5"}},
        {R"({"key":"b","value":true})", TextContainer{"b", "True"}},
        {"null", std::nullopt},
        {"", std::nullopt},
        {" \n\t", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(TextContainer::FromJson(c.json), c.expected);
    }
}

// What JSON.stringify writes for a text cut in the middle of a character.
TEST(KeyValueContainerTest, ALoneSurrogateReadsAsTheReplacementCharacter) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* json;
        std::string value;
    };
    const std::vector<Case> cases{
        {R"({"key":"cut","value":"\ud83d"})", fffd},
        {R"({"key":"cut","value":"ab\uD83D"})", "ab" + fffd},
        {R"({"key":"cut","value":"\ude00x"})", fffd + "x"},
        {R"({"key":"cut","value":"\ud83d\ud83d\ude00"})", fffd + "\xF0\x9F\x98\x80"},
        {R"({"key":"cut","value":"\ud83dA\u0041"})", fffd + "AA"},
        {R"({"key":"cut","value":"\ud83d\n"})", fffd + "\n"},
        {R"({"key":"cut","value":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
        // Escaped backslashes: the text "\ud83d", no escape at all.
        {R"({"key":"cut","value":"\\ud83d"})", "\\ud83d"},
        {R"({"key":"cut","value":"\\\ud83d"})", "\\" + fffd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto container = TextContainer::FromJson(c.json);
        ASSERT_TRUE(container.has_value());
        EXPECT_EQ(container->value, c.value);
        EXPECT_EQ(container->key, "cut");
    }
    // Outside strings nothing is touched: the text stays unreadable.
    EXPECT_THROW(TextContainer::FromJson(R"({"key":"a"} \ud83d)"), platform::FormatException);
}

TEST(KeyValueContainerTest, UnreadableJsonRaisesFormatException) {
    for (const char* json : {"level=7", R"({"key":"level")", R"({"key":"a"} x)", R"(["level","7"])",
                             R"("level")", "7", R"({"key":{"a":1},"value":"7"})",
                             R"({"key":"a","value":[1]})", "{\"key\":\"\xff\"}"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(TextContainer::FromJson(json), platform::FormatException);
    }
}

TEST(KeyValueContainerTest, ReadsPurchaseResultsAsNumbersOrMemberNames) {
    struct Case {
        const char* json;
        ResultContext expected;
    };
    const std::vector<Case> cases{
        {R"({"key":"gems","value":2})", ResultContext::Success},
        {R"({"key":"gems","value":3})", ResultContext::Failed},
        {R"({"key":"gems","value":"Success"})", ResultContext::Success},
        {R"({"key":"gems","value":"failed"})", ResultContext::Failed},
        {R"({"key":"gems","value":"1"})", ResultContext::Started},
        {R"({"key":"gems"})", ResultContext::Unknown},
        {R"({"key":"gems","value":null})", ResultContext::Unknown},
        {R"({"key":"gems","value":7})", static_cast<ResultContext>(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto container = PurchaseContainer::FromJson(c.json);
        ASSERT_TRUE(container.has_value());
        EXPECT_EQ(container->key, "gems");
        EXPECT_EQ(container->value, c.expected);
    }
    for (const char* json : {R"({"key":"gems","value":256})", R"({"key":"gems","value":-1})",
                             R"({"key":"gems","value":2.5})", R"({"key":"gems","value":"Done"})",
                             R"({"key":"gems","value":{}})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(PurchaseContainer::FromJson(json), platform::FormatException);
    }
}

TEST(KeyValueContainerTest, RoundTrips) {
    const TextContainer text{"k;ey \"\\\n\xf0\x9f\x98\x80", "{\"nested\":\"json\"}"};
    EXPECT_EQ(TextContainer::FromJson(text.ToJson()), text);
    const PurchaseContainer purchase{"id", ResultContext::Failed};
    EXPECT_EQ(PurchaseContainer::FromJson(purchase.ToJson()), purchase);
}
