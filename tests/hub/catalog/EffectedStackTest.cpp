#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/EffectedStack.h"
#include "hub/catalog/IHasBasicId.h"
#include "platform/core/Exception.h"

namespace {

struct Item final : hub::IHasBasicId<std::string> {
    explicit Item(std::string id) : id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }
    std::string id_;
};

using Stack = hub::EffectedStack<std::string, std::shared_ptr<Item>>;

std::string Order(const Stack& stack) {
    std::string text;
    for (const auto& item : stack) text += item->Id();
    return text;
}

std::shared_ptr<Item> Make(const char* id) { return std::make_shared<Item>(id); }

template <typename F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const platform::Exception& error) {
        return error.Message();
    }
    return "no error";
}

TEST(EffectedStackTest, TheNewestIsInFrontAndTheOldestAtTheBack) {
    Stack stack;
    for (const char* id : {"A", "B", "C"}) stack.Add(Make(id));
    EXPECT_EQ(stack.Peek()->Id(), "C");
    EXPECT_EQ(Order(stack), "CBA");
    EXPECT_EQ(stack.RemoveLast()->Id(), "A");
    EXPECT_EQ(stack.Remove()->Id(), "C");
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_FALSE(stack.Contains("A"));
    EXPECT_TRUE(stack.Contains("B"));
}

TEST(EffectedStackTest, KeysAreUniqueAndFoundDirectly) {
    Stack stack;
    const auto a = Make("A");
    stack.Add(a);
    stack.Add(Make("B"));
    EXPECT_EQ(MessageOf([&] { stack.Add(Make("A")); }), "Item with Id 'A' already exists in the stack.");
    EXPECT_EQ(Order(stack), "BA") << "the stored item stays in its place";
    EXPECT_EQ(stack.Get("A"), a);
    EXPECT_EQ(stack.TryGet("A"), a);
    EXPECT_EQ(stack.TryGet("Z"), nullptr);
    EXPECT_EQ(MessageOf([&] { stack.Get("Z"); }), "No item found with Id 'Z'.");
    EXPECT_FALSE(stack.Remove("Z"));
    EXPECT_EQ(stack.Count(), 2);
}

TEST(EffectedStackTest, RemovingFromTheMiddleKeepsTheOrderAndFreesTheKey) {
    Stack stack;
    for (const char* id : {"A", "B", "C", "D"}) stack.Add(Make(id));
    EXPECT_TRUE(stack.Remove("B"));
    EXPECT_EQ(Order(stack), "DCA");
    stack.Add(Make("B"));
    EXPECT_EQ(Order(stack), "BDCA") << "moving to the front is Remove(id) then Add";
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FALSE(stack.Contains("D"));
}

TEST(EffectedStackTest, AnEmptyStackRefusesToGiveAnItem) {
    Stack stack;
    EXPECT_EQ(MessageOf([&] { stack.Remove(); }), "Stack is empty.");
    EXPECT_EQ(MessageOf([&] { stack.RemoveLast(); }), "Stack is empty.");
    EXPECT_EQ(MessageOf([&] { stack.Peek(); }), "Stack is empty.");
}

TEST(EffectedStackTest, ChangingTheStackDuringAnEnumerationFailsIt) {
    Stack stack;
    for (const char* id : {"A", "B", "C"}) stack.Add(Make(id));
    EXPECT_THROW(
        for (const auto& item : stack) {
            if (item->Id() == "B") stack.Remove("A");
        },
        platform::InvalidOperationException);
    std::vector<std::string> seen;
    stack.Enumerate([&](const std::shared_ptr<Item>& item) { seen.push_back(item->Id()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"C", "B"}));
    EXPECT_THROW(stack.Enumerate([&](const std::shared_ptr<Item>&) { stack.Add(Make("X")); }),
                 platform::InvalidOperationException);
}

}  // namespace
