#include "framework/windows/WindowsFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/assets/FactoryInstaller.h"
#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/windows/BaseMediator.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/ITabSwitcher.h"
#include "framework/windows/UIRootTemplate.h"
#include "framework/windows/WindowsManager.h"
#include "platform/core/Exception.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/SceneScope.h"

namespace factorytest {

class LobbyWindow : public framework::WindowUI {};
class RichLobbyWindow : public LobbyWindow {};
class OtherWindow : public framework::WindowUI {};

template <typename TView>
class ViewMediator : public framework::BaseMediator<TView> {
public:
    explicit ViewMediator(TView& view) : framework::BaseMediator<TView>(view) {}
    TView* View() const { return this->window.Get(); }
};

class LobbyWindowMediatorUI : public ViewMediator<LobbyWindow> {
    using ViewMediator::ViewMediator;
};
class GameLoadingWindowMediator : public ViewMediator<LobbyWindow> {
    using ViewMediator::ViewMediator;
};
class TwiceMediatorUIShopMediatorUI : public ViewMediator<LobbyWindow> {
    using ViewMediator::ViewMediator;
};
class MissingMediatorUI : public ViewMediator<LobbyWindow> {
    using ViewMediator::ViewMediator;
};
class WrongViewMediatorUI : public ViewMediator<LobbyWindow> {
    using ViewMediator::ViewMediator;
};
// Never registered.
class BareMediatorUI : public ViewMediator<LobbyWindow> {
    using ViewMediator::ViewMediator;
};

const framework::MediatorRegistrar<LobbyWindowMediatorUI, LobbyWindow> lobby;
// A later pair for the same mediator does not replace the first.
const framework::MediatorRegistrar<LobbyWindowMediatorUI, OtherWindow> lobbyAgain;
const framework::MediatorRegistrar<GameLoadingWindowMediator, LobbyWindow> loading;
const framework::MediatorRegistrar<TwiceMediatorUIShopMediatorUI, LobbyWindow> twice;
const framework::MediatorRegistrar<MissingMediatorUI, LobbyWindow> missing;
const framework::MediatorRegistrar<WrongViewMediatorUI, LobbyWindow> wrongView;

enum class DebugTab : std::uint8_t { Logs = 0, Network = 1 };

class DebugTabBar : public platform::Component, public framework::ITabSwitcher<DebugTab> {
public:
    float Height() const override { return 120; }
    platform::Event<DebugTab>& OnClickOpenTab() override { return clicks_; }
    void SetAsLastSibling() override { GetTransform().SetAsLastSibling(); }
    void OpenTabSmooth(DebugTab) override {}

private:
    platform::Event<DebugTab> clicks_;
};

// Builds mediators through a container, or gives none / fails when told.
class TestInstantiator : public framework::IMediatorInstantiator {
public:
    using IMediatorInstantiator::Instantiate;
    enum class Mode : std::uint8_t { Build, Nothing, Throw };
    Mode mode = Mode::Build;

