#include "platform/core/Event.h"

#include <gtest/gtest.h>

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
