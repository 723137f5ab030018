/*
 * Drives server selection from a list of candidate addresses to the chosen server, against ping
 * backends whose faults are set per host. Some tests call QuorvaneHubServerSelector directly,
 * which pings in the order given, while others go through ServerSelectionDirector, which takes its
 * candidates from HubSettings and varies the order. Both hand back tasks that move on as the frame
 * driver runs, so a test starts a task, runs frames until it completes, and then reads the result,
 * the ping counts and the captured log. The settings outlive a test, so the fixture sets the time
 * limit before it and resets them after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hub/core/HubSettings.h"
#include "hub/server/QuorvaneHubServerSelector.h"
#include "hub/server/ServerLoaderDirector.h"
#include "hub/server/ServerSelectionDirector.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/net/NetworkPump.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/server/PingBackends.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"

using hub::HubSettings;
using hub::QuorvaneHubServerSelector;
using hub::ServerLoaderDirector;
using hub::ServerSelectionDirector;
using platform::CancellationTokenSource;
using platform::Task;

namespace {

// Short enough to be crossed on the driver's clock in the one test that measures the limit, where
// 0.8 of it, 0.4 seconds, must still leave the ping pending.
constexpr double kTimeLimit = 0.5;
constexpr double kLoadedMachineLimit = 30.0;
// This and the next text are looked for inside log lines, so whatever a line holds around them
// does not matter.
constexpr const char* kBomLine = "error BOM symbol detected! Json corrected.";
constexpr const char* kJsonFailure = "JSON Deserialize Failed!";

// Answers every text download with "pong" after cancelling `source`, as when the
// caller cancels just as a ping's answer arrives.
class CancellingLoader final : public hub::IServerLoaderDirector {
public:
    // The test keeps its own copy of the source and hands out the token from that one, so this
    // relies on copies sharing one cancellation state.
    explicit CancellingLoader(CancellationTokenSource source) : source_(std::move(source)) {}

    Task<std::string> LoadStringAsync(std::string url, platform::CancellationToken, hub::ProgressSink) override {
        urls.push_back(url);
        // Cancels before the answer is handed back. The answer itself is a good pong, so a
        // selection that still ends without a server can only owe that to the cancelled token.
        source_.Cancel();
        return Text(R"({"message":"pong"})");
    }
    Task<hub::TextResponse> LoadTextAsync(std::string, platform::CancellationToken, hub::ProgressSink) override {
        return {};
    }
    Task<std::shared_ptr<const platform::DecodedImage>> DownloadTextureAsync(std::string, platform::CancellationToken,
                                                                             hub::ProgressSink) override {
        return {};
    }
    Task<std::string> DownloadFileAsync(std::string, platform::CancellationToken, hub::ProgressSink) override {
        return {};
    }

    std::vector<std::string> urls;

private:
    // A coroutine of its own, so that LoadStringAsync stays a plain function and cancels as soon
    // as it is called. The text is taken by value because the coroutine's frame must own it.
    static Task<std::string> Text(std::string text) { co_return text; }

    CancellationTokenSource source_;
};

class ServerSelectionTest : public ::testing::Test {
protected:
    // Only the silent candidate's case checks the limit: elsewhere a backend's thread gets
    // room for a loaded machine, and a silent ping is let time out once its backend has it.
    void SetUp() override { UseTimeLimit(kLoadedMachineLimit); }

    // Without the reset, the candidates and the time limit of one test would still be in force for
    // the next one in the same process.
    void TearDown() override { HubSettings::ResetCurrent(); }

    // For the downloads started from now on.
    static void UseTimeLimit(double seconds) {
        // Changes a copy of the current settings and puts it back whole, so candidates set earlier
        // survive a new limit. UseCandidates does the same the other way round, which lets a test
        // call the two in either order.
        auto settings = HubSettings::Current();
        settings.SetDownloadTimeoutSeconds(seconds);
        HubSettings::SetCurrent(settings);
    }

    static void UseCandidates(std::vector<std::string> candidates) {
        auto settings = HubSettings::Current();
        settings.SetBackendCandidates(std::move(candidates));
        HubSettings::SetCurrent(settings);
    }

    template <typename T>
    bool Finish(const Task<T>& task) {
        // A false result means the task is still pending, so callers check it before they read the
        // task's result.
        return testsupport::RunFramesUntil(driver_, [&] { return task.IsCompleted(); });
    }

    // Finish, where a ping the backend of `silentHost` has had costs the limit at once
    // instead of the real time of its frames, at whichever turn it comes.
    template <typename T>
    bool FinishPastSilentPing(const Task<T>& task, const std::string& silentHost) {
        // Waits for either event because the director's order is random: an answering candidate
        // may complete the task before the silent one is ever pinged. Waiting for the silent ping
        // alone would then never succeed.
        if (!testsupport::RunFramesUntil(driver_,
                                         [&] { return task.IsCompleted() || backends_.Pings(silentHost) > 0; }))
            return false;
        // Jumps the clock by the same limit that SetUp put in force, so the pending silent ping
        // times out in one move. Candidates after it are pinged in the Finish below, with a fresh
        // limit each.
        if (!task.IsCompleted()) driver_.Advance(kLoadedMachineLimit);
        return Finish(task);
    }

    std::string SelectWorkingUrl(std::vector<std::string> candidates) {
        // The selector is a local that stays in scope until Finish returns, so it outlives the
        // task it started.
        const QuorvaneHubServerSelector selector(std::move(candidates), loader_);
        auto task = selector.SelectWorkingUrlAsync({});
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }

    bool Select(ServerSelectionDirector& director) {
        auto task = director.SelectServer({});
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }

    // Members are destroyed in reverse order, so the loader goes first and the backends last,
    // after the driver that runs the frames.
    servertest::PingBackends backends_;
    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<ServerLoaderDirector> loader_ = std::make_shared<ServerLoaderDirector>();
};

}  // namespace

TEST_F(ServerSelectionTest, EachKindOfPingAnswer) {
    // One ping answer per row, each given to a selector of its own as its single candidate, so
    // neither the order nor another candidate can hide the outcome.
    struct Row {
        std::string host;
        std::optional<std::string> fault;  // "closed" for a port nothing listens on
        bool answers;
        std::string line;  // a line the ping writes, empty for none expected
    };
    // An answer counts only when its message is exactly "pong": capitals, a missing message, a
    // null body and an empty body are turned down without an expected log line. The expected line
    // for html.test stops after "message=", because the parser's own wording follows there.
    const std::vector<Row> rows = {
        {"pong.test", std::nullopt, true, ""},
        {"capitals.test", R"(body:{"message":"PONG"})", false, ""},
        {"bom.test", "bom", true, kBomLine},
        {"html.test", "body:<html><body>down for maintenance</body></html>", false,
         "error JSON Deserialize Failed! url=http://html.test/ping; json=<html><body>down for maintenance</body></html>"
         " message="},
        {"nomessage.test", R"(body:{"status":"pong"})", false, ""},
        {"null.test", "body:null", false, ""},
        {"empty.test", "body:", false, ""},
        {"status.test", "503", false, "EngineRequest Error: result=ProtocolError"},
        {"silent.test", "silent", false, ""},
        {"closed.test", "closed", false, "EngineRequest Error: result=ConnectionError"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.host);
        // Each row counts its own lines, so what earlier rows logged has to go first.
        log_->Clear();
        const auto candidate =
            row.fault == "closed" ? backends_.Closed(row.host) : backends_.Candidate(row.host, row.fault);
        const QuorvaneHubServerSelector selector({candidate}, loader_);
        auto task = selector.SelectWorkingUrlAsync({});
        ASSERT_TRUE(row.fault == "silent" ? FinishPastSilentPing(task, row.host) : Finish(task));
        // A candidate that fails gives an empty string, not an exception, and one that answers
        // gives its own address back.
        EXPECT_EQ(task.Result(), row.answers ? candidate : "");
        if (!row.line.empty()) {
            EXPECT_EQ(log_->CountContaining(row.line), 1u) << testing::PrintToString(log_->Lines());
        }
        // Holds for the rows that expect another line too: a 503 or a refused connection must not
        // be reported as broken JSON, nor may a body that is empty or null.
        if (row.line.find(kJsonFailure) == std::string::npos) {
            EXPECT_FALSE(log_->Contains(kJsonFailure));
        }
        // A closed port has no backend behind it that could count a ping.
        if (row.fault != "closed") {
            EXPECT_EQ(backends_.Pings(row.host), 1u);
        }
    }
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u) << "the silent ping was aborted";
}

// Measures the limit itself. The selector is used directly because the silent candidate has to
// come first, which the director's random order would not promise.
TEST_F(ServerSelectionTest, SilentCandidateCostsTheTimeLimitAndTheNextIsPinged) {
    const auto silent = backends_.Candidate("silent.test", "silent");
    const auto live = backends_.Candidate("live.test");
    // Has to be set before the selection starts, since a download takes the limit in force when it
    // begins.
    UseTimeLimit(kTimeLimit);
    const QuorvaneHubServerSelector selector({silent, live}, loader_);
    auto task = selector.SelectWorkingUrlAsync({});
    // Moves the clock to 0.4 of the 0.5 seconds, so a selection that is already complete here gave
    // up on the silent ping too early.
    driver_.Advance(kTimeLimit * 0.8);
    // The clock stands while the silent backend's thread takes the ping, however late.
    ASSERT_TRUE(backends_.WaitForPing("silent.test", std::chrono::seconds(20)));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(backends_.Pings("live.test"), 0u) << "one ping at a time";
    // The limit under test is the silent ping's: the live one gets room for a loaded machine.
    UseTimeLimit(kLoadedMachineLimit);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result(), live);
    EXPECT_EQ(backends_.Pings("silent.test"), 1u);
    EXPECT_EQ(backends_.Pings("live.test"), 1u);
}

// Only bom.test sends a message the selector accepts, so it must be chosen whatever order the
// director draws.
TEST_F(ServerSelectionTest, OnlyTheCandidateThatAnswersPongIsSelected) {
    UseCandidates({backends_.Candidate("capitals.test", R"(body:{"message":"PONG"})"),
                   backends_.Candidate("html.test", "body:<html>busy</html>"),
                   backends_.Candidate("bom.test", "bom"), backends_.Candidate("silent.test", "silent"),
                   backends_.Closed("closed.test")});
    ServerSelectionDirector director(loader_);
    auto task = director.SelectServer({});
    ASSERT_TRUE(FinishPastSilentPing(task, "silent.test"));
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(director.SelectedServerMissed());
    EXPECT_EQ(director.SelectedServer().AbsoluteUri(), "http://bom.test/");
    const platform::Uri page(director.SelectedServer().AbsoluteUri() + "catalog/categories");
    EXPECT_EQ(page.AbsolutePath(), "/catalog/categories");
    EXPECT_EQ(backends_.Pings("bom.test"), 1u);
    EXPECT_LE(backends_.AllPings(), 4u) << "no candidate after the answering one is pinged";
}

TEST_F(ServerSelectionTest, NoCandidateAnsweringLeavesTheServerMissed) {
    UseCandidates({backends_.Candidate("capitals.test", R"(body:{"message":"PONG"})"),
                   backends_.Candidate("html.test", "body:<html>busy</html>"),
                   backends_.Candidate("silent.test", "silent"), backends_.Closed("closed.test")});
    ServerSelectionDirector director(loader_);
    EXPECT_TRUE(director.SelectedServerMissed());
    auto task = director.SelectServer({});
    ASSERT_TRUE(FinishPastSilentPing(task, "silent.test"));
    EXPECT_FALSE(task.Result());
    // Until a selection succeeds the director holds this blank address, and a failed selection
    // does not change it.
    EXPECT_EQ(director.SelectedServer().AbsoluteUri(), "about:blank");
    EXPECT_TRUE(director.SelectedServerMissed());
    // Four candidates give three pings, because the one on the closed port reaches no backend.
    EXPECT_EQ(backends_.AllPings(), 3u) << "every candidate is tried once";
}

// A failed selection must not wipe a server found earlier, even when that server is no longer
// among the candidates. The second call on the same director also shows that it reads the settings
// anew for each selection.
TEST_F(ServerSelectionTest, ALaterSelectionThatFindsNoneKeepsTheServer) {
    UseCandidates({backends_.Candidate("live.test")});
    ServerSelectionDirector director(loader_);
    ASSERT_TRUE(Select(director));
    UseCandidates({backends_.Closed("closed.test"), backends_.Candidate("capitals.test", R"(body:{"message":"PONG"})")});
    EXPECT_FALSE(Select(director));
    EXPECT_EQ(director.SelectedServer().AbsoluteUri(), "http://live.test/");
    EXPECT_FALSE(director.SelectedServerMissed());
}

TEST_F(ServerSelectionTest, EverySelectionTriesANewRandomOrder) {
    const std::vector<std::string> hosts = {"a.test", "b.test", "c.test", "d.test"};
    std::vector<std::string> candidates;
    for (const auto& host : hosts) candidates.push_back(backends_.Candidate(host));
    UseCandidates(candidates);
    ServerSelectionDirector director(loader_);
    std::set<std::string> selected;
    // With four live hosts and an even draw, 24 selections would all land on one host with a
    // chance of 4 × (1/4)^24, about 1 in 70 trillion, so the test practically never fails by luck.
    constexpr int kSelections = 24;
    for (int i = 0; i < kSelections; ++i) {
        ASSERT_TRUE(Select(director));
        selected.insert(director.SelectedServer().AbsoluteUri());
    }
    EXPECT_GT(selected.size(), 1u);
    const std::set<std::string> all = {"http://a.test/", "http://b.test/", "http://c.test/", "http://d.test/"};
    // std::includes needs both ranges sorted, which std::set gives. It checks that nothing outside
    // the four was selected and does not ask that each of them came up.
    EXPECT_TRUE(std::includes(all.begin(), all.end(), selected.begin(), selected.end()));
    EXPECT_EQ(backends_.AllPings(), static_cast<std::size_t>(kSelections)) << "one ping when the first answers";
}

TEST_F(ServerSelectionTest, ACandidateWithAPortIsPingedOnThatPort) {
    const auto withPort = backends_.Candidate("ported.test", std::nullopt, 4321);
    // A second backend of the same host on the default port, with a message that is not accepted.
    // A ping that lost the port would reach this one and the selection would fail.
    backends_.Candidate("ported.test", R"(body:{"message":"not the api"})");
    UseCandidates({withPort + "/api/"});
    ServerSelectionDirector director(loader_);
    ASSERT_TRUE(Select(director));
    // The selected server keeps the candidate's path, although the ping address is built from
    // scheme, host and port alone.
    EXPECT_EQ(director.SelectedServer().AbsoluteUri(), "http://ported.test:4321/api/");
    EXPECT_EQ(backends_.Pings("ported.test"), 1u);
}

// The ping always sits at the root of the host: path, query and fragment are dropped. Scheme and
// host become lower case, and a port stays only if it is not the scheme's default, so ":443"
// vanishes under https while ":8080" stays under http. An IPv6 host keeps its brackets.
TEST_F(ServerSelectionTest, PingAddressOfACandidate) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://hub-api.example", "https://hub-api.example/ping"},
        {"HTTPS://Hub-API.Example/", "https://hub-api.example/ping"},
        {"https://hub-api.example/v2/catalog?x=1#top", "https://hub-api.example/ping"},
        {"https://hub-api.example:443/v2", "https://hub-api.example/ping"},
        {"http://hub-api.example:8080/v2", "http://hub-api.example:8080/ping"},
        {"http://[::1]:9000", "http://[::1]:9000/ping"},
    };
    for (const auto& [candidate, ping] : cases)
        EXPECT_EQ(QuorvaneHubServerSelector::GetPingUrlFromCatalogUrl(platform::Uri(candidate)), ping) << candidate;
}

TEST_F(ServerSelectionTest, TheCandidateComesBackAsItWasGiven) {
    backends_.Candidate("mixed.test");
    // The selector returns the given string untouched, so a caller can match it against its own
    // list. The director turns that string into a Uri, and there it appears in lower case with a
    // trailing slash.
    EXPECT_EQ(SelectWorkingUrl({"HTTP://Mixed.TEST"}), "HTTP://Mixed.TEST");
    UseCandidates({"HTTP://Mixed.TEST"});
    ServerSelectionDirector director(loader_);
    ASSERT_TRUE(Select(director));
    EXPECT_EQ(director.SelectedServer().AbsoluteUri(), "http://mixed.test/");
}

// The whole list is checked up front: the valid candidate stands before the bad one, yet it gets
// no ping.
TEST_F(ServerSelectionTest, ACandidateThatIsNoAbsoluteAddressStopsTheSelectionBeforeAnyPing) {
    const auto live = backends_.Candidate("live.test");
    try {
        QuorvaneHubServerSelector selector({live, "hub-api/relative"}, loader_);
        FAIL() << "no error";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Invalid URL: 'hub-api/relative' is not a valid absolute URI.");
    }
    UseCandidates({live, "hub-api/relative"});
    ServerSelectionDirector director(loader_);
    auto task = director.SelectServer({});
    ASSERT_TRUE(Finish(task));
    // The selector's constructor throws at once, but through the director the same error arrives
    // in the task and is raised when its result is read.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), platform::ArgumentException);
    EXPECT_EQ(backends_.AllPings(), 0u);
    EXPECT_TRUE(director.SelectedServerMissed());
}

// A cancel while a ping is in flight ends the task as cancelled, unlike a cancel between pings,
// which gives a plain false.
TEST_F(ServerSelectionTest, CancellingDuringAPingRaisesAndKeepsTheServer) {
    UseCandidates({backends_.Candidate("live.test")});
    ServerSelectionDirector director(loader_);
    ASSERT_TRUE(Select(director));
    UseCandidates({backends_.Candidate("silent.test", "silent")});
    CancellationTokenSource caller;
    auto task = director.SelectServer(caller.Token());
    // Runs two frames so that the cancel comes after the selection has begun, with the silent
    // backend keeping it pending.
    driver_.Step(2);
    caller.Cancel();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(director.SelectedServer().AbsoluteUri(), "http://live.test/");
    // The abandoned ping may not stay active in the network pump after the task has ended.
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
}

TEST_F(ServerSelectionTest, CancellingBetweenPingsGivesFalseAndKeepsTheServer) {
    CancellationTokenSource caller;
    auto loader = std::make_shared<CancellingLoader>(caller);
    // These hosts need no backend, since CancellingLoader answers without using the network.
    UseCandidates({"https://one.example", "https://two.example"});
    ServerSelectionDirector director(loader);
    auto task = director.SelectServer(caller.Token());
    // No frame has run: this loader's answer is ready at once, so the selection completes inside
    // the call.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(director.SelectedServerMissed());
    EXPECT_EQ(loader->urls.size(), 1u) << "the next candidate is not pinged";
}

TEST_F(ServerSelectionTest, ReadingThePingAnswer) {
    using Container = QuorvaneHubServerSelector::MessageContainer;
    struct Case {
        std::string json;
        std::optional<std::string> message;  // none: no answer
        std::string line;
    };
    // A message that is present but empty is still an answer, while a null or missing one is none,
    // and neither is logged. A leading BOM is removed and reported, and the rest is read as usual.
    // Text that cannot be read as the container is logged with its address and content.
    const std::vector<Case> cases = {
        {R"({"message":"pong"})", "pong", ""},
        {R"({"message":"","extra":[1,2]})", "", ""},
        {"\xEF\xBB\xBF{\"message\":\"pong\"}", "pong", kBomLine},
        {R"({"message":null})", std::nullopt, ""},
        {"{}", std::nullopt, ""},
        {"null", std::nullopt, ""},
        {"[\"pong\"]", std::nullopt, "error JSON Deserialize Failed! url=https://x.example/ping; json=[\"pong\"] message="},
        {"pong", std::nullopt, "error JSON Deserialize Failed! url=https://x.example/ping; json=pong message="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log_->Clear();
        const auto answer = QuorvaneHubServerSelector::TryDeserializeJson<Container>("https://x.example/ping", c.json);
        EXPECT_EQ(answer.has_value(), c.message.has_value());
        // Guards both optionals, since a mismatch was only recorded above and the test goes on.
        if (answer && c.message) {
            EXPECT_EQ(answer->message, c.message);
        }
        if (c.line.empty()) {
            // Stricter than a search for one line: a case without an expected line must leave the
            // log empty.
            EXPECT_TRUE(log_->Lines().empty()) << testing::PrintToString(log_->Lines());
        } else {
            EXPECT_EQ(log_->CountContaining(c.line), 1u) << testing::PrintToString(log_->Lines());
        }
    }
    EXPECT_EQ(Container{"pong"}.ToString(), "message=pong");
}
