#include "framework/extensions/FunctionalExtensions.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exception.h"

namespace {

using framework::FunctionalExtensions;

struct Widget {
    std::vector<std::string> calls;
};

using Action = std::function<void(Widget&)>;
using Callback = std::function<void()>;
using IndexedAction = std::function<void(std::int32_t, Widget&)>;

TEST(FunctionalExtensionsTest, AlwaysFormsRunAndReturnSelf) {
    Widget w;
    EXPECT_EQ(&FunctionalExtensions::With(w, [](Widget& x) { x.calls.push_back("set"); }), &w);
    EXPECT_EQ(&FunctionalExtensions::With(w, [&w] { w.calls.push_back("plain"); }), &w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"set", "plain"}));
}

TEST(FunctionalExtensionsTest, AlwaysFormsNeedTheirCallback) {
    Widget w;
    EXPECT_THROW(FunctionalExtensions::With(w, Action{}), platform::ArgumentNullException);
    EXPECT_THROW(FunctionalExtensions::With(w, Callback{}), platform::ArgumentNullException);
}

TEST(FunctionalExtensionsTest, FlagFormsRunOnlyWhenTrueAndPresent) {
    Widget w;
    const auto record = [](Widget& x) { x.calls.push_back("apply"); };
    EXPECT_EQ(&FunctionalExtensions::With(w, record, false), &w);
    EXPECT_TRUE(w.calls.empty());
    EXPECT_EQ(&FunctionalExtensions::With(w, Action{}, true), &w);
    EXPECT_EQ(&FunctionalExtensions::With(w, Callback{}, true), &w);
    FunctionalExtensions::With(w, record, true);
    FunctionalExtensions::With(w, [&w] { w.calls.push_back("plain"); }, true);
    FunctionalExtensions::With(w, [&w] { w.calls.push_back("never"); }, false);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"apply", "plain"}));
}

TEST(FunctionalExtensionsTest, PredicateFormsAlwaysAskFirst) {
    Widget w;
    int asked = 0;
    const auto no = [&asked] { ++asked; return false; };
    const auto yes = [&asked] { ++asked; return true; };
    const auto selfIsEmpty = [&asked](Widget& x) { ++asked; return x.calls.empty(); };

    FunctionalExtensions::With(w, [](Widget& x) { x.calls.push_back("3"); }, no);
    FunctionalExtensions::With(w, Action{}, yes);
    FunctionalExtensions::With(w, [](Widget& x) { x.calls.push_back("3"); }, yes);
    FunctionalExtensions::With(w, [](Widget& x) { x.calls.push_back("4"); }, selfIsEmpty);
    FunctionalExtensions::With(w, Callback{}, yes);
    FunctionalExtensions::With(w, [&w] { w.calls.push_back("7"); }, yes);
    FunctionalExtensions::With(w, [&w] { w.calls.push_back("8"); }, selfIsEmpty);
    EXPECT_EQ(&FunctionalExtensions::With(w, Callback{}, no), &w);
    EXPECT_EQ(asked, 8);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"3", "7"}));
}

TEST(FunctionalExtensionsTest, CapturelessPredicatesPickTheFunctionForms) {
    Widget w;
    FunctionalExtensions::With(w, [](Widget& x) { x.calls.push_back("3"); }, [] { return true; });
    FunctionalExtensions::With(w, [](Widget& x) { x.calls.push_back("4"); },
                               [](Widget& x) { return x.calls.size() == 1; });
    FunctionalExtensions::With(w, [] {}, [] { return false; });
    FunctionalExtensions::With(w, [](auto& x) { x.calls.push_back("generic"); }, true);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"3", "4", "generic"}));
}

TEST(FunctionalExtensionsTest, MissingPredicateIsAnErrorBeforeAnythingRuns) {
    Widget w;
    int ran = 0;
    const Action apply = [&ran](Widget&) { ++ran; };
    const Callback plain = [&ran] { ++ran; };
    const std::function<bool()> none;
    const std::function<bool(Widget&)> noneOfSelf;
    EXPECT_THROW(FunctionalExtensions::With(w, apply, none), platform::ArgumentNullException);
    EXPECT_THROW(FunctionalExtensions::With(w, apply, noneOfSelf), platform::ArgumentNullException);
    EXPECT_THROW(FunctionalExtensions::With(w, plain, none), platform::ArgumentNullException);
    EXPECT_THROW(FunctionalExtensions::With(w, plain, noneOfSelf), platform::ArgumentNullException);
    EXPECT_THROW(FunctionalExtensions::With(w, Action{}, none), platform::ArgumentNullException);
    try {
        FunctionalExtensions::With(w, apply, none);
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "when");
    }
    EXPECT_EQ(ran, 0);
}

TEST(FunctionalExtensionsTest, IterationFormsRunTheGivenNumberOfTimes) {
    Widget w;
    const auto record = [](Widget& x) { x.calls.push_back("i"); };
    EXPECT_EQ(&FunctionalExtensions::With(w, 3, record), &w);
    EXPECT_EQ(w.calls.size(), 3u);
    FunctionalExtensions::With(w, 2, record, false);
    FunctionalExtensions::With(w, 2, Action{}, true);
    FunctionalExtensions::With(w, 3, Action{});
    EXPECT_EQ(w.calls.size(), 3u);
    FunctionalExtensions::With(w, 2, record, true);
    EXPECT_EQ(w.calls.size(), 5u);
    for (const int none : {0, -1, -100}) {
        FunctionalExtensions::With(w, none, record);
        FunctionalExtensions::With(w, none, record, true);
    }
    EXPECT_EQ(w.calls.size(), 5u);
}

TEST(FunctionalExtensionsTest, IndexedFormsPassTheIndexInOrder) {
    Widget w;
    const auto record = [](std::int32_t i, Widget& x) { x.calls.push_back(std::to_string(i)); };
    EXPECT_EQ(&FunctionalExtensions::With(w, 3, record), &w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"0", "1", "2"}));
    FunctionalExtensions::With(w, 2, record, false);
    FunctionalExtensions::With(w, 2, IndexedAction{}, true);
    FunctionalExtensions::With(w, 2, IndexedAction{});
    FunctionalExtensions::With(w, -2, record, true);
    FunctionalExtensions::With(w, 2, record, true);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"0", "1", "2", "0", "1"}));
}

TEST(FunctionalExtensionsTest, CallsChain) {
    int value = 0;
    FunctionalExtensions::With(FunctionalExtensions::With(value, [](int& v) { v += 2; }),
                               [](int& v) { v *= 10; }, true);
    EXPECT_EQ(value, 20);
}

}  // namespace
