#include "framework/windows/WindowsManagerTab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/assets/FactoryInstaller.h"
#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/windows/WindowsFactory.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Screen.h"
#include "tests/framework/windows/TabTestSupport.h"
#include "tests/support/SceneScope.h"

namespace {

using framework::IWindowsManager;
using framework::MediatorToTabBinder;
using framework::MediatorType;
using framework::WindowsManagerTab;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using platform::SceneObject;
using tabtest::DebugTab;
using tabtest::TabWindowFactory;
using windowtest::CallLog;
using windowtest::DerivedA;
using windowtest::MediatorA;
using windowtest::MediatorB;
using windowtest::MediatorC;

using Binder = MediatorToTabBinder<MediatorType, DebugTab>;

constexpr float W = 800.0f;

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The calls that building one tab makes.
std::vector<std::string> Built(const std::string& w) {
    return {"Bar.Height", w + ".OnInitialize", "Bar.SetAsLastSibling"};
}

class WindowsManagerTabTest : public ::testing::Test {
protected:
    WindowsManagerTabTest()
        : log(std::make_shared<CallLog>()), factory(std::make_shared<TabWindowFactory>(log)) {
        platform::Screen::SetResolution(static_cast<int>(W), 1280);
        root = &SceneObject::CreateUI("Root").GetTransform();
        binder.Add<MediatorA>(DebugTab::Logs);
        binder.Add<MediatorB>(DebugTab::Network);
        binder.Add<MediatorC>(DebugTab::Storage);
    }

    std::shared_ptr<WindowsManagerTab<DebugTab>> Build() {
        auto manager = std::make_shared<WindowsManagerTab<DebugTab>>(root, factory, binder);
        log->clear();
        return manager;
    }

    // Horizontal place of each tab window, in creation order.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& mediator : factory->made)
            xs.push_back(mediator->View()->GetRectTransform()->AnchoredPosition().x);
        return xs;
    }

    testsupport::SceneScope scope;
    std::shared_ptr<CallLog> log;
    std::shared_ptr<TabWindowFactory> factory;
    platform::Transform* root = nullptr;
    Binder binder;
};

TEST_F(WindowsManagerTabTest, EveryTabIsBuiltInTheBindersOrderParkedRightUnderTheBar) {
    WindowsManagerTab<DebugTab> manager(root, factory, binder);
    EXPECT_THAT(*log, ElementsAreArray(Join({Built("A"), Built("B"), Built("C")})));
    ASSERT_EQ(factory->made.size(), 3u);
    EXPECT_THAT(Xs(), ElementsAre(W, W, W));
    EXPECT_EQ(manager.Switcher(), factory->bar);
    EXPECT_EQ(factory->bar->GetTransform().Parent(), root);
    EXPECT_EQ(factory->bar->GetTransform().GetSiblingIndex(), 3);
    for (const auto& mediator : factory->made) {
        EXPECT_EQ(mediator->View()->GetTransform().Parent(), root);
        EXPECT_TRUE(mediator->IsActive());
    }
    EXPECT_FALSE(factory->bar->selected.has_value());
}

