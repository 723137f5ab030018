/*
 * Drives EventCore through its whole cycle: a tracked record enters a list and a file, a timer
 * tick sends the list as one batch, and the answer removes what was sent. The timer is ticked by
 * hand and the answer is handled only while the tests run frames, so they can place an action
 * between the sending and the handling. StatisticsBackend plays the server and can be told to
 * fail, to answer otherwise or to stay silent. What remains in the CoreEvents file is what a later
 * core loads and sends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/devbackend/BackendFault.h"
#include "hub/analytics/EventCore.h"
#include "hub/analytics/JsonFileProvider.h"
#include "hub/analytics/QuorvaneLogData.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "tests/hub/analytics/StatisticsBackend.h"
#include "tests/support/ManualTimerFactory.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using testsupport::ManualTimerFactory;
using analyticstest::StatisticsBackend;
using hub::EventCore;
using hub::QuorvaneLogData;
using Ids = std::vector<std::string>;

// The cores of one test share the timer factory, the backend and the CoreEvents file, which is how
// a second core can stand for the next run of the app.
class EventCoreTest : public ::testing::Test {
protected:
    // Initialize is part of the helper because it starts the timer and loads the records left in
    // the file. The short timeout some tests pass is for requests that get no answer.
    std::unique_ptr<EventCore<QuorvaneLogData>> NewCore(double clientTimeoutSeconds = 10.0) {
        auto core = std::make_unique<EventCore<QuorvaneLogData>>(
            timers, stats.Client(clientTimeoutSeconds),
            std::make_shared<hub::JsonFileProvider<QuorvaneLogData>>("CoreEvents"), 20);
        core->Initialize();
        return core;
    }

    // Reads through a provider of its own, so the result is what lies on disk and not what the
    // core holds in memory.
    Ids FileIds() {
        hub::JsonFileProvider<QuorvaneLogData> file("CoreEvents");
        return StatisticsBackend::IdsOf(file.LoadData());
    }

    // Last is the newest timer, so after a second NewCore this ticks the second core. It returns
    // false once that timer is disposed.
    bool Tick() { return timers->Last()->Tick(); }

    StatisticsBackend stats;
    std::shared_ptr<ManualTimerFactory> timers = std::make_shared<ManualTimerFactory>();
    testsupport::ScopedLogCapture log;
};

TEST_F(EventCoreTest, TheTimerRepeatsEveryIntervalFromInitializeAndAnEmptyTickSendsNothing) {
    auto core = NewCore();
    EXPECT_EQ(timers->Last()->intervalSeconds, 20);
    EXPECT_TRUE(timers->Last()->Running());
    ASSERT_TRUE(Tick());
    stats.Frames().Step(30);
    EXPECT_TRUE(stats.Backend().Requests().empty());
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(EventCoreTest, AnAcceptedBatchIsForgottenFromListAndFile) {
    struct Case {
        const char* name;
        std::optional<int> status;  // a fault's answer in place of the server's 200
    };
    for (const Case& c : {Case{"200", std::nullopt}, Case{"202", 202}}) {
        SCOPED_TRACE(c.name);
        stats.Backend().ClearFaults();
        // The fault answers in place of the server, which then records no batch. That is why only
        // the ids of the 200 case are found among the received ones at the end.
        if (c.status) stats.Backend().AddFault(hub::BackendFault::Parse(std::string("/api/v1/collectbatch=") + c.name));
        auto core = NewCore();
        core->TrackEvent(StatisticsBackend::Record(std::string("a-") + c.name));
        core->TrackEvent(StatisticsBackend::Record(std::string("b-") + c.name));
        // The file is already complete before any tick, so a crash between tracking and sending
        // loses no record.
        EXPECT_EQ(FileIds(), (Ids{std::string("a-") + c.name, std::string("b-") + c.name}));
        ASSERT_TRUE(Tick());
        ASSERT_TRUE(stats.RunUntil([&] { return core->Pending().empty(); }));
        EXPECT_FALSE(platform::File::Exists(stats.CoreEventsFile())) << "nothing left: no file";
        core->Dispose();
    }
    EXPECT_EQ(stats.ReceivedIds(), (std::vector<Ids>{{"a-200", "b-200"}})) << "the 202 came from the fault";
    EXPECT_EQ(log->CountContaining("Send events error"), 0u);
}

TEST_F(EventCoreTest, AFailedOrUnansweredBatchStaysAndGoesOutAgainWithWhatCameSince) {
    struct Case {
        const char* fault;
        const char* logged;
    };
    // A 500 is logged by its status name. A silent backend gives no status at all, so the client's
    // timeout ends the wait and the code is logged as 0.
    for (const Case& c : {Case{"/api/v1/collectbatch=500", "SenErrorCode=InternalServerError"},
                          Case{"/api/v1/collectbatch=silent", "SenErrorCode=0"}}) {
        SCOPED_TRACE(c.fault);
        stats.Backend().ClearFaults();
        platform::File::Delete(stats.CoreEventsFile());
        // One second instead of the default ten keeps the silent case short.
        auto core = NewCore(1.0);
        const std::string a = std::string("a:") + c.fault;
        const std::string b = std::string("b:") + c.fault;
        stats.Backend().AddFault(hub::BackendFault::Parse(c.fault));
        core->TrackEvent(StatisticsBackend::Record(a));
        ASSERT_TRUE(Tick());
        // The log is not cleared between the cases, but the two expected texts differ, so the
        // first case's line cannot end the second case's wait.
        ASSERT_TRUE(stats.RunUntil([&] { return log->Contains(c.logged); }));
        EXPECT_TRUE(log->Contains(std::string("Send events error; ActiveEvents=1; ") + c.logged));
        EXPECT_EQ(StatisticsBackend::IdsOf(core->Pending()), (Ids{a}));
        EXPECT_EQ(FileIds(), (Ids{a}));

        stats.Backend().ClearFaults();
        core->TrackEvent(StatisticsBackend::Record(b));
        ASSERT_TRUE(Tick());
        ASSERT_TRUE(stats.RunUntil([&] { return core->Pending().empty(); }));
        // The received list spans both cases, hence only its last batch is compared. The old
        // record goes first and the new one after it, in a single batch.
        EXPECT_EQ(stats.ReceivedIds().back(), (Ids{a, b}));
        core->Dispose();
    }
}

TEST_F(EventCoreTest, ARecordTrackedDuringASendStaysInListAndFileAfterTheAnswer) {
    auto core = NewCore();
    core->TrackEvent(StatisticsBackend::Record("sent"));
    ASSERT_TRUE(Tick());
    // The answer is handled on the main thread, which runs no frame until the record is in.
    ASSERT_TRUE(stats.Backend().WaitForRequest("/api/v1/collectbatch", std::chrono::seconds(10)));
    core->TrackEvent(StatisticsBackend::Record("during"));
    // The list holds two records until the answer is handled, so a size of 1 can only come from
    // the removal. Emptying the whole list on success would lose the record \"during\".
    ASSERT_TRUE(stats.RunUntil([&] { return core->Pending().size() == 1; }));
    EXPECT_EQ(StatisticsBackend::IdsOf(core->Pending()), (Ids{"during"}));
    EXPECT_EQ(FileIds(), (Ids{"during"}));
    EXPECT_EQ(stats.ReceivedIds(), (std::vector<Ids>{{"sent"}}));
}

TEST_F(EventCoreTest, WhatARunLeftPendingGoesOutWithTheFirstTickOfTheNext) {
    {
        auto core = NewCore();
        // These records are neither ticked nor disposed of. They survive the end of the core
        // because TrackEvent has already written them to the file.
        core->TrackEvent(StatisticsBackend::Record("left-1"));
        core->TrackEvent(StatisticsBackend::Record("left-2"));
    }
    auto next = NewCore();
    EXPECT_EQ(StatisticsBackend::IdsOf(next->Pending()), (Ids{"left-1", "left-2"}));
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(stats.RunUntil([&] { return next->Pending().empty(); }));
    EXPECT_EQ(stats.ReceivedIds(), (std::vector<Ids>{{"left-1", "left-2"}}));
}

TEST_F(EventCoreTest, DisposeMidSendIgnoresTheAnswerAndKeepsTheItemsForTheNextRun) {
    // Silence keeps the request open, so that Dispose surely meets a send in flight.
    stats.Backend().AddFault(hub::BackendFault::Parse("/api/v1/collectbatch=silent"));
    auto core = NewCore();
    core->TrackEvent(StatisticsBackend::Record("in-flight"));
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(stats.Backend().WaitForRequest("/api/v1/collectbatch", std::chrono::seconds(10)));
    core->Dispose();
    EXPECT_TRUE(timers->Last()->Disposed());
    core.reset();  // the send in flight keeps what it needs
    ASSERT_TRUE(stats.RunUntil([&] { return log->Contains("[QuorvaneServerHTTP] Intercepted the cancellation"); }));
    // A few more frames give a wrongly handled answer the chance to show up in the log before its
    // absence is checked.
    stats.Frames().Step(5);
    EXPECT_EQ(log->CountContaining("Send events error"), 0u) << "the cancelled answer is not handled";
    EXPECT_FALSE(timers->Last()->Tick()) << "no tick after Dispose";
    EXPECT_EQ(FileIds(), (Ids{"in-flight"}));

    stats.Backend().ClearFaults();
    auto next = NewCore();
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(stats.RunUntil([&] { return next->Pending().empty(); }));
    // The silent request was not recorded by the server, so the record counts as received once,
    // from the second core.
    EXPECT_EQ(stats.ReceivedIds(), (std::vector<Ids>{{"in-flight"}}));
}

TEST_F(EventCoreTest, TrackingAfterDisposeKeepsTheRecordForTheNextRunWithoutRestartingTheTimer) {
    auto core = NewCore();
    core->Dispose();
    // A disposed core still accepts records. They go to the file, and only a later core sends
    // them.
    core->TrackEvent(StatisticsBackend::Record("late"));
    EXPECT_FALSE(timers->Last()->Running());
    EXPECT_EQ(FileIds(), (Ids{"late"}));
}

TEST_F(EventCoreTest, OverlappingSendsResendTheSameIdsAndEachAnswerRemovesItsItemsOnce) {
    auto core = NewCore();
    core->TrackEvent(StatisticsBackend::Record("twice"));
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(Tick());  // before the first answer is handled
    // Both conditions are needed: the first answer alone empties the list, perhaps before the
    // second copy has been recorded.
    ASSERT_TRUE(stats.RunUntil([&] { return stats.ReceivedIds().size() == 2 && core->Pending().empty(); }));
    EXPECT_EQ(stats.ReceivedIds(), (std::vector<Ids>{{"twice"}, {"twice"}}));
    EXPECT_EQ(stats.Backend().Statistics().Duplicates(), 1u) << "the server tells the copies by event id";
    // Lets the second answer be handled too, whose items are already gone from the list. Its
    // removal must find nothing and do no harm.
    stats.Frames().Step(5);
    EXPECT_TRUE(core->Pending().empty());
}

TEST_F(EventCoreTest, AFailingPreProceedHandlerIsLoggedAndThatTickSendsNothing) {
    auto core = NewCore();
    core->TrackEvent(StatisticsBackend::Record("waits"));
    bool fail = true;
    // The handler runs within the tick, ahead of the send. It captures the flag by reference, so
    // clearing the flag later lets the same handler pass.
    core->OnPreProceed().Add([&] {
        if (fail) throw platform::InvalidOperationException("hook broke");
    });
    // The tick still reports true: the exception is logged inside and does not reach the timer,
    // which goes on working.
    ASSERT_TRUE(Tick());
    stats.Frames().Step(10);
    EXPECT_TRUE(stats.Backend().Requests().empty());
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, platform::LogType::Exception);
    EXPECT_NE(entries[0].text.find("hook broke"), std::string::npos);

    fail = false;
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(stats.RunUntil([&] { return core->Pending().empty(); }));
}

TEST_F(EventCoreTest, TheWireRecordHasTheEighteenKeysInOrderWithTheirTypes) {
    auto core = NewCore();
    auto record = StatisticsBackend::Record("wire");
    // The JSON parser marks a non-negative integer as unsigned and a negative one as a signed
    // integer. A positive amount therefore gives number_unsigned, while int_vol with its -1 gives
    // number_integer.
    record.amount = 1500;
    core->TrackEvent(record);
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(stats.RunUntil([&] { return core->Pending().empty(); }));
    const auto batches = stats.Backend().Statistics().Batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 1u);
    const auto& wire = batches[0][0];
    using Kind = nlohmann::ordered_json::value_t;
    // Comparing the pairs as a list checks names, order and types at once. Values that are not
    // set, as user_id and net_type here, must be sent as null and not left out.
    const std::vector<std::pair<std::string, Kind>> expected{
        {"unix_ts", Kind::number_unsigned}, {"event_id", Kind::string}, {"event", Kind::string},
        {"pl", Kind::number_unsigned},      {"app", Kind::string},      {"platform", Kind::string},
        {"device_id", Kind::string},        {"bundle", Kind::string},   {"user_id", Kind::null},
        {"session_id", Kind::string},       {"type", Kind::string},     {"amount", Kind::number_unsigned},
        {"int_vol", Kind::number_integer},  {"net_type", Kind::null},   {"build_ver", Kind::string},
        {"game_ver", Kind::string},         {"params", Kind::string},   {"sys_params", Kind::string},
    };
    std::vector<std::pair<std::string, Kind>> actual;
    for (const auto& [key, value] : wire.items()) actual.emplace_back(key, value.type());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(wire["unix_ts"], 1767000000);
    EXPECT_EQ(wire["pl"], 1);
    EXPECT_EQ(wire["amount"], 1500);
    EXPECT_EQ(wire["int_vol"], -1);
}

TEST_F(EventCoreTest, AnUnreadableLineOfThePendingFileIsSkippedWithAWarning) {
    {
        // The file has to be written and closed before NewCore, which loads it. Of the four lines
        // one has text where a number belongs and one is cut off: two records and two warnings
        // result. Keys absent from a good line are accepted.
        std::ofstream file(stats.CoreEventsFile());
        file << R"({"showTime":1,"eventId":"good-1","amount":-1})" << "\n"
             << R"({"showTime":"not a number","eventId":"bad"})" << "\n"
             << "{torn" << "\n"
             << R"({"showTime":2,"eventId":"good-2"})" << "\n";
    }
    auto core = NewCore();
    EXPECT_EQ(StatisticsBackend::IdsOf(core->Pending()), (Ids{"good-1", "good-2"}));
    EXPECT_EQ(log->CountContaining("Unreadable line of CoreEvents.txt skipped"), 2u);
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(stats.RunUntil([&] { return core->Pending().empty(); }));
    EXPECT_EQ(stats.ReceivedIds(), (std::vector<Ids>{{"good-1", "good-2"}}));
}

}  // namespace
