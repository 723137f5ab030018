#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/UrlOpener.h"

namespace {

using platform::UrlOpener;

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            if (refuse) throw platform::InvalidOperationException("refused");
        });
    }
    ~UrlOpenerTest() override { UrlOpener::SetHandler({}); }

    std::vector<std::string> opened;
    bool refuse = false;
};

TEST_F(UrlOpenerTest, LinksGoToTheHandlerAsGiven) {
    UrlOpener::OpenURL("https://example.test/a?b=c%20d");
    UrlOpener::OpenURL("market://details?id=com.x");
    EXPECT_THAT(opened, ::testing::ElementsAre("https://example.test/a?b=c%20d", "market://details?id=com.x"));
}

TEST_F(UrlOpenerTest, AnEmptyLinkIsRefusedBeforeAnyHandler) {
    try {
        UrlOpener::OpenURL("");
        FAIL() << "no error";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "url");
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(UrlOpenerTest, AFailureToOpenReachesTheCaller) {
    refuse = true;
    EXPECT_THROW(UrlOpener::OpenURL("https://example.test/"), platform::InvalidOperationException);
}

}  // namespace
