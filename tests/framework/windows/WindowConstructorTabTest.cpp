#include "framework/windows/WindowConstructorTab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/windows/MediatorToTabBinder.h"
#include "platform/core/Exception.h"
#include "platform/scene/Screen.h"
#include "tests/framework/windows/TabTestSupport.h"
#include "tests/support/SceneScope.h"

namespace {

using framework::AttachSide;
using framework::MediatorToTabBinder;
using framework::MediatorType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::SceneObject;
using platform::Vector2;
using tabtest::DebugTab;
using tabtest::RecordingTabBar;
using windowtest::CallLog;
using windowtest::DerivedA;
using windowtest::MediatorA;
using windowtest::MediatorB;
using windowtest::MediatorC;
using windowtest::TestView;

using Tabs = framework::WindowConstructorTab<framework::IMediator, DebugTab>;
using Binder = MediatorToTabBinder<MediatorType, DebugTab>;

constexpr float ScreenWidth = 800.0f;

class WindowConstructorTabTest : public ::testing::Test {
protected:
    WindowConstructorTabTest() : log(std::make_shared<CallLog>()) {
        platform::Screen::SetResolution(static_cast<int>(ScreenWidth), 1280);
        root = &SceneObject::CreateUI("Root").GetTransform();
        bar = &SceneObject::CreateUI("TabBar", root).AddComponent<RecordingTabBar>();
        bar->log = log;
        binder.Add<MediatorA>(DebugTab::Logs);
        binder.Add<MediatorB>(DebugTab::Network);
        binder.Add<MediatorC>(DebugTab::Storage);
    }

    // A view under the root, its rectangle at (10, 20) sized (50, 100), and
    // when asked a child rectangle at (5, 6) sized (30, 40) as its tab view.
    TestView& MakeView(bool withTabView = false) {
        auto& object = SceneObject::CreateUI("View", root);
        auto& view = object.AddComponent<TestView>();
        view.group = object.AddComponent<platform::CanvasGroup>();
        object.GetRectTransform()->SetAnchoredPosition({10, 20});
        object.GetRectTransform()->SetSizeDelta({50, 100});
        if (withTabView) {
            auto* tabView = SceneObject::CreateUI("TabView", &object.GetTransform()).GetRectTransform();
            tabView->SetAnchoredPosition({5, 6});
            tabView->SetSizeDelta({30, 40});
            view.overrideTabView = tabView;
        }
        return view;
    }

    template <typename TMediator>
    std::shared_ptr<TMediator> Insert(Tabs& tabs, bool withTabView = false) {
        auto& view = MakeView(withTabView);
        auto mediator = std::make_shared<TMediator>(view, log);
        tabs.InsertTab(mediator, view);
        return mediator;
    }

    // Three tabs A, B, C, none open, their calls forgotten.
    Tabs ThreeTabs() {
        Tabs tabs(bar, binder);
        a = Insert<MediatorA>(tabs);
        b = Insert<MediatorB>(tabs);
        c = Insert<MediatorC>(tabs);
        log->clear();
        return tabs;
    }

    static float X(const windowtest::RecordingMediator& mediator) {
        return mediator.View()->GetRectTransform()->AnchoredPosition().x;
    }
    std::vector<float> Xs() const { return {X(*a), X(*b), X(*c)}; }

