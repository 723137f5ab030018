#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "framework/singletons/Singleton.h"
#include "platform/core/Exception.h"

namespace {

using framework::SingletonInitializationStatus;

class Counter : public framework::Singleton<Counter> {
public:
    static inline std::atomic<int> initializing{0};
    static inline std::atomic<int> initialized{0};
    static inline std::atomic<int> cleared{0};
    static inline std::atomic<bool> sawItselfShared{false};

    static void ResetCounts() {
        initializing = 0;
        initialized = 0;
        cleared = 0;
        sawItselfShared = false;
    }

    void ClearSingleton() override { ++cleared; }

protected:
    void OnInitializing() override { ++initializing; }
    // The hooks may use the shared instance of their own class.
    void OnInitialized() override {
        ++initialized;
        sawItselfShared = &Instance() == this;
    }
};

class Faulty : public framework::Singleton<Faulty> {
public:
    static inline int attempts = 0;

protected:
    void OnInitializing() override {
        ++attempts;
        throw platform::InvalidOperationException("not ready");
    }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Counter::DestroyInstance();
        Counter::ResetCounts();
    }
    void TearDown() override { Counter::DestroyInstance(); }
};

TEST_F(SingletonTest, ThreadsAskingAtOnceShareOneInstanceInitialisedOnce) {
    constexpr int threads = 8;
    std::latch start(threads);
    std::vector<Counter*> seen(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &Counter::Instance();
        });
    for (auto& worker : workers) worker.join();
    for (const auto& instance : seen) EXPECT_EQ(instance, seen.front());
    EXPECT_EQ(Counter::initializing, 1);
    EXPECT_EQ(Counter::initialized, 1);
    EXPECT_TRUE(Counter::sawItselfShared);
    EXPECT_TRUE(seen.front()->IsInitialized());
}

TEST_F(SingletonTest, InitialisingAgainRunsNoHook) {
    Counter& instance = Counter::Instance();
    instance.InitializeSingleton();
    EXPECT_EQ(Counter::initializing, 1);
    EXPECT_EQ(Counter::initialized, 1);
}

TEST_F(SingletonTest, CreateInstanceClearsTheOldOneAndMakesANewOne) {
    Counter* old = &Counter::Instance();
    Counter::CreateInstance();
    Counter* fresh = &Counter::Instance();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Counter::cleared, 1);
    EXPECT_EQ(Counter::initializing, 2);
    EXPECT_TRUE(fresh->IsInitialized());
    // The old one stays usable for whoever holds it.
    EXPECT_TRUE(old->IsInitialized());
}

TEST_F(SingletonTest, DestroyInstanceLetsGoOnlyOfAPresentInstance) {
    Counter::DestroyInstance();
    EXPECT_EQ(Counter::cleared, 0);
    Counter* first = &Counter::Instance();
    Counter::DestroyInstance();
    EXPECT_EQ(Counter::cleared, 1);
    EXPECT_NE(&Counter::Instance(), first);
}

TEST_F(SingletonTest, AFailingInitialisationReachesTheCallerAndIsNeverRepeated) {
    Faulty::DestroyInstance();
    Faulty::attempts = 0;
    EXPECT_THROW(Faulty::Instance(), platform::InvalidOperationException);
    Faulty& instance = Faulty::Instance();
    instance.InitializeSingleton();
    EXPECT_EQ(Faulty::attempts, 1);
    EXPECT_FALSE(instance.IsInitialized());
}

TEST(SingletonInitializationStatusTest, IsAThirtyTwoBitEnumerationWithNames) {
    static_assert(sizeof(SingletonInitializationStatus) == 4);
    EXPECT_EQ(platform::ToString(SingletonInitializationStatus::None), "None");
    EXPECT_EQ(platform::ToString(SingletonInitializationStatus::Initializing), "Initializing");
    EXPECT_EQ(platform::Parse<SingletonInitializationStatus>("Initialized"),
              SingletonInitializationStatus::Initialized);
    EXPECT_EQ(static_cast<int>(SingletonInitializationStatus::Initialized), 2);
}

}  // namespace