TEST_F(WindowsManagerTabTest, OpeningSlidesTheNewTabInAndTheOpenOneOutSideways) {
    auto manager = Build();
    IWindowsManager& windows = *manager;
    struct Step {
        char open;
        std::vector<std::string> calls;
        std::vector<float> xs;
    };
    const Step steps[] = {
        {'A', {"A.SetInteraction(True)", "A.OnFocus", "Bar.OpenTabSmooth(Logs)"}, {0, W, W}},
        {'C',
         {"C.SetInteraction(True)", "C.OnFocus", "A.SetInteraction(False)", "A.OnUnfocused",
          "Bar.OpenTabSmooth(Storage)"},
         {-W, W, 0}},
        {'A',
         {"A.SetInteraction(True)", "A.OnFocus", "C.SetInteraction(False)", "C.OnUnfocused",
          "Bar.OpenTabSmooth(Logs)"},
         {0, W, W}},
        {'A', {}, {0, W, W}},
        {'B',
         {"B.SetInteraction(True)", "B.OnFocus", "A.SetInteraction(False)", "A.OnUnfocused",
          "Bar.OpenTabSmooth(Network)"},
         {-W, 0, W}},
        {'A',
         {"A.SetInteraction(True)", "A.OnFocus", "B.SetInteraction(False)", "B.OnUnfocused",
          "Bar.OpenTabSmooth(Logs)"},
         {0, W, W}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("open ") + step.open);
        log->clear();
        // The callback, the mode and the priority are not used.
        std::shared_ptr<framework::IMediator> opened;
        const auto init = [&](auto& m) { m.Record("Init"); };
        if (step.open == 'A') opened = windows.OpenWindow<MediatorA>(init, framework::OpenMode::Silently, 3);
        if (step.open == 'B') opened = windows.OpenWindow<MediatorB>(init);
        if (step.open == 'C') opened = windows.OpenWindow<MediatorC>(init);
        EXPECT_EQ(opened, nullptr);
        EXPECT_THAT(*log, ElementsAreArray(step.calls));
        EXPECT_EQ(Xs(), step.xs);
    }
    EXPECT_EQ(factory->bar->selected, DebugTab::Logs);
    EXPECT_TRUE(factory->made[0]->View()->group->BlocksRaycasts());
    EXPECT_FALSE(factory->made[1]->View()->group->BlocksRaycasts());
    EXPECT_FALSE(factory->made[2]->View()->group->BlocksRaycasts());
    for (const auto& mediator : factory->made) EXPECT_TRUE(mediator->IsActive());
}

TEST_F(WindowsManagerTabTest, TheListOrderNotTheTabValueDecidesTheSide) {
    binder = Binder();
    binder.Add<MediatorC>(DebugTab::Storage);
    binder.Add<MediatorA>(DebugTab::Logs);
    auto manager = Build();
    EXPECT_EQ(factory->made[0]->WindowName(), "C");
    manager->OpenWindow<MediatorC>();
    manager->OpenWindow<MediatorA>();
    EXPECT_THAT(Xs(), ElementsAre(-W, 0));
    manager->OpenWindow<MediatorC>();
    EXPECT_THAT(Xs(), ElementsAre(0, W));
}

TEST_F(WindowsManagerTabTest, AClassWithoutATabIsNotFound) {
    auto manager = Build();
    manager->OpenWindow<MediatorA>();
    log->clear();
    for (const auto& [name, open] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"DerivedA", [&] { manager->OpenWindow<DerivedA>(); }},
             {"RecordingMediator", [&] { manager->OpenWindow<windowtest::RecordingMediator>(); }}}) {
        try {
            open();
            ADD_FAILURE() << "no error for " << name;
        } catch (const platform::ArgumentException& e) {
            EXPECT_EQ(e.Message(), name + " not found!");
            EXPECT_EQ(e.ParamName(), "");
        }
    }
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_THAT(Xs(), ElementsAre(0, W, W));
}