    testsupport::SceneScope scope;
    std::shared_ptr<CallLog> log;
    platform::Transform* root = nullptr;
    RecordingTabBar* bar = nullptr;
    Binder binder;
    std::shared_ptr<MediatorA> a;
    std::shared_ptr<MediatorB> b;
    std::shared_ptr<MediatorC> c;
};

TEST_F(WindowConstructorTabTest, InsertingFitsTheTabAboveTheBarParksTheWindowRightAndInitialisesIt) {
    struct Case {
        bool withTabView;
        Vector2 ownPosition, ownSize;
        std::optional<Vector2> tabPosition, tabSize;
    };
    // The size's y becomes -h (not 100 - h); the position's y gains h / 2.
    const Case cases[] = {
        {false, {10 + ScreenWidth, 80}, {50, -120}, std::nullopt, std::nullopt},
        {true, {10 + ScreenWidth, 20}, {50, 100}, Vector2{5, 66}, Vector2{30, -120}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.withTabView ? "with a tab view" : "own rectangle");
        log->clear();
        Tabs tabs(bar, binder);
        auto& view = MakeView(test.withTabView);
        auto mediator = std::make_shared<MediatorA>(view, log);
        tabs.InsertTab(mediator, view);

        EXPECT_THAT(*log, ElementsAre("Bar.Height", "A.OnInitialize", "Bar.SetAsLastSibling"));
        const auto* own = view.GetRectTransform();
        EXPECT_EQ(own->AnchoredPosition(), test.ownPosition);
        EXPECT_EQ(own->SizeDelta(), test.ownSize);
        if (test.tabPosition) {
            EXPECT_EQ(view.overrideTabView->AnchoredPosition(), *test.tabPosition);
            EXPECT_EQ(view.overrideTabView->SizeDelta(), *test.tabSize);
        }

        ASSERT_EQ(tabs.Count(), 1);
        const auto& record = tabs[0];
        EXPECT_EQ(record.Mediator, mediator);
        EXPECT_EQ(record.Rectangle.Get(), own);
        EXPECT_EQ(record.Tab.Get(), test.withTabView ? view.overrideTabView.Get() : own);
        EXPECT_EQ(record.Group.Get(), view.group.Get());
        EXPECT_EQ(record.Motor.Get(), nullptr);
        EXPECT_EQ(record.Mode, framework::OpenMode::Overlay);
        EXPECT_EQ(tabs.OpenedIndex(), -1);
        EXPECT_EQ(bar->GetTransform().GetSiblingIndex(), static_cast<int>(root->ChildCount()) - 1);
    }
}

TEST_F(WindowConstructorTabTest, AStretchedTabEndsAboveABarAtTheBottom) {
    root->Object().GetRectTransform()->SetSizeDelta({ScreenWidth, 1280});
    Tabs tabs(bar, binder);
    auto& view = MakeView();
    auto* rect = view.GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    tabs.InsertTab(std::make_shared<MediatorA>(view, log), view);
    EXPECT_FLOAT_EQ(rect->Rect().height, 1280 - 120);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 120);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 0);
}

TEST_F(WindowConstructorTabTest, MovingPlacesInViewOrOneScreenWidthAside) {
    struct Case {
        const char* name;
        AttachSide side;
        bool isView;
        std::optional<float> x;  // none: the "side" range error
    };
    const Case cases[] = {
        {"right", AttachSide::Right, false, 10 + ScreenWidth},
        {"left", AttachSide::Left, false, 10 - ScreenWidth},
        {"view ignores right", AttachSide::Right, true, 0},
        {"view ignores top", AttachSide::Top, true, 0},
        {"view ignores an undeclared side", static_cast<AttachSide>(7), true, 0},
        {"top", AttachSide::Top, false, std::nullopt},
        {"bottom", AttachSide::Bottom, false, std::nullopt},
        {"undeclared side", static_cast<AttachSide>(7), false, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto* rect = MakeView().GetRectTransform();
        if (test.x) {
            Tabs::MoveUIWindow(rect, test.side, test.isView);
            EXPECT_EQ(rect->AnchoredPosition(), Vector2(*test.x, 20));
            EXPECT_NO_THROW(Tabs::MoveUIWindow(nullptr, test.side, test.isView));
            continue;
        }
        for (auto* target : {rect, static_cast<platform::RectTransform*>(nullptr)}) {
            try {
                Tabs::MoveUIWindow(target, test.side, test.isView);
                ADD_FAILURE() << "no error";
            } catch (const platform::ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.ParamName(), "side");
                EXPECT_EQ(e.Message(), "Specified argument was out of the range of valid values.");
            }
        }
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    }
}

