#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;

TEST(EventTest, RaisesOverTheHandlersPresentWhenRaisingBegan) {
    Event<int> event;
    std::vector<std::string> calls;
    platform::Subscription second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
        event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));

    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(EventTest, RemoveReportsWhetherTheHandlerWasThere) {
    Event<> event;
    const auto id = event.Add([] {});
    EXPECT_TRUE(event.Remove(id));
    EXPECT_FALSE(event.Remove(id));
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, RaiseEachGoesOnPastAThrowingHandler) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    event.Add([](int) { throw std::runtime_error("broken"); });
    event.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });

    std::vector<std::string> errors;
    event.RaiseEach([&](const std::exception& error) { errors.push_back(error.what()); }, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "third 7"}));
    EXPECT_EQ(errors, std::vector<std::string>{"broken"});

    calls.clear();
    EXPECT_THROW(event.Raise(8), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"first 8"}) << "Raise stops at the first failure";
}
