#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "hub/analytics/EventCore.h"
#include "hub/analytics/JsonFileProvider.h"
#include "hub/core/HubSettings.h"
#include "hub/server/QuorvaneStatisticsHttpServerProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/net/HttpClient.h"
#include "tests/hub/analytics/StatisticsBackend.h"
#include "tests/support/ManualTimerFactory.h"

extern char** environ;

namespace {

using analyticstest::StatisticsBackend;
using hub::QuorvaneLogData;

constexpr const char* kFolderVariable = "HUB_STATISTICS_WRITER_FOLDER";
constexpr const char* kServerVariable = "HUB_STATISTICS_WRITER_SERVER";
constexpr const char* kPrefixVariable = "HUB_STATISTICS_WRITER_PREFIX";
constexpr const char* kAckVariable = "HUB_STATISTICS_WRITER_ACK_FD";
constexpr int kRestarts = 20;

// The writer of the crash test, run in a process of its own: tracks records one
// after another, sending batches now and then, and writes each record's id to
// the acknowledgement pipe once TrackEvent has returned. It ends when killed.
TEST(StatisticsWriterProcess, DISABLED_TracksAndSendsUntilKilled) {
    const char* folder = std::getenv(kFolderVariable);
    const char* server = std::getenv(kServerVariable);
    const char* prefix = std::getenv(kPrefixVariable);
    const char* ack = std::getenv(kAckVariable);
    if (!folder || !server || !prefix || !ack) GTEST_SKIP() << "run by the crash test only";
    signal(SIGPIPE, SIG_IGN);
    const int ackFd = std::atoi(ack);
    platform::FrameDriver frames;
    platform::Application::SetPersistentDataPath(folder);
    hub::HubSettings settings;
    settings.SetStatisticsToken(StatisticsBackend::Token);
    hub::HubSettings::SetCurrent(settings);
    auto timers = std::make_shared<testsupport::ManualTimerFactory>();
    hub::EventCore<QuorvaneLogData> core(
        timers,
        std::make_shared<hub::QuorvaneStatisticsHttpServerProvider>(server,
                                                                   std::make_shared<const platform::HttpClient>(10.0)),
        std::make_shared<hub::JsonFileProvider<QuorvaneLogData>>("CoreEvents"), 20);
    core.Initialize();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
        const std::string id = std::string(prefix) + std::to_string(i);
        core.TrackEvent(StatisticsBackend::Record(id));
        const std::string line = id + "\n";
        if (write(ackFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return;
        if (i % 4 == 3) timers->Last()->Tick();
        frames.Step();
    }
}

struct Writer {
    pid_t pid = -1;
    int acks = -1;
};

Writer StartWriter(const std::string& folder, const std::string& server, const std::string& prefix) {
    int pipeFds[2];
    EXPECT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    std::vector<std::string> variables{std::string(kFolderVariable) + "=" + folder,
                                       std::string(kServerVariable) + "=" + server,
                                       std::string(kPrefixVariable) + "=" + prefix,
                                       std::string(kAckVariable) + "=3"};
    std::vector<char*> environment;
    for (auto& variable : variables) environment.push_back(variable.data());
    for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
    environment.push_back(nullptr);
    std::string filter = "--gtest_filter=StatisticsWriterProcess.DISABLED_TracksAndSendsUntilKilled";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Writer writer;
    EXPECT_EQ(posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, arguments, environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    writer.acks = pipeFds[0];
    return writer;
}

// Reads acknowledged ids until `count` have come (or the pipe ends).
void ReadAcks(int fd, std::size_t count, std::string& partial, std::vector<std::string>& ids) {
    char buffer[4096];
    while (ids.size() < count) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] != '\n') {
                partial += buffer[i];
                continue;
            }
            ids.push_back(partial);
            partial.clear();
        }
    }
}

TEST(StatisticsCrashTest, EveryRecordTrackedBeforeAKillIsSentOrStillPendingAfterTheRestart) {
    StatisticsBackend stats;
    std::mt19937 random(std::random_device{}());
    std::set<std::string> acknowledged;
    for (int round = 0; round < kRestarts; ++round) {
        SCOPED_TRACE("restart " + std::to_string(round));
        Writer writer = StartWriter(stats.DataFolder().string(), stats.BatchUrl(), "r" + std::to_string(round) + "-");
        ASSERT_GT(writer.pid, 0);
        std::vector<std::string> ids;
        std::string partial;
        ReadAcks(writer.acks, std::uniform_int_distribution<std::size_t>(1, 60)(random), partial, ids);
        // A random moment after that: inside a write, a send or an answer's handling.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ASSERT_EQ(kill(writer.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
        ReadAcks(writer.acks, static_cast<std::size_t>(-1), partial, ids);  // what it wrote before dying
        close(writer.acks);
        ASSERT_FALSE(ids.empty()) << "the writer started";
        acknowledged.insert(ids.begin(), ids.end());

        std::ifstream file(stats.CoreEventsFile());
        for (std::string line; std::getline(file, line);) {
            if (line.empty()) continue;
            const auto record = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(record.is_object() && record.contains("eventId")) << "torn line: " << line;
        }
        std::set<std::string> kept = stats.ReceivedIdSet();
        for (const auto& record : hub::JsonFileProvider<QuorvaneLogData>("CoreEvents").LoadData())
            kept.insert(record.eventId);
        for (const auto& id : acknowledged) ASSERT_TRUE(kept.contains(id)) << id << " was lost";
    }
    EXPECT_FALSE(stats.ReceivedIds().empty()) << "the writers sent batches between the kills";
}

}  // namespace
