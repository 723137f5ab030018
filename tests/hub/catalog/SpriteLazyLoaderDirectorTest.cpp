/*
 * Drives the lazy icon loader frame by frame against a local server that counts requests and can
 * hold answers back. LoadSprite queues an address and starts the loop if none is running; the loop
 * downloads one icon after another, caches the result and announces it through OnSpriteLoaded,
 * which the fixture records in loaded_. Downloads finish as frames run, so the tests wait with
 * RunUntilLoaded or RunUntilIdle. The gate lets a test build up a queue while a download is still
 * open. A failed icon shows up as the default picture and an analytics stage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "hub/catalog/SpriteLazyLoaderDirector.h"
#include "hub/server/ServerLoaderDirector.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "tests/hub/localgames/MockAnalyticsDirector.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PngImage.h"

using hub::SpriteLazyLoaderDirector;
using testing::_;

namespace {

// Icons by name: "okN" a 2x2 picture, "bad*" 404, "huge" a picture too large for an
// icon, "held*" a picture once the test opens the gate. Counts the requests per path.
class IconServer {
public:
    IconServer() : held_(server_.NewGate()) {
        server_.Routes().Get(R"(/icons/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            {
                // The handler runs on a server thread while the test reads the counters. The lock
                // ends before held_.Wait(); kept across it, Hits() or Order() would block the test
                // thread that has to open the gate. Recording first also makes a held request
                // visible as begun.
                std::lock_guard lock(mutex_);
                order_.push_back(name);
                ++hits_[name];
            }
            if (name.starts_with("held")) held_.Wait();
            if (name.starts_with("bad")) {
                response.status = 404;
                return;
            }
            // The pictures are one pixel high: 2x1 for an icon and 4000x1 for huge. At four bytes
            // a pixel, huge takes 16,000 bytes of pixel data.
            const int width = name == "huge" ? 4000 : 2;
            response.set_content(testsupport::MakePng(width, 1, std::vector<std::uint8_t>(width * 4, 200)),
                                 "image/png");
        });
        // Started after the route is registered, so no request can arrive without its handler.
        server_.Start();
    }

    std::string Url(const std::string& name) const { return server_.Url("/icons/" + name); }
    void Release() { held_.Open(); }
    // find keeps the method const and gives 0 for a name that was not requested, where operator[]
    // would insert it.
    int Hits(const std::string& name) const {
        std::lock_guard lock(mutex_);
        const auto found = hits_.find(name);
        return found == hits_.end() ? 0 : found->second;
    }
    // Returns a copy made under the lock, so the caller can compare it while the server goes on
    // recording.
    std::vector<std::string> Order() const {
        std::lock_guard lock(mutex_);
        return order_;
    }

private:
    testsupport::LocalHttpServer server_;
    // Refers to a gate that server_ hands out in the constructor, so server_ has to be declared
    // first.
    testsupport::Gate& held_;
    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::vector<std::string> order_;
};

class SpriteLazyLoaderDirectorTest : public ::testing::Test {
protected:
    SpriteLazyLoaderDirectorTest() {
        // The stages are recorded by a default action, not by an expectation; tests compare the
        // collected list afterwards.
        ON_CALL(*analytics_, TechAnalytics(_)).WillByDefault([this](const std::string& stage) {
            stages_.push_back(stage);
        });
        // Subscribed before a test can add its own handler, so it runs ahead of those. It also
        // keeps a share of the sprite, which matters when a test checks that one is freed.
        loader_.OnSpriteLoaded().Add([this](const std::string& url, const std::shared_ptr<platform::Sprite>& sprite) {
            loaded_.emplace_back(url, sprite);
        });
    }

    // count is the size loaded_ must reach, not a number of new icons: after one icon, waiting for
    // the next takes RunUntilLoaded(2).
    bool RunUntilLoaded(std::size_t count) {
        return testsupport::RunFramesUntil(driver_, [&] { return loaded_.size() >= count; });
    }
    // An announced icon does not yet mean that the loop has ended, so tests that look at the loop
    // afterwards wait for this as well.
    bool RunUntilIdle() {
        return testsupport::RunFramesUntil(driver_, [&] { return !loader_.IsLoopRunning(); });
    }
    std::vector<std::string> LoadedUrls() const {
        std::vector<std::string> urls;
        for (const auto& [url, sprite] : loaded_) urls.push_back(url);
        return urls;
    }

    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
    IconServer icons_;
    std::shared_ptr<testing::NiceMock<localgamestest::MockAnalyticsDirector>> analytics_ =
        std::make_shared<testing::NiceMock<localgamestest::MockAnalyticsDirector>>();
    // Its initializer reads analytics_, so it must be declared below it. Members are destroyed in
    // reverse order, so the loader goes before driver_ and icons_.
    SpriteLazyLoaderDirector loader_{std::make_shared<hub::ServerLoaderDirector>(), analytics_};
    std::vector<std::pair<std::string, std::shared_ptr<platform::Sprite>>> loaded_;
    std::vector<std::string> stages_;
};

TEST_F(SpriteLazyLoaderDirectorTest, TheNewestRequestGoesFirstAndACachedIconIsNotFetchedAgain) {
    const std::string a = icons_.Url("held-a"), b = icons_.Url("ok-b"), c = icons_.Url("ok-c");
    // The held download keeps the loop busy while b and c are added. When it ends, c, the newest,
    // is taken before b, which gives a, c, b.
    loader_.LoadSprite(a);
    EXPECT_TRUE(loader_.IsLoopRunning()) << "A's download begins inside the first call";
    loader_.LoadSprite(b);
    loader_.LoadSprite(c);
    icons_.Release();
    ASSERT_TRUE(RunUntilLoaded(3));
    EXPECT_EQ(LoadedUrls(), (std::vector<std::string>{a, c, b}));
    EXPECT_EQ(icons_.Order(), (std::vector<std::string>{"held-a", "ok-c", "ok-b"}));
    EXPECT_TRUE(RunUntilIdle());

    EXPECT_TRUE(loader_.HasLoadedSprite(c));
    const auto sprite = loader_.GetLoadedSprite(c);
    // loaded_[1] is c: the cache returns the very object that was announced.
    EXPECT_EQ(sprite, loaded_[1].second);
    EXPECT_EQ(sprite->Texture()->Width(), 2);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
    // The cache settles this inside the call: no loop starts, and the server sees no second
    // request.
    loader_.LoadSprite(c);
    EXPECT_FALSE(loader_.IsLoopRunning());
    EXPECT_EQ(icons_.Hits("ok-c"), 1);
    // Asking for an icon that was not loaded is an error, not a null sprite, so callers check
    // HasLoadedSprite first.
    try {
        loader_.GetLoadedSprite(icons_.Url("never"));
        ADD_FAILURE();
    } catch (const platform::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "Texture '" + icons_.Url("never") + "' not loaded.");
    }
}

TEST_F(SpriteLazyLoaderDirectorTest, AnIconRequestedAgainWhileItDownloadsIsFetchedOnce) {
    const std::string a = icons_.Url("held-a");
    loader_.LoadSprite(a);
    loader_.LoadSprite(icons_.Url("ok-b"));
    // a still counts as queued while it downloads, so this call adds no second entry. Three calls
    // lead to two downloads.
    loader_.LoadSprite(a);
    icons_.Release();
    ASSERT_TRUE(RunUntilLoaded(2));
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(icons_.Hits("held-a"), 1);
    EXPECT_EQ(LoadedUrls(), (std::vector<std::string>{a, icons_.Url("ok-b")}));
}

TEST_F(SpriteLazyLoaderDirectorTest, FiveFailedTriesGiveTheDefaultIconOnce) {
    const std::string bad = icons_.Url("bad");
    loader_.LoadSprite(bad);
    ASSERT_TRUE(RunUntilLoaded(1));
    EXPECT_TRUE(RunUntilIdle());
    // Five requests lead to one announcement and one fail_load stage; the tries in between are not
    // reported.
    EXPECT_EQ(icons_.Hits("bad"), 5);
    EXPECT_EQ(stages_, (std::vector<std::string>{"fail_load:" + bad}));
    ASSERT_NE(loaded_[0].second, nullptr);
    EXPECT_EQ(loaded_[0].second->Texture()->Width(), 64) << "the built-in default icon";
    loader_.LoadSprite(bad);
    EXPECT_FALSE(loader_.IsLoopRunning()) << "the default icon is cached under the address";
    EXPECT_EQ(icons_.Hits("bad"), 5);

    loader_.LoadSprite(icons_.Url("bad-2"));
    ASSERT_TRUE(RunUntilLoaded(2));
    EXPECT_EQ(loaded_[1].second, loaded_[0].second) << "one default icon";
}

TEST_F(SpriteLazyLoaderDirectorTest, AddressesAndPicturesThatAreNoIconsAreRefused) {
    const std::string huge = icons_.Url("huge");
    // Three addresses are refused for what they are, the fourth for the size of its picture. All
    // four are still announced, with the default icon, so a listener is not left without an
    // answer.
    for (const std::string& url : {std::string("file:///etc/hostname"), std::string("javascript:alert(1)"),
                                   std::string("about:blank"), huge})
        loader_.LoadSprite(url);
    ASSERT_TRUE(RunUntilLoaded(4));
    // A 404 gets five tries, but a picture that is too large would most likely be as large the
    // next time.
    EXPECT_EQ(icons_.Hits("huge"), 1) << "no further tries";
    EXPECT_EQ(stages_.size(), 4u);
    for (const auto& [url, sprite] : loaded_) EXPECT_EQ(sprite->Texture()->Width(), 64) << url;
    EXPECT_TRUE(log_->Contains("Download failed for file:///etc/hostname: the address is not an allowed icon address"));
    EXPECT_TRUE(log_->Contains("Download failed for " + huge + ": a picture of 4000x1 is larger than an icon may be"));
}

TEST_F(SpriteLazyLoaderDirectorTest, AtMost257RequestsWaitAndTheOldestGoesFirst) {
    const std::string held = icons_.Url("held");
    loader_.LoadSprite(held);
    // held and 256 more make 257, because the address being downloaded still counts as waiting.
    for (int i = 0; i < 256; ++i) loader_.LoadSprite(icons_.Url("ok" + std::to_string(i)));
    EXPECT_EQ(loader_.PendingCount(), 257);
    loader_.LoadSprite(icons_.Url("ok-last"));
    EXPECT_EQ(loader_.PendingCount(), 257) << "the oldest request (the one downloading) was dropped";
    icons_.Release();
    ASSERT_TRUE(RunUntilLoaded(1));
    EXPECT_EQ(loaded_[0].first, held) << "a dropped download still finishes and is announced";
    EXPECT_TRUE(loader_.HasLoadedSprite(held));
    // Drops the icons still waiting, so the test need not download them all before it ends.
    loader_.Dispose();
}

TEST_F(SpriteLazyLoaderDirectorTest, AFullCacheDropsTheIconAddedLast) {
    // All 258 calls come before the first frame. The last one pushes the oldest, ok0, out of the
    // 257 places, but ok0 is already downloading and still arrives, so 258 icons are announced.
    for (int i = 0; i < 258; ++i) loader_.LoadSprite(icons_.Url("ok" + std::to_string(i)));
    ASSERT_TRUE(RunUntilLoaded(258));
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(loader_.CachedCount(), 257);
    // Positions in loaded_ are used and not names, because after the first icon the arrivals run
    // from the newest request back. With 257 icons cached, the 258th takes the place of the 257th,
    // loaded_[256], while loaded_[0] stays.
    const std::string first = loaded_[0].first, last = loaded_[257].first, beforeLast = loaded_[256].first;
    EXPECT_TRUE(loader_.HasLoadedSprite(first)) << "the first cached icons stay";
    EXPECT_TRUE(loader_.HasLoadedSprite(last));
    EXPECT_FALSE(loader_.HasLoadedSprite(beforeLast)) << "the 257th was the newest when the 258th came";
}

TEST_F(SpriteLazyLoaderDirectorTest, ACancelledDownloadAnnouncesNothingAndTheNextFollows) {
    const std::string a = icons_.Url("held-a"), b = icons_.Url("ok-b");
    loader_.LoadSprite(a);
    loader_.LoadSprite(b);
    // The gate is still closed, so b can load below only because this call ends the wait for a.
    loader_.CancelLoadSprite(a);
    // Cancelling an address that was not requested changes nothing; b still loads.
    loader_.CancelLoadSprite(icons_.Url("unknown"));
    ASSERT_TRUE(RunUntilLoaded(1));
    EXPECT_EQ(LoadedUrls(), (std::vector<std::string>{b}));
    EXPECT_FALSE(loader_.HasLoadedSprite(a));
    // From here the server can answer for a. The further run checks that this late answer is not
    // announced.
    icons_.Release();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(LoadedUrls(), (std::vector<std::string>{b}));
}

TEST_F(SpriteLazyLoaderDirectorTest, DisposeEmptiesBothStoresAndALaterRequestRunsOneLoop) {
    loader_.LoadSprite(icons_.Url("ok-cached"));
    ASSERT_TRUE(RunUntilLoaded(1));
    EXPECT_TRUE(RunUntilIdle());
    loader_.LoadSprite(icons_.Url("held-a"));
    loader_.LoadSprite(icons_.Url("ok-b"));
    // At this point one icon is cached, one download is open and one address is waiting; Dispose
    // has to deal with all three.
    loader_.Dispose();
    EXPECT_EQ(loader_.PendingCount(), 0);
    EXPECT_EQ(loader_.CachedCount(), 0);
    EXPECT_FALSE(loader_.IsLoopRunning());

    // The loader can be used again after Dispose. c starts a new loop and d waits for it. If the
    // old loop came back and also took from the queue, two loops would share one list of requests.
    loader_.LoadSprite(icons_.Url("ok-c"));
    loader_.LoadSprite(icons_.Url("ok-d"));
    EXPECT_TRUE(loader_.IsLoopRunning());
    // The 3 includes ok-cached: loaded_ belongs to the fixture, and Dispose does not empty it.
    ASSERT_TRUE(RunUntilLoaded(3));
    icons_.Release();
    EXPECT_TRUE(RunUntilIdle());
    // Five more frames give anything left of the old loop time to show itself before the lists are
    // compared.
    driver_.Step(5);
    EXPECT_EQ(LoadedUrls(), (std::vector<std::string>{icons_.Url("ok-cached"), icons_.Url("ok-c"), icons_.Url("ok-d")}))
        << "c began inside its own call";
    EXPECT_EQ(icons_.Hits("ok-c"), 1) << "the disposed loop took no new request";
    EXPECT_EQ(icons_.Hits("ok-d"), 1);
    EXPECT_EQ(icons_.Hits("ok-b"), 0);
}

TEST_F(SpriteLazyLoaderDirectorTest, AThrowingHandlerDoesNotStopTheLoopNorTheHandlersAfterIt) {
    // This handler stands between the fixture's and the one added next. The fixture's has run
    // before the throw, and the next must still be called after it.
    loader_.OnSpriteLoaded().Add([](const std::string&, const std::shared_ptr<platform::Sprite>&) {
        throw platform::InvalidOperationException("cell gone");
    });
    std::vector<std::string> after;
    loader_.OnSpriteLoaded().Add(
        [&after](const std::string& url, const std::shared_ptr<platform::Sprite>&) { after.push_back(url); });
    loader_.LoadSprite(icons_.Url("ok-a"));
    loader_.LoadSprite(icons_.Url("ok-b"));
    ASSERT_TRUE(RunUntilLoaded(2));
    EXPECT_TRUE(loader_.HasLoadedSprite(icons_.Url("ok-a")));
    EXPECT_TRUE(loader_.HasLoadedSprite(icons_.Url("ok-b")));
    EXPECT_TRUE(log_->Contains("[SpriteLazyLoader] An OnSpriteLoaded handler failed for " + icons_.Url("ok-b") +
                               ": cell gone"));
    // Sorted, so the check is about which icons were announced and not about their order.
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, (std::vector<std::string>{icons_.Url("ok-a"), icons_.Url("ok-b")}));
    // An error in a handler is logged but is not a failed download, so no fail_load stage is sent.
    EXPECT_TRUE(stages_.empty());
}

TEST_F(SpriteLazyLoaderDirectorTest, ADroppedSpriteIsFreedOnceNoOneHoldsIt) {
    loader_.LoadSprite(icons_.Url("ok-a"));
    ASSERT_TRUE(RunUntilLoaded(1));
    // A weak pointer does not keep the sprite alive. Once loaded_ is cleared and Dispose has
    // emptied the cache, any further reference held by the loader would make the last check fail.
    std::weak_ptr<platform::Sprite> sprite = loaded_[0].second;
    loaded_.clear();
    loader_.Dispose();
    EXPECT_TRUE(sprite.expired());
}

}  // namespace
