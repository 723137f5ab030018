/*
 * Checks which services hear of a report made to the analytics director, and that the stub version
 * records no statistics. The director test runs a table of reports against one director, taking a
 * snapshot of the services before and after a report and comparing what was added. Three services
 * are read from their simulated SDKs, while the hub's own statistics are read from pending files
 * and the live table of shown bundles. Because the rows share that director, their order is part
 * of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/analytics/AnalyticsDirector.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/analytics/JsonFileProvider.h"
#include "hub/analytics/TextFileProvider.h"
#include "platform/core/File.h"
#include "platform/engine/SystemInfo.h"
#include "platform/sdk/appsflyer/SimulatedAppsFlyer.h"
#include "platform/sdk/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"
#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"
#include "tests/hub/analytics/AnalyticsFakes.h"
#include "tests/hub/analytics/StatisticsBackend.h"
#include "tests/support/ManualTimerFactory.h"

namespace {

using hub::AdInfo;
using hub::AdPlace;
using hub::AdType;
using hub::AnalyticsAction;
using hub::ErrorInfo;
using Calls = std::vector<std::string>;

// Every service of the director over its simulation, with what each was asked.
class AnalyticsDirectorTest : public ::testing::Test {
protected:
    // The device identifier is set before the director is built, so that it is in place for
    // whatever reads it from then on. The AppsFlyer provider comes next because the director takes
    // it as an argument.
    AnalyticsDirectorTest() {
        platform::SystemInfo::SetDeviceUniqueIdentifier("device");
        appsFlyer = std::make_shared<hub::AppsFlyerAnalyticsProvider>(std::make_shared<analyticstest::FakeAds>(),
                                                                      appsFlyerSdk);
        director = std::make_unique<hub::AnalyticsDirector>(timers, std::make_shared<analyticstest::FakeAuth>(),
                                                            appsFlyer, std::make_shared<analyticstest::FakeSession>(),
                                                            gameAnalytics, firebaseApp, firebase);
    }
    // The identifier is process-wide and would otherwise carry over into later tests.
    ~AnalyticsDirectorTest() override { platform::SystemInfo::Reset(); }

    // The first three lists are copies of SDK records that grow at the end. The last is put
    // together anew for each snapshot from three sources, so a new item can land in its middle.
    struct Seen {
        Calls gameAnalytics, firebase, appsFlyer, own;
    };

    // Reads state without changing what is reported. The labels "impression" and "frame-rate
    // sample" are the test's own names for a table entry and a stored sample; core events keep
    // their recorded type.
    Seen Snapshot() {
        Seen seen{gameAnalytics->Calls(), firebase->Calls(), appsFlyerSdk->Calls(), {}};
        // The pending file mirrors the own statistics' pending list.
        for (const auto& record : hub::JsonFileProvider<hub::QuorvaneLogData>("CoreEvents").LoadData())
            seen.own.push_back(record.eventType);
        // One label is added per unit of the table's size, so a repeated showing that leaves the
        // size alone adds nothing to the snapshot.
        seen.own.insert(seen.own.end(), director->GetShowBundleStatistics()->Size(), "impression");
        for (std::size_t i = 0; i < hub::TextFileProvider<>("FpsEvents").LoadData().size(); ++i)
            seen.own.push_back("frame-rate sample");
        return seen;
    }

    // Requires that `after` begins with `before`, as it does for a record that is only appended
    // to. For {A} and {A, B, A} the result is {B, A}; an `after` shorter than `before` would give
    // an invalid range.
    static Calls Since(const Calls& before, const Calls& after) { return {after.begin() + before.size(), after.end()}; }

    // What `after` holds beyond `before`, counted item by item.
    static Calls Added(Calls before, const Calls& after) {
        // `before` is a copy because each match uses up one item, so {show_ad} against {show_ad,
        // show_ad} yields one show_ad. Cutting off a prefix would not do for the own statistics:
        // going from {start_bundle, frame-rate sample} to {start_bundle, playtime_report,
        // frame-rate sample}, it would return the sample, while this returns playtime_report.
        Calls added;
        for (const auto& item : after) {
            const auto found = std::find(before.begin(), before.end(), item);
            if (found != before.end())
                before.erase(found);
            else
                added.push_back(item);
        }
        return added;
    }

    // Declared first, so it is set up before the other members and destroyed after them, the
    // director included.
    analyticstest::StatisticsBackend stats;
    std::shared_ptr<testsupport::ManualTimerFactory> timers = std::make_shared<testsupport::ManualTimerFactory>();
    std::shared_ptr<platform::SimulatedGameAnalytics> gameAnalytics = std::make_shared<platform::SimulatedGameAnalytics>();
    std::shared_ptr<platform::firebase::SimulatedFirebaseApp> firebaseApp =
        std::make_shared<platform::firebase::SimulatedFirebaseApp>();
    std::shared_ptr<platform::firebase::SimulatedFirebaseAnalytics> firebase =
        std::make_shared<platform::firebase::SimulatedFirebaseAnalytics>();
    std::shared_ptr<platform::appsflyer::SimulatedAppsFlyer> appsFlyerSdk =
        std::make_shared<platform::appsflyer::SimulatedAppsFlyer>();
    std::shared_ptr<hub::AppsFlyerAnalyticsProvider> appsFlyer;
    // Declared last, so the director is destroyed first, while its timers and simulated SDKs are
    // still held by the fixture.
    std::unique_ptr<hub::AnalyticsDirector> director;
};

// Rows build on earlier ones. The interstitial opening leaves AfkGlobal as the remembered timer
// name, the banner opening after it does not replace that name, and the following results that are
// not for banners all stop AfkGlobal, since a result does not clear it. Likewise,
// MenuShowBundleOnce adds nothing because the row before it has already shown the bundle.
TEST_F(AnalyticsDirectorTest, EachReportReachesItsServicesInOrder) {
    // Used in several rows to show when revenue is reported: with Show it is, for an interstitial
    // and for a banner, but not with RewardReceived, nor when the place is Unknown. The banner row
    // still expects ad_type=INTERSTITIAL, because that text comes from AdFormat here and not from
    // the AdType argument.
    AdInfo paid;
    paid.NetworkName = "AdMob";
    paid.Currency = "USD";
    paid.Revenue = 0.002;
    paid.AdUnitIdentifier = "unit-7";
    paid.AdFormat = "INTERSTITIAL";
    paid.Placement = "menu";
    // The four lists hold what the call must add to each service. An empty list is a check as
    // well: that service must not be touched.
    struct Row {
        const char* report;
        std::function<void(hub::IAnalyticsDirector&)> call;
        Calls gameAnalytics, firebase, appsFlyer, own;
    };
    // Some of the lambdas capture `paid` by reference, so it has to be declared before the table
    // and outlive it.
    const std::vector<Row> rows{
        {"BeginOpenedGame", [](auto& d) { d.BeginOpenedGame("com.g", -1); },
         {"NewDesignEvent:GameLaunchStarted:com.g"}, {"LogEvent(GameLaunchStarted)"}, {}, {"start_bundle"}},
        {"OpenedGameInitialized", [](auto& d) { d.OpenedGameInitialized("com.g", 2.5f); },
         {"NewDesignEvent:GameStarted:com.g"}, {"LogEvent(GameStarted)"}, {}, {}},
        {"CloseGame", [](auto& d) { d.CloseGame("com.g"); }, {"NewDesignEvent:CloseGame:com.g"},
         {"LogEvent(CloseGame)"}, {}, {}},
        {"HandleAdStartOpening", [](auto& d) { d.HandleAdStartOpening(AnalyticsAction::Clicked, AdType::Interstitial, "AfkGlobal"); },
         {"StartTimer:AfkGlobal"}, {}, {}, {}},
        {"HandleAdStartOpening of a banner", [](auto& d) { d.HandleAdStartOpening(AnalyticsAction::Clicked, AdType::Banner, "com.g"); },
         {}, {}, {}, {}},
        {"ShowAdResult shown", [&](auto& d) { d.ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::AfkGlobal, "com.brindlecove.hub", "1.0.0", paid, ErrorInfo{}); },
         {"StopTimer:AfkGlobal", "NewAdEvent:com.brindlecove.hub", "NewDesignEvent:ShowAd"}, {},
         {"logAdRevenue(AdMob, 1, USD, 0.002, {ad_type=INTERSTITIAL, ad_unit=unit-7, placement=menu})"}, {"show_ad"}},
        {"ShowAdResult failed", [](auto& d) { d.ShowAdResult(AnalyticsAction::FailedShow, AdType::RewardedVideo, AdPlace::SdkGame, "com.g", "2", AdInfo{}, ErrorInfo{"no fill"}); },
         {"StopTimer:AfkGlobal", "NewAdEvent:com.g", "NewDesignEvent:ShowAd"}, {}, {}, {"show_ad"}},
        {"ShowAdResult rewarded", [&](auto& d) { d.ShowAdResult(AnalyticsAction::RewardReceived, AdType::RewardedVideo, AdPlace::SdkGame, "com.g", "2", paid, ErrorInfo{}); },
         {"StopTimer:AfkGlobal", "NewAdEvent:com.g", "NewDesignEvent:ShowAd"}, {}, {}, {"show_ad"}},
        {"ShowAdResult of a banner", [&](auto& d) { d.ShowAdResult(AnalyticsAction::Show, AdType::Banner, AdPlace::Playhop, "com.p", "1", paid, ErrorInfo{}); },
         {"NewAdEvent:com.p", "NewDesignEvent:ShowAd"}, {},
         {"logAdRevenue(AdMob, 1, USD, 0.002, {ad_type=INTERSTITIAL, ad_unit=unit-7, placement=menu})"}, {"show_ad"}},
        {"ShowAdResult without a place", [&](auto& d) { d.ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::Unknown, "com.g", "1", paid, ErrorInfo{}); },
         {}, {}, {}, {}},
        {"TechAnalytics", [](auto& d) { d.TechAnalytics("start_launch_local"); },
         {"NewDesignEvent:tech_analytics:start_launch_local"}, {}, {}, {}},
        {"FpsReport", [](auto& d) { d.FpsReport(R"({"fps":60})", "com.g", "2"); }, {}, {}, {}, {"frame-rate sample"}},
        {"PlaytimeReport", [](auto& d) { d.PlaytimeReport("com.g", "2"); }, {}, {}, {}, {"playtime_report"}},
        {"StartSessionReport", [](auto& d) { d.StartSessionReport(); }, {}, {}, {}, {"start_session"}},
        {"SendInstallEvent", [](auto& d) { d.SendInstallEvent(); }, {"NewDesignEvent:install"}, {}, {}, {}},
        {"OpenClickCrossPromo", [](auto& d) { d.OpenClickCrossPromo("com.other", 1234, "comm_ui"); }, {}, {}, 
         {"attributeAndOpenStore(com.other, com.brindlecove.hub, {af_sub1=comm_ui}, no receiver)"}, {}},
        {"MenuShowBundle", [](auto& d) { d.MenuShowBundle("com.shown"); }, {}, {}, {}, {"impression"}},
        {"MenuShowBundleOnce again", [](auto& d) { d.MenuShowBundleOnce("com.shown"); }, {}, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.report);
        const Seen before = Snapshot();
        row.call(*director);
        // Nothing advances frames or timers between the call and this snapshot, so the expected
        // records must be there as soon as the report returns.
        const Seen after = Snapshot();
        EXPECT_EQ(Since(before.gameAnalytics, after.gameAnalytics), row.gameAnalytics);
        EXPECT_EQ(Since(before.firebase, after.firebase), row.firebase);
        EXPECT_EQ(Since(before.appsFlyer, after.appsFlyer), row.appsFlyer);
        EXPECT_EQ(Added(before.own, after.own), row.own);
    }
    // Two requests must give the same table, unlike the stub, which hands out a new one each time.
    // The snapshots count on this to see impressions made through the director.
    EXPECT_EQ(director->GetShowBundleStatistics(), director->GetShowBundleStatistics()) << "the live table";
}

}  // namespace

namespace {

// Makes six kinds of report that could leave statistics behind, then looks for the two pending
// files and for requests to the backend.
TEST(AnalyticsStubStatisticsTest, TheStubLeavesNoRecordInTheFilesOrOnTheServer) {
    analyticstest::StatisticsBackend stats;
    hub::AnalyticsStub stub;
    stub.StartSessionReport();
    stub.BeginOpenedGame("com.g", -1);
    stub.PlaytimeReport("com.g", "1");
    stub.FpsReport("{}", "com.g", "1");
    stub.MenuShowBundle("com.g");
    stub.ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::Menu, "com.g", "1", AdInfo{}, ErrorInfo{});
    // The frames give delayed writes or requests a chance to happen. Without them the checks for
    // absence could pass simply because they ran too early.
    stats.Frames().Step(10);
    EXPECT_FALSE(platform::File::Exists(stats.CoreEventsFile()));
    EXPECT_FALSE(platform::File::Exists(stats.DataFolder() / "FpsEvents.txt"));
    EXPECT_TRUE(stats.Backend().Requests().empty());
}

}  // namespace