    std::shared_ptr<framework::IMediator> Instantiate(const framework::MediatorType& mediatorType,
                                                      framework::WindowUI& windowUI) override {
        if (mode == Mode::Throw) throw platform::InvalidOperationException("no services");
        if (mode == Mode::Nothing) return nullptr;
        return mediatorType.Build(container_, windowUI);
    }

private:
    platform::DiContainer container_;
};

using framework::MediatorType;
using framework::WindowsFactory;
using framework::WindowUI;
using platform::SceneObject;

// A window template: a UI object named after the window, with a canvas group
// and the view class, placed as the editor left it.
template <typename TView>
platform::TemplateBuilder ViewTemplate(std::string name, platform::Vector3 position = {},
                                       platform::Vector3 scale = platform::Vector3::One()) {
    return [name, position, scale](platform::Transform* parent) -> SceneObject& {
        auto& object = SceneObject::CreateUI(name, parent);
        object.AddComponent<platform::CanvasGroup>();
        object.AddComponent<TView>().Reset();
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalScale(scale);
        return object;
    };
}

class WindowsFactoryTest : public ::testing::Test {
protected:
    WindowsFactoryTest()
        : instantiator(std::make_shared<TestInstantiator>()),
          factory(std::make_shared<WindowsFactory>(instantiator,
                                                   framework::ResourceManagerInstaller::Resources(),
                                                   framework::FactoryInstaller::Standart())) {
        Register("UI/LobbyWindow", ViewTemplate<RichLobbyWindow>("LobbyWindow", {0, 100, 0}, {0.5f, 0.5f, 0.5f}));
        Register("UI/GameLoadingWindowMediator", ViewTemplate<LobbyWindow>("Loading"));
        Register("UI/TwiceShop", ViewTemplate<LobbyWindow>("TwiceShop"));
        Register("UI/WrongView", ViewTemplate<OtherWindow>("WrongView"));
        Register("UI/TestTabBar", [](platform::Transform* parent) -> SceneObject& {
            auto& bar = SceneObject::CreateUI("TabBar", parent);
            bar.AddComponent<DebugTabBar>();
            return bar;
        });
        Register("UI/PlainBar", [](platform::Transform* parent) -> SceneObject& {
            return SceneObject::CreateUI("PlainBar", parent);
        });
        root = &SceneObject::CreateUI("Root").GetTransform();
        // The load-time registration, again: other tests may have replaced it.
        platform::Resources::Register(std::string(framework::UIRootTemplate::Key),
                                      &framework::UIRootTemplate::Build);
    }
    ~WindowsFactoryTest() override {
        for (const auto& key : keys) platform::Resources::Unregister(key);
    }

    void Register(std::string key, platform::TemplateBuilder builder) {
        keys.push_back(key);
        platform::Resources::Register(std::move(key), std::move(builder));
    }

    // Runs both forms of the window creation, expecting the same error kind.
    template <typename TMediator>
    std::pair<platform::ArgumentNullException, platform::ArgumentNullException> Failures() {
        std::shared_ptr<framework::IMediator> mediator;
        std::shared_ptr<TMediator> typed;
        WindowUI* window = nullptr;
        platform::ArgumentNullException byType("none"), generic("none");
        try {
            factory->TryCreateWindow(MediatorType::Of<TMediator>(), root, mediator, window);
            ADD_FAILURE() << "no error from the type form";
        } catch (const platform::ArgumentNullException& e) {
            byType = e;
        }
        try {
            factory->TryCreateWindow<TMediator>(root, typed, window);
            ADD_FAILURE() << "no error from the generic form";
        } catch (const platform::ArgumentNullException& e) {
            generic = e;
        }
        EXPECT_EQ(mediator, nullptr);
        EXPECT_EQ(window, nullptr);
        return {byType, generic};
    }

