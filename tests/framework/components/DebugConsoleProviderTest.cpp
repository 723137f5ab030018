#include "framework/components/DebugConsoleProvider.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using framework::DebugConsoleProvider;
using platform::Input;
using platform::Resources;
using platform::SceneObject;

namespace debugconsoleprovidertest {

const std::string Path(DebugConsoleProvider::ConsoleTemplatePath);

class DebugConsoleProviderTest : public ::testing::Test {
protected:
    DebugConsoleProviderTest() { Input::Reset(); }
    ~DebugConsoleProviderTest() override {
        Input::Reset();
        Resources::Unregister(Path);
    }

    static void RegisterConsole() {
        Resources::Register(Path, [](platform::Transform* parent) -> SceneObject& {
            return SceneObject::Create("Console", parent);
        });
    }

    // A provider that wakes with the given fields.
    DebugConsoleProvider& MakeProvider(bool selfDestruct, bool load) {
        SceneObject& object = SceneObject::Create("DebugConsoleProvider");
        object.SetActive(false);
        auto& provider = object.AddComponent<DebugConsoleProvider>();
        provider.SetEnableSelfDestruct(selfDestruct);
        provider.SetEnableInEditor(load);
        object.SetActive(true);
        return provider;
    }

    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture capture;
};

TEST_F(DebugConsoleProviderTest, ByDefaultItRemovesItsOwnObjectAndLoadsNothing) {
    RegisterConsole();
    auto& object = SceneObject::Create("DebugConsoleProvider");
    auto& provider = object.AddComponent<DebugConsoleProvider>();
    EXPECT_TRUE(provider.EnableSelfDestruct());
    EXPECT_FALSE(provider.EnableInEditor());
    EXPECT_EQ(provider.CountTouchToDestroy(), 5);
    scope.Step();
    EXPECT_EQ(SceneObject::Find("DebugConsoleProvider"), nullptr);
    EXPECT_EQ(SceneObject::Find("Console(Clone)"), nullptr);
    EXPECT_EQ(SceneObject::Find("Console"), nullptr);
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(DebugConsoleProviderTest, LoadsTheConsoleAndFiveTouchesRemoveIt) {
    RegisterConsole();
    auto& provider = MakeProvider(false, true);
    SceneObject* console = provider.CachedConsole();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->ActiveInHierarchy());
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, platform::LogType::Warning);
    EXPECT_EQ(entries[0].text, "Turn on DebugConsoleProvider");
    EXPECT_EQ(entries[1].type, platform::LogType::Log);
    EXPECT_EQ(entries[1].text, "[" + platform::Application::Identifier() +
                                   "]error The debug console will be loaded; skip it in a "
                                   "development build.");

    Input::SetTouchCount(4);
    scope.Step();
    ASSERT_EQ(provider.CachedConsole(), console);
    Input::SetTouchCount(5);
    scope.Step();
    EXPECT_EQ(provider.CachedConsole(), nullptr);
    EXPECT_FALSE(console->IsAlive());
    EXPECT_TRUE(provider.IsAlive());
}

TEST_F(DebugConsoleProviderTest, AMissingTemplateIsReportedAndTouchesDoNothing) {
    auto& provider = MakeProvider(false, true);
    EXPECT_EQ(provider.CachedConsole(), nullptr);
    EXPECT_TRUE(capture->Contains("Debug console template \"DebugConsole\" was not found"));
    Input::SetTouchCount(5);
    scope.Step();
    EXPECT_TRUE(provider.IsAlive());
}

TEST_F(DebugConsoleProviderTest, SwitchedOffItOnlyWarns) {
    RegisterConsole();
    auto& provider = MakeProvider(false, false);
    EXPECT_EQ(provider.CachedConsole(), nullptr);
    EXPECT_EQ(capture->Lines().size(), 1u);
    EXPECT_TRUE(capture->Contains("Turn on DebugConsoleProvider"));
    EXPECT_EQ(SceneObject::Find("Console"), nullptr);
}

TEST(InputTest, TouchCountsAreNeverNegative) {
    Input::SetTouchCount(2);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_THROW(Input::SetTouchCount(-1), platform::ArgumentOutOfRangeException);
    Input::Reset();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace debugconsoleprovidertest
