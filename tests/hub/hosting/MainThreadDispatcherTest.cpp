#include "hub/hosting/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "tests/support/ScopedLogCapture.h"

using hub::MainThreadDispatcher;

namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadDispatcher::ResetStatic();
        MainThreadDispatcher::InitializeOnLoad();
    }
    platform::FrameDriver driver;
};

TEST_F(MainThreadDispatcherTest, DrainsAfterTheStepsTheUpdatePhaseAlreadyHad) {
    auto& loop = platform::Engine::Instance().Loop();
    loop.Clear();
    MainThreadDispatcher::ResetStatic();
    std::vector<std::string> order;
    loop.AppendStep(platform::FramePhase::Update, {"Earlier", [&] { order.push_back("earlier"); }});
    loop.AppendStep(platform::FramePhase::PreLateUpdate, {"Late", [&] { order.push_back("late"); }});
    MainThreadDispatcher::InitializeOnLoad();

    MainThreadDispatcher::RunOnMainThread([&] { order.push_back("action"); });
    driver.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"earlier", "action", "late"}));

    const auto steps = loop.GetSteps(platform::FramePhase::Update);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].name, "MainThreadDispatcher");
}

TEST_F(MainThreadDispatcherTest, ActionsFromTwoProducersRunOnTheMainThreadInAppendOrder) {
    constexpr int perThread = 2000;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::mutex appendMutex;
    std::vector<int> appended;

    auto producer = [&](int base) {
        for (int i = 0; i < perThread; ++i) {
            const int id = base + i;
            std::lock_guard lock(appendMutex);  // makes the append order observable
            appended.push_back(id);
            MainThreadDispatcher::RunOnMainThread([&, id] {
                ran.push_back(id);
                threads.push_back(std::this_thread::get_id());
            });
        }
    };
    std::thread a(producer, 0);
    std::thread b(producer, perThread);
    a.join();
    b.join();

    driver.Step();
    EXPECT_EQ(ran, appended);
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, AnActionAppendedByAnActionRunsInTheSameFrame) {
    int ran = 0;
    MainThreadDispatcher::RunOnMainThread([&] {
        ++ran;
        MainThreadDispatcher::RunOnMainThread([&] { ++ran; });
    });
    driver.Step();
    EXPECT_EQ(ran, 2);
}

TEST_F(MainThreadDispatcherTest, AThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
    testsupport::ScopedLogCapture log;
    std::vector<int> ran;
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back(1); });
    MainThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back(3); });

    driver.Step();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(log->Contains("boom"));

    driver.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(MainThreadDispatcherTest, TheStartUpResetEmptiesTheQueue) {
    int ran = 0;
    MainThreadDispatcher::RunOnMainThread([&] { ++ran; });
    MainThreadDispatcher::ResetStatic();
    platform::Engine::Instance().Loop().Clear();
    MainThreadDispatcher::InitializeOnLoad();
    driver.Step();
    EXPECT_EQ(ran, 0);
}

TEST_F(MainThreadDispatcherTest, RunOnMainThreadInstallsTheDrainWhenMissing) {
    MainThreadDispatcher::ResetStatic();
    platform::Engine::Instance().Loop().Clear();
    int ran = 0;
    MainThreadDispatcher::RunOnMainThread([&] { ++ran; });
    driver.Step();
    EXPECT_EQ(ran, 1);
}

}  // namespace