TEST_F(WindowsManagerTabTest, ClosingListingAndDisposingAreNotImplemented) {
    auto manager = Build();
    IWindowsManager& windows = *manager;
    windows.OpenWindow<MediatorB>();
    log->clear();
    const auto b = std::dynamic_pointer_cast<MediatorB>(factory->made[1]);
    std::shared_ptr<MediatorB> first;
    std::vector<std::shared_ptr<MediatorB>> all;
    const std::vector<std::pair<std::string, std::function<void()>>> operations = {
        {"CloseWindow by class", [&] { windows.CloseWindow<MediatorB>(); }},
        {"CloseWindow by mediator", [&] { windows.CloseWindow(b); }},
        {"CloseWindow of none", [&] { windows.CloseWindow(static_cast<const MediatorB*>(nullptr)); }},
        {"CloseWindows", [&] { windows.CloseWindows(); }},
        {"TryGetWindows", [&] { windows.TryGetWindows(all); }},
        {"TryGetFirstWindow", [&] { windows.TryGetFirstWindow(first); }},
        {"Dispose", [&] { windows.Dispose(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const platform::NotImplementedException& e) {
            EXPECT_EQ(e.Message(), "The method or operation is not implemented.");
        }
    }
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_THAT(Xs(), ElementsAre(W, 0, W));
    EXPECT_TRUE(b->IsActive());
    windows.OpenWindow<MediatorB>();
    EXPECT_THAT(*log, IsEmpty());
}

TEST_F(WindowsManagerTabTest, AWindowThatCannotBeMadeStopsTheConstruction) {
    factory->windowSucceeds = false;
    try {
        WindowsManagerTab<DebugTab> manager(root, factory, binder);
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "MediatorA");
        EXPECT_EQ(e.Message(), "Can't create mediator windowtest.MediatorA");
    }
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_NE(factory->bar, nullptr);
}

TEST_F(WindowsManagerTabTest, AMissingBarIsNoErrorUntilATabNeedsIt) {
    factory->barSucceeds = false;
    WindowsManagerTab<DebugTab> empty(root, factory, Binder());
    EXPECT_EQ(empty.Switcher(), nullptr);
    EXPECT_THROW(empty.OpenWindow<MediatorA>(), platform::ArgumentException);

    EXPECT_THROW(WindowsManagerTab<DebugTab>(root, factory, binder), platform::NullReferenceException);
    EXPECT_THAT(*log, IsEmpty());
}

// The framework's own factory over the built-in resources, with the tab bar
// template under its default key.
namespace real {

std::shared_ptr<CallLog>& TemplateLog() {
    static std::shared_ptr<CallLog> log;
    return log;
}

class LogsPanel : public windowtest::RecordingMediator {
    using RecordingMediator::RecordingMediator;
};
class NetworkPanel : public windowtest::RecordingMediator {
    using RecordingMediator::RecordingMediator;
};
class StoragePanel : public windowtest::RecordingMediator {
    using RecordingMediator::RecordingMediator;
};

const framework::MediatorRegistrar<LogsPanel, windowtest::TestView> logsPanel;
const framework::MediatorRegistrar<NetworkPanel, windowtest::TestView> networkPanel;
const framework::MediatorRegistrar<StoragePanel, windowtest::TestView> storagePanel;

class Instantiator : public framework::IMediatorInstantiator {
public:
    using IMediatorInstantiator::Instantiate;

    std::shared_ptr<framework::IMediator> Instantiate(const MediatorType& mediatorType,
                                                      framework::WindowUI& windowUI) override {
        auto& view = dynamic_cast<windowtest::TestView&>(windowUI);
        std::shared_ptr<windowtest::RecordingMediator> made;
        if (mediatorType.Id() == typeid(LogsPanel)) made = std::make_shared<LogsPanel>(view, TemplateLog());
        if (mediatorType.Id() == typeid(NetworkPanel)) made = std::make_shared<NetworkPanel>(view, TemplateLog());
        if (made) this->made.push_back(made);
        return made;
    }

    std::vector<std::shared_ptr<windowtest::RecordingMediator>> made;
};

// A panel stretched over its parent, as the editor leaves window templates.
SceneObject& Panel(const std::string& name, platform::Transform* parent) {
    auto& object = SceneObject::CreateUI(name, parent);
    object.AddComponent<platform::CanvasGroup>();
    object.AddComponent<windowtest::TestView>().Reset();
    auto* rect = object.GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

}  // namespace real

class WindowsManagerTabOverTemplatesTest : public ::testing::Test {
protected:
    WindowsManagerTabOverTemplatesTest()
        : instantiator(std::make_shared<real::Instantiator>()),
          factory(std::make_shared<framework::WindowsFactory>(
              instantiator, framework::ResourceManagerInstaller::Resources(),
              framework::FactoryInstaller::Standart())) {
        real::TemplateLog() = std::make_shared<CallLog>();
        platform::Screen::SetResolution(static_cast<int>(W), 1280);
        Register("UI/TabSwitcher", [](platform::Transform* parent) -> SceneObject& {
            auto& bar = SceneObject::CreateUI("TabSwitcher", parent);
            bar.AddComponent<tabtest::RecordingTabBar>().log = real::TemplateLog();
            return bar;
        });
        Register("UI/LogsPanel", [](platform::Transform* parent) -> SceneObject& {
            return real::Panel("LogsPanel", parent);
        });
        Register("UI/NetworkPanel", [](platform::Transform* parent) -> SceneObject& {
            return real::Panel("NetworkPanel", parent);
        });
        auto& rootObject = SceneObject::CreateUI("DebugRoot");
        rootObject.GetRectTransform()->SetSizeDelta({W, 1280});
        root = &rootObject.GetTransform();
        binder.Add<real::LogsPanel>(DebugTab::Logs);
        binder.Add<real::NetworkPanel>(DebugTab::Network);
    }
    ~WindowsManagerTabOverTemplatesTest() override {
        for (const auto& key : keys) platform::Resources::Unregister(key);
        real::TemplateLog().reset();
    }

    void Register(std::string key, platform::TemplateBuilder builder) {
        keys.push_back(key);
        platform::Resources::Register(std::move(key), std::move(builder));
    }

    const CallLog& Log() const { return *real::TemplateLog(); }

    testsupport::SceneScope scope;
    std::shared_ptr<real::Instantiator> instantiator;
    std::shared_ptr<framework::WindowsFactory> factory;
    std::vector<std::string> keys;
    platform::Transform* root = nullptr;
    Binder binder;
};

TEST_F(WindowsManagerTabOverTemplatesTest, TabsComeFromTheirTemplatesAndFitAboveTheDefaultTabBar) {
    WindowsManagerTab<DebugTab> manager(root, factory, binder);
    auto* bar = dynamic_cast<tabtest::RecordingTabBar*>(manager.Switcher());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTransform().Parent(), root);
    EXPECT_EQ(bar->GetTransform().GetSiblingIndex(), 2);
    EXPECT_THAT(Log(), ElementsAreArray(Join({Built("LogsPanel"), Built("NetworkPanel")})));
    ASSERT_EQ(instantiator->made.size(), 2u);
    for (const auto& panel : instantiator->made) {
        const auto* rect = panel->View()->GetRectTransform();
        EXPECT_EQ(rect->Parent(), root);
        EXPECT_FLOAT_EQ(rect->Rect().height, 1280 - 120);
        EXPECT_FLOAT_EQ(rect->OffsetMin().y, 120);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, W);
    }

    real::TemplateLog()->clear();
    manager.OpenWindow<real::NetworkPanel>();
    manager.OpenWindow<real::LogsPanel>();
    EXPECT_THAT(Log(), ElementsAre("NetworkPanel.SetInteraction(True)", "NetworkPanel.OnFocus",
                                   "Bar.OpenTabSmooth(Network)", "LogsPanel.SetInteraction(True)",
                                   "LogsPanel.OnFocus", "NetworkPanel.SetInteraction(False)",
                                   "NetworkPanel.OnUnfocused", "Bar.OpenTabSmooth(Logs)"));
    EXPECT_FLOAT_EQ(instantiator->made[0]->View()->GetRectTransform()->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(instantiator->made[1]->View()->GetRectTransform()->AnchoredPosition().x, W);
}

TEST_F(WindowsManagerTabOverTemplatesTest, TheFactorysErrorsPassThrough) {
    const auto failure = [&](const Binder& tabs) {
        try {
            WindowsManagerTab<DebugTab> manager(root, factory, tabs);
            ADD_FAILURE() << "no error";
        } catch (const platform::ArgumentNullException& e) {
            return std::make_pair(e.ParamName(), e.Message());
        }
        return std::make_pair(std::string(), std::string());
    };
    auto withStorage = binder;
    withStorage.Add<real::StoragePanel>(DebugTab::Storage);
    EXPECT_EQ(failure(withStorage),
              std::make_pair(std::string("UI/StoragePanel"),
                             std::string("Can't load UI template by path: UI/StoragePanel")));

    Register("UI/TabSwitcher", [](platform::Transform* parent) -> SceneObject& {
        return SceneObject::CreateUI("TabSwitcher", parent);
    });
    EXPECT_EQ(failure(binder),
              std::make_pair(std::string("TabSwitcher"),
                             std::string("Can't find \"ITabSwitcher<DebugTab>\" component in TabSwitcher (SceneObject)")));

    platform::Resources::Unregister("UI/TabSwitcher");
    EXPECT_EQ(failure(binder), std::make_pair(std::string("UI/TabSwitcher"),
                                              std::string("Can't load UI template by path: UI/TabSwitcher")));
    EXPECT_EQ(instantiator->made.size(), 2u);
}

}  // namespace
