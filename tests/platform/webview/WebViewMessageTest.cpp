#include "platform/webview/WebViewMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::WebViewMessage;
using Fields = std::vector<WebViewMessage::Field>;

struct ParseCase {
    const char* url;
    const char* path;
    Fields args;
};

TEST(WebViewMessageTest, ReadsPathAndFields) {
    const std::vector<ParseCase> cases = {
        {"hubview://message?command=Ping&values=null", "message", {{"command", "Ping"}, {"values", "null"}}},
        {"HubView://progress?value=0.5", "progress", {{"value", "0.5"}}},
        {"hubview:debuglog?type=3&text=hi", "debuglog", {{"type", "3"}, {"text", "hi"}}},
        {"hubview://message/?values=", "message", {{"values", ""}}},
        {"hubview://message", "message", {}},
        {"hubview://foo?a=1&a=2&b=3", "foo", {{"a", "2"}, {"b", "3"}}},
        {"hubview://m?text=a%20b%22c%0A%F0%9F%98%80", "m", {{"text", "a b\"c\n\xF0\x9F\x98\x80"}}},
        {"hubview://m?plus=1+2&eq=a=b&bare&&=skipped", "m", {{"plus", "1+2"}, {"eq", "a=b"}, {"bare", ""}}},
        {"hubview://m?bad=%zz%4&ok=%41", "m", {{"bad", "%zz%4"}, {"ok", "A"}}},
        {"hubview://m?x=1#frag=2", "m", {{"x", "1"}}},
        {"hubview://pa%74h", "path", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto message = WebViewMessage::Parse(c.url);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->RawMessage(), c.url);
        EXPECT_EQ(message->Scheme(), "hubview");
        EXPECT_EQ(message->Path(), c.path);
        EXPECT_EQ(message->Args(), c.args);
    }
}

TEST(WebViewMessageTest, OtherUrlsAreNoMessages) {
    for (const char* url : {"http://localhost/index.html", "hubviewx://message", "hub://message", "hubview",
                            "", "file:///hubview://message"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(WebViewMessage::IsOfScheme(url));
        EXPECT_FALSE(WebViewMessage::Parse(url).has_value());
    }
    EXPECT_TRUE(WebViewMessage::Parse("game://start", "game").has_value());
}

TEST(WebViewMessageTest, FindsFieldsByExactName) {
    const auto message = WebViewMessage::Parse("hubview://message?command=Ping&Values=x");
    ASSERT_TRUE(message.has_value());
    ASSERT_NE(message->Find("command"), nullptr);
    EXPECT_EQ(*message->Find("command"), "Ping");
    EXPECT_EQ(message->Find("values"), nullptr);
}

}  // namespace
