#include "framework/transitions/GuiInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/assets/FactoryInstaller.h"
#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/transitions/EmptyTransition.h"
#include "framework/transitions/FadeTransition.h"
#include "framework/transitions/VerticalTransition.h"
#include "framework/windows/WindowSettingsAsset.h"
#include "framework/windows/WindowsFactory.h"
#include "platform/core/Exception.h"
#include "platform/engine/StartHooks.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/framework/transitions/TransitionTestKit.h"
#include "tests/framework/windows/WindowTestSupport.h"
#include "tests/support/SceneScope.h"

namespace {

using framework::GuiInstaller;
using framework::IWindowTransition;
using framework::WindowSettings;

// Counts its calls and completes them at once.
class CountingTransition : public IWindowTransition {
public:
    platform::Task<> Open(framework::WindowData<framework::IMediator>) override {
        ++opens;
        return platform::Task<>::CompletedTask();
    }
    platform::Task<> Close(framework::WindowData<framework::IMediator>) override {
        ++closes;
        return platform::Task<>::CompletedTask();
    }
    int opens = 0;
    int closes = 0;
};

class GuiInstallerTest : public ::testing::Test {
protected:
    GuiInstallerTest() : scope(1.0 / 64.0) {
        platform::StartHooks::Run(platform::LoadStage::BeforeSceneLoad);
        scope.Step();
    }
    ~GuiInstallerTest() override {
        GuiInstaller::ClearSettings();
        GuiInstaller::ClearTransitions();
    }

    // Whether the transition's open slides the panel home within `seconds`.
    bool ArrivesWithin(IWindowTransition& transition, double seconds) {
        transitiontest::Panel panel;
        auto task = transition.Open(panel.record);
        scope.Frames().Advance(seconds);
        return task.IsCompleted();
    }

    testsupport::SceneScope scope;
};

TEST_F(GuiInstallerTest, AClearFlagHandsOutOneCachedInstancePerKind) {
    GuiInstaller::SetSettings(std::make_shared<WindowSettings>());
    const auto fade = GuiInstaller::Fade();
    EXPECT_EQ(GuiInstaller::Fade(), fade);
    EXPECT_NE(std::dynamic_pointer_cast<framework::FadeTransition>(fade), nullptr);
    EXPECT_EQ(GuiInstaller::Empty(), GuiInstaller::Empty());
    EXPECT_NE(GuiInstaller::Vertical(), GuiInstaller::VerticalInverted());

    GuiInstaller::useCachedTransitions = true;
    const auto first = GuiInstaller::Fade();
    const auto second = GuiInstaller::Fade();
    EXPECT_NE(first, second);
    EXPECT_NE(first, fade);
    GuiInstaller::useCachedTransitions = false;
    EXPECT_EQ(GuiInstaller::Fade(), fade);
}

TEST_F(GuiInstallerTest, ACachedInstanceKeepsTheSettingsItWasBuiltWith) {
    auto quick = std::make_shared<WindowSettings>();
    quick->_moveDuration = 0.25f;
    auto slow = std::make_shared<WindowSettings>();
    slow->_moveDuration = 2.0f;
    GuiInstaller::SetSettings(quick);
    const auto vertical = GuiInstaller::Vertical();
    GuiInstaller::SetSettings(slow);
    EXPECT_EQ(GuiInstaller::Vertical(), vertical);
    EXPECT_TRUE(ArrivesWithin(*vertical, 0.3));

    GuiInstaller::useCachedTransitions = true;
    EXPECT_FALSE(ArrivesWithin(*GuiInstaller::Vertical(), 0.3));
}

TEST_F(GuiInstallerTest, ProxyAndConfigurableAreNewOnEveryCall) {
    for (bool flag : {false, true}) {
        GuiInstaller::useCachedTransitions = flag;
        EXPECT_NE(GuiInstaller::Proxy({}), GuiInstaller::Proxy({}));
        EXPECT_NE(GuiInstaller::Configurable(nullptr, nullptr, false, false),
                  GuiInstaller::Configurable(nullptr, nullptr, false, false));
    }
}

TEST_F(GuiInstallerTest, TransitionsBuiltWithoutSettingsHoldNone) {
    const auto fade = GuiInstaller::Fade();
    transitiontest::Panel panel;
    EXPECT_THROW(static_cast<void>(fade->Open(panel.record)), platform::NullReferenceException);
}

TEST_F(GuiInstallerTest, TheManagerUsesOneTransitionBothWaysOnlyInItsAsynchronousOperations) {
    auto log = std::make_shared<windowtest::CallLog>();
    auto factory = std::make_shared<windowtest::FakeWindowFactory>(log);
    auto transition = std::make_shared<CountingTransition>();
    auto manager = GuiInstaller::Manager(factory, transition, nullptr);
    EXPECT_EQ(factory->requestedRoot, nullptr);

    std::shared_ptr<framework::IWindowsManager> plain = manager;
    auto a = plain->OpenWindow<windowtest::MediatorA>();
    EXPECT_EQ(a->View()->GetTransform().Parent()->Parent(), nullptr);
    plain->CloseWindow(a);
    EXPECT_EQ(transition->opens + transition->closes, 0);

    auto opened = manager->OpenWindowOnTopAsync<windowtest::MediatorA>();
    auto closed = manager->CloseWindowAsync<windowtest::MediatorA>();
    EXPECT_TRUE(opened.IsCompletedSuccessfully());
    EXPECT_TRUE(closed.Result());
    EXPECT_EQ(transition->opens, 1);
    EXPECT_EQ(transition->closes, 1);

    auto other = std::make_shared<CountingTransition>();
    auto split = GuiInstaller::ManagerAsync(factory, transition, other, nullptr);
    auto b = split->OpenWindowOnTopAsync<windowtest::MediatorB>();
    EXPECT_TRUE(split->CloseWindowAsync<windowtest::MediatorB>().Result());
    EXPECT_EQ(transition->opens, 2);
    EXPECT_EQ(other->closes, 1);
}

TEST_F(GuiInstallerTest, WindowFactoriesTakeTheDefaultOrTheGivenKeys) {
    auto resources = framework::ResourceManagerInstaller::Resources();
    auto objects = framework::FactoryInstaller::Standart();
    auto plain = std::dynamic_pointer_cast<framework::WindowsFactory>(
        GuiInstaller::WindowFactory(nullptr, resources, objects));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->UIRootPath(), "UI/UIRoot");
    EXPECT_EQ(plain->UITabSwitcherPath(), "UI/TabSwitcher");
    auto keyed = std::dynamic_pointer_cast<framework::WindowsFactory>(
        GuiInstaller::WindowFactory(nullptr, resources, objects, "UI/DebugRoot", "UI/DebugTabs"));
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->UIRootPath(), "UI/DebugRoot");
    EXPECT_EQ(keyed->UITabSwitcherPath(), "UI/DebugTabs");
}