    testsupport::SceneScope scope;
    std::shared_ptr<TestInstantiator> instantiator;
    std::shared_ptr<WindowsFactory> factory;
    std::vector<std::string> keys;
    platform::Transform* root = nullptr;
};

TEST_F(WindowsFactoryTest, TemplatePathsDropEveryMediatorUI) {
    EXPECT_EQ(WindowsFactory::TemplatePath(MediatorType::Of<LobbyWindowMediatorUI>()), "UI/LobbyWindow");
    EXPECT_EQ(WindowsFactory::TemplatePath(MediatorType::Of<GameLoadingWindowMediator>()),
              "UI/GameLoadingWindowMediator");
    EXPECT_EQ(WindowsFactory::TemplatePath(MediatorType::Of<TwiceMediatorUIShopMediatorUI>()),
              "UI/TwiceShop");
}

TEST_F(WindowsFactoryTest, AWindowIsTheTemplateUnderTheRootWithItsOwnPlacementAndAMediator) {
    root->SetLocalPosition({300, 300, 0});
    root->SetLocalScale({2, 2, 2});
    std::shared_ptr<LobbyWindowMediatorUI> mediator;
    WindowUI* window = nullptr;
    ASSERT_TRUE(factory->TryCreateWindow<LobbyWindowMediatorUI>(root, mediator, window));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(mediator, nullptr);
    EXPECT_NE(dynamic_cast<RichLobbyWindow*>(window), nullptr);
    EXPECT_EQ(mediator->View(), window);
    EXPECT_EQ(window->GetTransform().Parent(), root);
    EXPECT_EQ(window->GetTransform().LocalPosition(), platform::Vector3(0, 100, 0));
    EXPECT_EQ(window->GetTransform().LocalScale(), platform::Vector3(0.5f, 0.5f, 0.5f));

    std::shared_ptr<framework::IMediator> erased;
    ASSERT_TRUE(factory->TryCreateWindow(MediatorType::Of<GameLoadingWindowMediator>(), nullptr, erased, window));
    EXPECT_NE(std::dynamic_pointer_cast<GameLoadingWindowMediator>(erased), nullptr);
    EXPECT_EQ(window->GetTransform().Parent(), nullptr);
}

TEST_F(WindowsFactoryTest, AMediatorWithoutAViewClassIsRejected) {
    const auto [byType, generic] = Failures<BareMediatorUI>();
    for (const auto& e : {byType, generic}) {
        EXPECT_EQ(e.ParamName(), "BareMediatorUI");
        EXPECT_EQ(e.Message(), "For factorytest.BareMediatorUI Window type not found");
    }
}

TEST_F(WindowsFactoryTest, AMissingTemplateNamesItsPath) {
    const auto [byType, generic] = Failures<MissingMediatorUI>();
    EXPECT_EQ(byType.ParamName(), "UI/Missing");
    EXPECT_EQ(byType.Message(), "Can't load UI template by path: UI/Missing");
    EXPECT_EQ(generic.ParamName(), "UI/Missing");
    EXPECT_EQ(generic.Message(), "Can't load Template by path: UI/Missing");
}

TEST_F(WindowsFactoryTest, ATemplateWithoutTheViewFailsBeforeAnythingIsMade) {
    const std::size_t before = root->ChildCount();
    const auto [byType, generic] = Failures<WrongViewMediatorUI>();
    EXPECT_EQ(byType.ParamName(), "LobbyWindow");
    EXPECT_EQ(byType.Message(),
              "Can't find \"factorytest.LobbyWindow\" component in WrongView (SceneObject)");
    EXPECT_EQ(generic.ParamName(), "LobbyWindow");
    EXPECT_EQ(generic.Message(),
              "Can't find \"factorytest.LobbyWindow\" component in WrongView (SceneObject).");
    EXPECT_EQ(root->ChildCount(), before);
}

TEST_F(WindowsFactoryTest, AnInstantiatorThatGivesNothingLeavesTheViewInTheScene) {
    instantiator->mode = TestInstantiator::Mode::Nothing;
    std::shared_ptr<LobbyWindowMediatorUI> mediator;
    WindowUI* window = nullptr;
    EXPECT_FALSE(factory->TryCreateWindow<LobbyWindowMediatorUI>(root, mediator, window));
    EXPECT_EQ(mediator, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(root->ChildCount(), 1u);

    instantiator->mode = TestInstantiator::Mode::Throw;
    EXPECT_THROW(factory->TryCreateWindow<LobbyWindowMediatorUI>(root, mediator, window),
                 platform::InvalidOperationException);
    EXPECT_EQ(root->ChildCount(), 2u);
}

TEST_F(WindowsFactoryTest, TheFirstRegisteredViewWinsAndLaterFactoriesChangeNothing) {
    const auto& map = WindowsFactory::WindowMediatorMap();
    const auto at = map.find(MediatorType::Of<LobbyWindowMediatorUI>().Id());
    ASSERT_NE(at, map.end());
    EXPECT_EQ(at->second->Name(), "LobbyWindow");
    const auto before = map;
    WindowsFactory second(instantiator, framework::ResourceManagerInstaller::Resources(),
                          framework::FactoryInstaller::Standart());
    EXPECT_EQ(WindowsFactory::WindowMediatorMap(), before);
    EXPECT_EQ(map.count(MediatorType::Of<BareMediatorUI>().Id()), 0u);
}

TEST_F(WindowsFactoryTest, TheWindowsRootComesFromItsTemplateWithoutCorrection) {
    EXPECT_EQ(factory->UIRootPath(), "UI/UIRoot");
    EXPECT_EQ(factory->UITabSwitcherPath(), "UI/TabSwitcher");
    platform::Transform* uiRoot = nullptr;
    ASSERT_TRUE(factory->TryCreateWindowsRoot(root, uiRoot));
    ASSERT_NE(uiRoot, nullptr);
    EXPECT_EQ(uiRoot->Parent(), root);
    EXPECT_NE(uiRoot->Object().GetComponent<platform::Canvas>(), nullptr);
    ASSERT_TRUE(factory->TryCreateWindowsRoot(nullptr, uiRoot));
    EXPECT_EQ(uiRoot->Parent(), nullptr);
}

TEST_F(WindowsFactoryTest, AMissingRootOrTabBarTemplateNamesItsPath) {
    EXPECT_EQ(&factory->WithParameter("UI/NoRoot", "UI/NoBar"), factory.get());
    platform::Transform* uiRoot = root;
    try {
        factory->TryCreateWindowsRoot(root, uiRoot);
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "UI/NoRoot");
        EXPECT_EQ(e.Message(), "Can't load UI template by path: UI/NoRoot");
    }
    EXPECT_EQ(uiRoot, nullptr);
    framework::ITabSwitcher<DebugTab>* switcher = nullptr;
    try {
        factory->TryCreateTabSwitcher(root, switcher);
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "UI/NoBar");
        EXPECT_EQ(e.Message(), "Can't load UI template by path: UI/NoBar");
    }
}

