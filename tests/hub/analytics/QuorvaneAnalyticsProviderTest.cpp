/*
 * Checks what QuorvaneAnalyticsProvider writes for each kind of event and when it writes it.
 * Session starts, game starts, ads and playtime become pending records at once, while frame rate
 * samples and menu impressions are collected and become records at the timer tick. The same tick
 * then sends the pending records to the backend. Clock, user, session and timer are fakes held by
 * the fixture, so a test can change them between two calls and see which moment a record reflects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hub/analytics/DeviceLowMemReporter.h"
#include "hub/analytics/QuorvaneAnalyticsProvider.h"
#include "hub/analytics/TextFileProvider.h"
#include "platform/core/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "tests/hub/analytics/AnalyticsFakes.h"
#include "tests/hub/analytics/StatisticsBackend.h"
#include "tests/support/ManualTimerFactory.h"

namespace {

using analyticstest::StatisticsBackend;
using hub::AdInfo;
using hub::AdPlace;
using hub::AdType;
using hub::QuorvaneAnalyticsProvider;
using hub::QuorvaneLogData;
using namespace std::chrono_literals;

class QuorvaneAnalyticsProviderTest : public ::testing::Test {
protected:
    QuorvaneAnalyticsProviderTest() {
        // A fixed device id and user let the shared columns be compared with literal values. The
        // destructor takes the id back, as SystemInfo is process-wide.
        platform::SystemInfo::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
        auth->user.id = "player-1";
    }
    ~QuorvaneAnalyticsProviderTest() override { platform::SystemInfo::Reset(); }

    std::unique_ptr<QuorvaneAnalyticsProvider> NewProvider() {
        // The clock is a lambda that reads the fixture's member at each call, so changing now
        // moves the time of a provider already made.
        return std::make_unique<QuorvaneAnalyticsProvider>(timers, auth, session, [this] { return now; });
    }

    // The batch hook, on the timer thread, and the send it starts, answered.
    void Batch(QuorvaneAnalyticsProvider& provider) {
        ASSERT_TRUE(timers->Last()->Tick());
        // The tick only starts the send. The list empties once the answer is handled, and that
        // takes frames, which RunUntil runs.
        ASSERT_TRUE(stats.RunUntil([&] { return provider.Pending().empty(); }));
    }

    StatisticsBackend stats;
    std::shared_ptr<testsupport::ManualTimerFactory> timers = std::make_shared<testsupport::ManualTimerFactory>();
    std::shared_ptr<analyticstest::FakeAuth> auth = std::make_shared<analyticstest::FakeAuth>();
    std::shared_ptr<analyticstest::FakeSession> session = std::make_shared<analyticstest::FakeSession>();
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1767000000s);
};

TEST_F(QuorvaneAnalyticsProviderTest, EachKindFillsItsColumnsAndTheSharedOnes) {
    auto provider = NewProvider();
    EXPECT_EQ(timers->Last()->intervalSeconds, 20);
    provider->LogStartSession();
    provider->LogOpenGame("com.mossfern.tidepool");
    AdInfo ad;
    ad.NetworkName = "AdMob";
    ad.Revenue = 0.0015;
    provider->LogAD(AdType::Interstitial, AdPlace::Menu, ad, "com.mossfern.tidepool", "2.1");
    // An empty AdInfo stands for an ad that failed: its amount is 0 and its network is absent, not
    // \"undefined\".
    provider->LogAD(AdType::RewardedVideo, AdPlace::SdkGame, AdInfo{}, "com.mossfern.tidepool", "2.1");
    provider->LogPlaytimeReport("com.mossfern.tidepool", "2.1");

    const auto pending = provider->Pending();
    ASSERT_EQ(pending.size(), 5u);
    struct Row {
        const char* event;
        const char* bundle;
        const char* type;
        int amount;
        std::optional<std::string> net;
        const char* gameVersion;
        const char* params;
    };
    // The rows follow the order of the calls above. An amount of -1 marks events without one,
    // whereas the first playtime report has a real 0. LogOpenGame takes no version, so its record
    // carries the hub's own 1.0.0.
    const Row rows[] = {
        {"start_session", "com.brindlecove.hub", "undefined", -1, "undefined", "1.0.0", ""},
        {"start_bundle", "com.mossfern.tidepool", "undefined", -1, "undefined", "1.0.0", ""},
        {"show_ad", "com.mossfern.tidepool", "interstitial", 1500, "AdMob", "2.1", R"({"ad_place":"MENU"})"},
        {"show_ad", "com.mossfern.tidepool", "rewardedvideo", 0, std::nullopt, "2.1", R"({"ad_place":"SDK_GAME"})"},
        {"playtime_report", "com.mossfern.tidepool", "undefined", 0, "undefined", "2.1", ""},
    };
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    for (std::size_t i = 0; i < pending.size(); ++i) {
        SCOPED_TRACE(rows[i].event);
        const QuorvaneLogData& record = pending[i];
        EXPECT_EQ(record.eventType, rows[i].event);
        EXPECT_EQ(record.bundle, rows[i].bundle);
        EXPECT_EQ(record.adType, rows[i].type);
        EXPECT_EQ(record.amount, rows[i].amount);
        EXPECT_EQ(record.netType, rows[i].net);
        EXPECT_EQ(record.gameVersion, rows[i].gameVersion);
        EXPECT_EQ(record.parameters, rows[i].params);
        // Only the session start, at index 0, carries the device description. The other records
        // leave the column empty.
        EXPECT_EQ(record.systemParameters.empty(), i != 0);
        EXPECT_EQ(record.showTime, 1767000000);
        // regex_match must cover the whole text, so extra characters around the id would fail as
        // well.
        EXPECT_TRUE(std::regex_match(record.eventId, guid)) << record.eventId;
        EXPECT_EQ(record.quorvanePlatform, hub::QuorvanePlatformType::Android);
        EXPECT_EQ(record.app, "com.brindlecove.hub");
        EXPECT_EQ(record.platform, "LinuxPlayer");
        EXPECT_EQ(record.deviceId, "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(record.userId, "player-1");
        EXPECT_EQ(record.sessionId, session->id);
        EXPECT_EQ(record.intValue, -1);
        EXPECT_EQ(record.hubVersion, "1.0.0");
    }
    EXPECT_NE(pending[0].eventId, pending[1].eventId);
    EXPECT_TRUE(nlohmann::json::parse(pending[0].systemParameters).contains("LowMemCount"));

    Batch(*provider);
    const auto batches = stats.Backend().Statistics().Batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 5u);
    EXPECT_TRUE(batches[0][3]["net_type"].is_null()) << "a failed ad has no network name";
    EXPECT_EQ(batches[0][2]["type"], "interstitial");
}

TEST_F(QuorvaneAnalyticsProviderTest, RevenueBecomesMillionthsToTheNearestOne) {
    struct Case {
        double revenue;
        std::int32_t amount;
    };
    // Revenue times a million, rounded: 0.0015 gives 1500, 6e-7 is 0.6 and gives 1, 1e-7 is 0.1
    // and gives 0. A revenue of 1e6 would be 1e12, far beyond 32 bits, and is held at the limit.
    // NaN becomes 0, since converting it to an integer is undefined in C++.
    for (const Case& c : {Case{0.0015, 1500}, Case{0.001234, 1234}, Case{0.0, 0}, Case{0.000029, 29},
                          Case{0.57, 570000}, Case{1e-7, 0}, Case{6e-7, 1}, Case{1e6, std::numeric_limits<std::int32_t>::max()},
                          Case{-1e6, std::numeric_limits<std::int32_t>::min()}, Case{std::nan(""), 0}}) {
        AdInfo ad;
        ad.Revenue = c.revenue;
        EXPECT_EQ(QuorvaneAnalyticsProvider::ConvertRevenueToServerLogData(ad), c.amount) << c.revenue;
    }
    EXPECT_EQ(QuorvaneAnalyticsProvider::ConvertRevenueToServerLogData(AdInfo{}), 0);
}

TEST_F(QuorvaneAnalyticsProviderTest, PlaytimeIsTheSecondsPartOfTheTimeSinceAnyGamesLastReport) {
    auto provider = NewProvider();
    struct Step {
        std::chrono::seconds after;
        const char* bundle;
        int amount;
    };
    // The first report has no earlier one and gives 0 in spite of the 100 s. Then 75 s gives 75 -
    // 60 = 15 and 300 s, five full minutes, gives 0. Game b gets 42 although it never reported
    // before, as the time runs from the last report of a.
    for (const Step& step : {Step{100s, "a", 0}, Step{15s, "a", 15}, Step{75s, "a", 15}, Step{300s, "a", 0},
                             Step{42s, "b", 42}}) {
        now += step.after;
        provider->LogPlaytimeReport(step.bundle, "1");
        EXPECT_EQ(provider->Pending().back().amount, step.amount) << step.after.count() << " s";
    }
}

TEST_F(QuorvaneAnalyticsProviderTest, FrameRateSamplesOfOneGameBecomeOneRecordAtTheBatch) {
    {
        // Written before the provider exists, to look like samples left by an earlier run. Unlike
        // pending records, they are not taken over.
        hub::TextFileProvider<> earlier("FpsEvents");
        hub::Events<std::string> lines;
        lines.Add(std::string("{\"old\":true}"));
        earlier.SaveDataOverwrite(lines.events);
    }
    auto provider = NewProvider();
    hub::TextFileProvider<> samples("FpsEvents");
    EXPECT_TRUE(samples.LoadData().empty()) << "samples of an earlier run are dropped";

    // Moves the clock to 1767000005 for the first sample and to 1767000010 for the second. The
    // record must carry the earlier of the two.
    now += 5s;
    provider->LogFPS(R"({"fps":58})", "com.game.one", "1.0");
    now += 5s;
    provider->LogFPS(R"({"fps":61})", "com.game.one", "1.0");
    EXPECT_TRUE(provider->Pending().empty()) << "the record stays open until the batch";
    EXPECT_EQ(samples.LoadData(), (std::vector<std::string>{R"({"fps":58})", R"({"fps":61})"}));

    Batch(*provider);
    // The samples have moved into the record's params as one JSON array, so the file goes.
    // Otherwise they would be counted again in the next record.
    EXPECT_FALSE(samples.FileExists());
    const auto batch = stats.Backend().Statistics().Batches().at(0);
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0]["event"], "fps_report");
    EXPECT_EQ(batch[0]["params"], R"([{"fps":58},{"fps":61}])");
    EXPECT_EQ(batch[0]["bundle"], "com.game.one");
    EXPECT_EQ(batch[0]["unix_ts"], 1767000005) << "the time of its first sample";
}

TEST_F(QuorvaneAnalyticsProviderTest, AnotherGamesSampleFinishesTheOpenRecordOnlyWhenBundleAndVersionDiffer) {
    auto provider = NewProvider();
    provider->LogFPS("{\"n\":1}", "com.game.one", "1.0");
    // A sample joins the open record unless bundle and version both differ. This one changes only
    // the bundle, so it ends up under com.game.one.
    provider->LogFPS("{\"n\":2}", "com.game.two", "1.0");  // same version: joins
    EXPECT_TRUE(provider->Pending().empty());
    // Here both differ: the open record becomes pending with samples 1 and 2, and a new one opens
    // with sample 3. The batch then finishes that one as well, which makes two records.
    provider->LogFPS("{\"n\":3}", "com.game.three", "3.0");
    const auto pending = provider->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].bundle, "com.game.one");
    EXPECT_EQ(pending[0].parameters, R"([{"n":1},{"n":2}])");
    Batch(*provider);
    const auto batches = stats.Backend().Statistics().Batches();
    ASSERT_EQ(batches.at(0).size(), 2u);
    EXPECT_EQ(batches[0][1]["bundle"], "com.game.three");
    EXPECT_EQ(batches[0][1]["params"], R"([{"n":3}])");
}

TEST_F(QuorvaneAnalyticsProviderTest, ImpressionsBecomeOneRecordPerBatchAndTheLiveTableEmpties) {
    auto provider = NewProvider();
    // Keeps the pointer to the live table, to show later that the batch empties this same table
    // and does not replace it.
    const auto table = provider->GetShowBundleStatistics();
    provider->LogMenuShowBundle("com.b");
    provider->LogMenuShowBundle("com.a");
    provider->LogMenuShowBundle("com.b");
    EXPECT_FALSE(provider->LogMenuShowBundleOnce("com.a")) << "counted in this period already";
    EXPECT_TRUE(provider->LogMenuShowBundleOnce("com.c"));
    EXPECT_EQ(table->CountOf("com.b"), 2);
    Batch(*provider);
    const auto batch = stats.Backend().Statistics().Batches().at(0);
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0]["event"], "show_bundle");
    EXPECT_EQ(batch[0]["bundle"], "com.brindlecove.hub");
    // Parsed before comparing, so the order of the bundles in the text does not matter. The
    // refused second call for com.a has left its count at 1.
    EXPECT_EQ(nlohmann::json::parse(batch[0]["params"].get<std::string>()),
              nlohmann::json({{"com.a", 1}, {"com.b", 2}, {"com.c", 1}}));
    EXPECT_EQ(provider->GetShowBundleStatistics(), table);
    EXPECT_TRUE(table->Empty());
    EXPECT_TRUE(provider->LogMenuShowBundleOnce("com.a")) << "a new period";

    // This tick sends the single impression of com.a from the new period as the second batch. The
    // tick after it finds an empty table, so the total stays at two.
    ASSERT_TRUE(timers->Last()->Tick());
    stats.Frames().Step(3);
    ASSERT_TRUE(stats.RunUntil([&] { return provider->Pending().empty(); }));
    ASSERT_TRUE(timers->Last()->Tick());
    stats.Frames().Step(3);
    EXPECT_EQ(stats.Backend().Statistics().Batches().size(), 2u) << "an empty table makes no record";
}

TEST_F(QuorvaneAnalyticsProviderTest, RecordsCarryTheUserOfTheMomentEvenWhenMadeOnTheTimerThread) {
    auto provider = NewProvider();
    provider->LogOpenGame("g");
    auth->SignIn("player-2");
    provider->LogMenuShowBundle("b");
    auth->SignIn(std::nullopt);
    provider->LogOpenGame("g");
    // Ticks directly instead of using Batch: no frame runs, so the answer is not handled and the
    // records can still be read from the list.
    ASSERT_TRUE(timers->Last()->Tick());
    const auto pending = provider->Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].userId, "player-1");
    EXPECT_EQ(pending[1].userId, std::nullopt);
    EXPECT_EQ(pending[2].eventType, "show_bundle");
    // The impression was counted while player-2 was signed in, but its record is made at the tick,
    // when no user is. So it carries none.
    EXPECT_EQ(pending[2].userId, std::nullopt);
}

TEST_F(QuorvaneAnalyticsProviderTest, AfterDisposeNoBatchRunsAndNewRecordsWaitForTheNextRun) {
    auto provider = NewProvider();
    // An impression that no tick has turned into a record is not kept. The next provider finds
    // only the game start, which was written to the file directly.
    provider->LogMenuShowBundle("b");
    provider->Dispose();
    EXPECT_FALSE(timers->Last()->Tick());
    provider->LogOpenGame("late");
    // The first provider is gone before the next one loads the same file, as between two runs of
    // the app.
    provider.reset();
    auto next = NewProvider();
    const auto pending = next->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].bundle, "late");
}

}  // namespace