TEST_F(GuiInstallerTest, AManagerOverAMissingRootTemplateFails) {
    auto factory = GuiInstaller::WindowFactory(nullptr, framework::ResourceManagerInstaller::Resources(),
                                               framework::FactoryInstaller::Standart(), "UI/NoSuchRoot",
                                               "UI/TabSwitcher");
    EXPECT_THROW(GuiInstaller::Manager(factory, GuiInstaller::Empty(), nullptr), platform::ArgumentNullException);
}

TEST_F(GuiInstallerTest, DefaultSettingsComeFromTheSettingsAsset) {
    const auto kept = std::make_shared<WindowSettings>();
    GuiInstaller::SetSettings(kept);
    platform::Resources::UnregisterAsset("UI/WindowSettings");
    try {
        GuiInstaller::LoadDefaultSettingsFromResources();
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "UI/WindowSettings");
        EXPECT_EQ(e.Message(), "Can't load SO settings. Path to so: UI/WindowSettings");
    }
    GuiInstaller::useCachedTransitions = true;
    kept->_moveDuration = 0.125f;
    EXPECT_TRUE(ArrivesWithin(*GuiInstaller::Horizontal(), 0.2));

    auto asset = std::make_shared<framework::WindowSettingsAsset>();
    asset->_defaultSettings = std::make_shared<WindowSettings>();
    asset->_defaultSettings->_moveDuration = 3.0f;
    platform::Resources::RegisterAsset<framework::WindowSettingsAsset>("UI/WindowSettings", asset);
    EXPECT_EQ(GuiInstaller::LoadDefaultSettingsFromResources(), asset->_defaultSettings);
    EXPECT_FALSE(ArrivesWithin(*GuiInstaller::Horizontal(), 0.2));
}

TEST_F(GuiInstallerTest, TheStartHooksClearSettingsCachesAndTheFlag) {
    GuiInstaller::SetSettings(std::make_shared<WindowSettings>());
    const auto fade = GuiInstaller::Fade();
    GuiInstaller::useCachedTransitions = true;
    platform::StartHooks::Run(platform::LoadStage::BeforeSceneLoad);
    EXPECT_FALSE(GuiInstaller::useCachedTransitions);
    const auto rebuilt = GuiInstaller::Fade();
    EXPECT_NE(rebuilt, fade);
    transitiontest::Panel panel;
    EXPECT_THROW(static_cast<void>(rebuilt->Open(panel.record)), platform::NullReferenceException);
}

TEST_F(GuiInstallerTest, TheShippedSettingsFileIsRegisteredAsTheAsset) {
    platform::Resources::UnregisterAsset("UI/WindowSettings");
    framework::WindowSettingsAsset::RegisterFromResources();
    const auto settings = GuiInstaller::LoadDefaultSettingsFromResources();
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(settings->Synchronicity(), 0.0f);
    EXPECT_GT(settings->_bouncedOpen._duration, 0.0f);
}

TEST_F(GuiInstallerTest, SettingsFilesKeepDefaultsForMissingFieldsAndRejectBadOnes) {
    const auto asset = framework::WindowSettingsAsset::FromJson(
        R"({"_defaultSettings": {"_fadeDuration": 0.2, "_closeType": "InOutSine",
            "_bouncedClose": {"_duration": 0.6}}})");
    const auto& s = *asset->_defaultSettings;
    EXPECT_EQ(s.MoveDuration(), 0.5f);
    EXPECT_EQ(s.FadeDuration(), 0.2f);
    EXPECT_EQ(s.CloseType(), platform::Ease::InOutSine);
    EXPECT_EQ(s.OpenType(), platform::Ease::Linear);
    EXPECT_EQ(s._bouncedClose._duration, 0.6f);
    for (const char* bad : {"[]", R"({"_defaultSettings": 3})",
                            R"({"_defaultSettings": {"_openType": "Wobbly"}})",
                            R"({"_defaultSettings": {"_moveDuration": "fast"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(framework::WindowSettingsAsset::FromJson(bad), platform::FormatException);
    }
}

}  // namespace