TEST_F(WindowConstructorTabTest, OpeningFocusesTheTabRunsTheCallbackThenMovesTheOpenOneAside) {
    auto tabs = ThreeTabs();
    const auto init = [&](framework::IMediator& m) {
        dynamic_cast<windowtest::RecordingMediator&>(m).Record("Init");
    };
    const auto first = tabs.OpenWindowSilently<MediatorA>([&](MediatorA& m) { init(m); });
    EXPECT_EQ(first.Mediator, a);
    EXPECT_THAT(*log, ElementsAre("A.SetInteraction(True)", "A.OnFocus", "A.Init", "Bar.OpenTabSmooth(Logs)"));
    EXPECT_THAT(Xs(), ElementsAre(0, 10 + ScreenWidth, 10 + ScreenWidth));
    EXPECT_EQ(tabs.OpenedIndex(), 0);

    log->clear();
    const auto third = tabs.OpenWindowSilently(MediatorType::Of<MediatorC>(), init);
    EXPECT_EQ(third.Mediator, c);
    EXPECT_THAT(*log, ElementsAre("C.SetInteraction(True)", "C.OnFocus", "C.Init", "A.SetInteraction(False)",
                                  "A.OnUnfocused", "Bar.OpenTabSmooth(Storage)"));
    EXPECT_THAT(Xs(), ElementsAre(-ScreenWidth, 10 + ScreenWidth, 0));
    EXPECT_FALSE(a->View()->group->BlocksRaycasts());
    EXPECT_TRUE(c->View()->group->BlocksRaycasts());

    log->clear();
    tabs.OpenWindowSilently<MediatorB>();
    EXPECT_THAT(*log, ElementsAre("B.SetInteraction(True)", "B.OnFocus", "C.SetInteraction(False)",
                                  "C.OnUnfocused", "Bar.OpenTabSmooth(Network)"));
    EXPECT_THAT(Xs(), ElementsAre(-ScreenWidth, 0, ScreenWidth));
    EXPECT_EQ(tabs.OpenedIndex(), 1);

    log->clear();
    const auto again = tabs.OpenWindowSilently(MediatorType::Of<MediatorB>(), init);
    EXPECT_EQ(again.Mediator, b);
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_EQ(bar->selected, DebugTab::Network);
}

TEST_F(WindowConstructorTabTest, RecordsAreFoundByPositionMediatorAndExactClass) {
    auto tabs = ThreeTabs();
    EXPECT_EQ(tabs[0].Mediator, a);
    EXPECT_EQ(tabs[2].Mediator, c);
    for (int outside : {-1, 3}) {
        try {
            static_cast<void>(tabs[outside]);
            ADD_FAILURE() << "no error at " << outside;
        } catch (const platform::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "index");
        }
    }
    EXPECT_EQ(tabs.Find(b.get())->Mediator, b);
    EXPECT_EQ(tabs.Find<MediatorC>()->Mediator, c);
    EXPECT_EQ(tabs.Find(MediatorType::Of<MediatorA>())->Mediator, a);
    EXPECT_FALSE(tabs.Find(static_cast<const framework::IMediator*>(nullptr)).has_value());
    EXPECT_FALSE(tabs.Find<DerivedA>().has_value());
    EXPECT_TRUE(tabs.Has<MediatorA>());
    EXPECT_FALSE(tabs.Has<DerivedA>());
    EXPECT_FALSE(tabs.Has<windowtest::RecordingMediator>());

    std::vector<std::shared_ptr<framework::IMediator>> order;
    for (const auto& record : tabs) order.push_back(record.Mediator);
    EXPECT_THAT(order, ElementsAre(a, b, c));

    tabs.OpenWindowSilently<MediatorB>();
    log->clear();
    tabs.Dispose();
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.OpenedIndex(), 1);
    EXPECT_TRUE(b->IsActive());
}

TEST_F(WindowConstructorTabTest, AFailedOpenChangesNothing) {
    enum class Extra { None, SecondB, UnboundDerivedA };
    struct Case {
        const char* name;
        Extra extra;
        const MediatorType& type;
        std::string message;
    };
    const Case cases[] = {
        {"no tab of the class", Extra::None, MediatorType::Of<DerivedA>(),
         "Specified argument was out of the range of valid values."},
        {"two tabs of the class", Extra::SecondB, MediatorType::Of<MediatorB>(),
         "Index was outside the bounds of the array."},
        {"a tab without a tab value", Extra::UnboundDerivedA, MediatorType::Of<DerivedA>(),
         "The given key 'windowtest.DerivedA' was not present in the dictionary."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto tabs = ThreeTabs();
        if (test.extra == Extra::SecondB) Insert<MediatorB>(tabs);
        if (test.extra == Extra::UnboundDerivedA) Insert<DerivedA>(tabs);
        tabs.OpenWindowSilently<MediatorA>();
        const auto before = Xs();
        log->clear();
        try {
            tabs.OpenWindowSilently(test.type, [&](framework::IMediator&) { log->push_back("Init"); });
            ADD_FAILURE() << "no error";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), test.message);
        }
        EXPECT_THAT(*log, IsEmpty());
        EXPECT_EQ(Xs(), before);
        EXPECT_EQ(tabs.OpenedIndex(), 0);
        EXPECT_EQ(bar->selected, DebugTab::Logs);
    }
}