TEST_F(WindowsFactoryTest, TheTabBarIsItsTemplatesSwitcherUnderTheRoot) {
    factory->WithParameter("UI/UIRoot", "UI/TestTabBar");
    framework::ITabSwitcher<DebugTab>* switcher = nullptr;
    ASSERT_TRUE(factory->TryCreateTabSwitcher(root, switcher));
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->Height(), 120);
    EXPECT_EQ(dynamic_cast<DebugTabBar*>(switcher)->GetTransform().Parent(), root);

    factory->WithParameter("UI/UIRoot", "UI/PlainBar");
    try {
        factory->TryCreateTabSwitcher(root, switcher);
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "PlainBar");
        EXPECT_EQ(e.Message(), "Can't find \"ITabSwitcher<DebugTab>\" component in PlainBar (SceneObject)");
    }
    EXPECT_EQ(switcher, nullptr);
}

TEST_F(WindowsFactoryTest, AManagerOverTheFactoryStacksWindowsUnderItsRoot) {
    framework::WindowsManager manager(factory, nullptr);
    auto first = manager.OpenWindow<LobbyWindowMediatorUI>();
    auto second = manager.OpenWindow<GameLoadingWindowMediator>();
    auto* windowsRoot = first->View()->GetTransform().Parent();
    ASSERT_NE(windowsRoot, nullptr);
    EXPECT_EQ(windowsRoot, second->View()->GetTransform().Parent());
    EXPECT_NE(windowsRoot->Object().GetComponent<platform::Canvas>(), nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(first->View()->group->BlocksRaycasts());
    EXPECT_TRUE(manager.CloseWindow(second));
    EXPECT_TRUE(first->View()->group->BlocksRaycasts());
}

}  // namespace factorytest
