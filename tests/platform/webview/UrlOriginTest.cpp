#include "platform/webview/UrlOrigin.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UrlOriginTest, ReadsTheOriginOfAnAddress) {
    struct Case {
        const char* url;
        const char* origin;
    };
    const std::vector<Case> cases = {
        {"http://localhost:8080/index.html?x=1#top", "http://localhost:8080"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"HTTPS://Games.Example.COM/tides/", "https://games.example.com"},
        {"https://games.example.com:443/a", "https://games.example.com"},
        {"http://games.example.com:80/a", "http://games.example.com"},
        {"http://games.example.com:0080/a", "http://games.example.com"},
        {"https://games.example.com:8443/a", "https://games.example.com:8443"},
        {"http://user:secret@evil.example:81/a", "http://evil.example:81"},
        {"http://games.example.com?q=a@b", "http://games.example.com"},
        {"http://[::1]:8080/a", "http://[::1]:8080"},
        {"http://[::1]/a", "http://[::1]"},
        {"blob:https://games.example.com/3f2a", "https://games.example.com"},
        {"file:///home/games/index.html", "file://"},
        {"about:blank", ""},
        {"data:text/html,<script>1</script>", ""},
        {"javascript:alert(1)", ""},
        {"http://games.example.com:port/a", ""},
        {"http:///path", ""},
        {"not an address", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(platform::UrlOrigin(c.url), c.origin);
    }
}

}  // namespace
