#include "platform/core/TypeName.h"

#include <gtest/gtest.h>

namespace some::deep {
struct BootState {
    virtual ~BootState() = default;
};
struct MenuState : BootState {};
template <typename T>
struct Box {};
}  // namespace some::deep

TEST(TypeNameTest, StripsNamespacesAtEveryLevel) {
    EXPECT_EQ(platform::TypeName<some::deep::BootState>(), "BootState");
    EXPECT_EQ(platform::TypeName<some::deep::Box<some::deep::MenuState>>(), "Box<MenuState>");
}

namespace {
struct Hidden {};
}  // namespace

TEST(TypeNameTest, DropsTheUnnamedNamespace) {
    EXPECT_EQ(platform::TypeName<Hidden>(), "Hidden");
    EXPECT_EQ(platform::TypeName<some::deep::Box<Hidden>>(), "Box<Hidden>");
}

TEST(TypeNameTest, NamesTheRuntimeClassOfAnObject) {
    some::deep::MenuState menu;
    const some::deep::BootState& asBase = menu;
    EXPECT_EQ(platform::TypeNameOf(asBase), "MenuState");
}

TEST(TypeNameTest, FullNamesUseDotsAndLeaveOutTheUnnamedNamespace) {
    some::deep::MenuState menu;
    const some::deep::BootState& asBase = menu;
    EXPECT_EQ(platform::FullTypeNameOf(asBase), "some.deep.MenuState");
    EXPECT_EQ(platform::FullTypeName<some::deep::BootState>(), "some.deep.BootState");
    EXPECT_EQ(platform::FullTypeName<Hidden>(), "Hidden");
    EXPECT_EQ(platform::FullTypeName<some::deep::Box<Hidden>>(), "some.deep.Box<Hidden>");
}