TEST_F(WindowConstructorTabTest, WithoutABarNothingIsInsertedOrOpened) {
    Tabs none(nullptr, binder);
    EXPECT_EQ(none.Switcher(), nullptr);
    auto& view = MakeView();
    EXPECT_THROW(none.InsertTab(std::make_shared<MediatorA>(view, log), view), platform::NullReferenceException);
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(view.GetRectTransform()->AnchoredPosition(), Vector2(10, 20));

    auto tabs = ThreeTabs();
    EXPECT_EQ(tabs.Switcher(), bar);
    tabs.OpenWindowSilently<MediatorA>();
    SceneObject::DestroyImmediate(bar->Object());
    log->clear();
    EXPECT_EQ(tabs.Switcher(), nullptr);
    EXPECT_THROW(tabs.OpenWindowSilently<MediatorB>(), platform::NullReferenceException);
    EXPECT_THAT(*log, IsEmpty());
    EXPECT_THAT(Xs(), ElementsAre(0, 10 + ScreenWidth, 10 + ScreenWidth));
}

TEST_F(WindowConstructorTabTest, ATabNeedsAMediator) {
    Tabs tabs(bar, binder);
    try {
        tabs.InsertTab(nullptr, MakeView());
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "mediator");
    }
    EXPECT_THAT(*log, IsEmpty());
}

TEST(MediatorToTabBinderTest, EntriesKeepTheirOrderAndKeysAreExactClasses) {
    Binder binder;
    binder.Add<MediatorC>(DebugTab::Logs);
    binder.Add(MediatorType::Of<MediatorA>(), DebugTab::Storage);
    binder.Add<DerivedA>(DebugTab::Network);
    std::vector<std::string> keys;
    for (const auto& [type, tab] : binder) keys.push_back(type.Name() + "=" + platform::ToString(tab));
    EXPECT_THAT(keys, ElementsAre("MediatorC=Logs", "MediatorA=Storage", "DerivedA=Network"));
    EXPECT_EQ(binder.Count(), 3);
    EXPECT_EQ(binder[MediatorType::Of<MediatorA>()], DebugTab::Storage);
    EXPECT_EQ(binder.TryGetValue(MediatorType::Of<DerivedA>()), DebugTab::Network);
    EXPECT_FALSE(binder.ContainsKey(MediatorType::Of<MediatorB>()));
    EXPECT_EQ(binder.TryGetValue(MediatorType::Of<MediatorB>()), std::nullopt);

    try {
        binder.Add<MediatorA>(DebugTab::Logs);
        FAIL() << "no error";
    } catch (const platform::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: windowtest.MediatorA");
    }
    try {
        static_cast<void>(binder[MediatorType::Of<MediatorB>()]);
        FAIL() << "no error";
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "The given key 'windowtest.MediatorB' was not present in the dictionary.");
    }
    EXPECT_EQ(binder[MediatorType::Of<MediatorA>()], DebugTab::Storage);
    EXPECT_EQ(binder.Count(), 3);
}

TEST(MediatorToTabBinderTest, OtherKeysPrintThemselves) {
    MediatorToTabBinder<std::string, DebugTab> binder;
    binder.Add("logs", DebugTab::Logs);
    EXPECT_THROW(binder.Add("logs", DebugTab::Network), platform::ArgumentException);
    try {
        static_cast<void>(binder["net"]);
        FAIL() << "no error";
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "The given key 'net' was not present in the dictionary.");
    }
}

}  // namespace
