/*
 * Runs the home and category windows against a development backend over local HTTP, with the real
 * directors in between. A scroll or tap makes a window ask its director, the director fetches a
 * page through the shared loader, and the answer becomes rows whose icons load later. Answers
 * arrive while frames run, so the tests step frames until a condition holds before they check the
 * result. Setup has a fixed order: start the backend, publish its address, select the server, load
 * the remote values, then fetch the first pages. Teardown closes the windows before the directors
 * they listen to are disposed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/devbackend/BackendFault.h"
#include "app/devbackend/DevBackend.h"
#include "hub/ads/AdsStub.h"
#include "hub/catalog/HubCatalogDirector.h"
#include "hub/catalog/HubCategoryDirector.h"
#include "hub/catalog/SpriteLazyLoaderDirector.h"
#include "hub/core/HubSettings.h"
#include "hub/remoteconfig/GameAnalyticsRemoteConfigDirector.h"
#include "hub/runtime/OrientationDirector.h"
#include "hub/server/ServerLoaderDirector.h"
#include "hub/server/ServerSelectionDirector.h"
#include "hub/ui/CategoryWindowMediatorUI.h"
#include "hub/ui/GameSelectionWindowMediatorUI.h"
#include "hub/ui/ScrollerHeaderAbyss.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/SingleCategoryController.h"
#include "hub/ui/SplitCategoryController.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Screen.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"
#include "platform/webview/ScriptedWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/hub/ui/CatalogWindowsFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/SourceTree.h"

namespace {

using Rows = std::vector<std::string>;

// The development backend on the demo content, five games a page, and the real
// download service, server selection, remote values, directors and icon loader.
struct DemoServices {
    // The member initializers below have already built the services when this body runs. That
    // works because the first request is made later, in the fixture's constructor, after the
    // address has been published here.
    DemoServices() {
        // The bridge is a process-wide singleton, so it is reset at both ends to keep state from
        // passing between tests.
        platform::AndroidJavaBridge::Instance().Reset();
        hub::DevBackendOptions options;
        options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
        // Small pages make paging visible with little content: the home window needs a second
        // request after five games.
        options.catalogPageSize = 5;
        options.categoryPageSize = 2;
        backend = std::make_unique<hub::DevBackend>(std::move(options));
        backend->Start(0);
        auto settings = hub::HubSettings::Current();
        // The address is read after Start, and the running backend is the only candidate, so
        // server selection can choose nothing else.
        settings.SetBackendCandidates({backend->Address()});
        hub::HubSettings::SetCurrent(settings);
    }
    ~DemoServices() {
        backend->Stop();
        // The settings are global too; without this the next test would inherit the address of a
        // stopped backend.
        hub::HubSettings::ResetCurrent();
        platform::AndroidJavaBridge::Instance().Reset();
    }

    // Binds the very objects held below, so a window and the test body look at the same directors
    // and a test can read the state a window works on.
    void BindTo(platform::DiContainer& container) {
        container.Bind<hub::IHubCatalogDirector>().FromInstance(catalog);
        container.Bind<hub::IHubCategoryDirector>().FromInstance(categories);
        container.Bind<hub::IRecentlyPlayedGamesDirector>().FromInstance(recent);
        container.Bind<hub::ISpriteLazyLoaderDirector>().FromInstance(icons);
        container.Bind<hub::IAnalyticsDirector>().FromInstance(analytics);
        container.Bind<hub::IHubGameLoader>().FromInstance(games);
    }

    // Empty until the constructor body fills it. As the first member it is destroyed last, after
    // the services that talk to it.
    std::unique_ptr<hub::DevBackend> backend;
    std::shared_ptr<uitest::ImpressionAnalytics> analytics = std::make_shared<uitest::ImpressionAnalytics>();
    // Members are initialized in the order they are declared, so `loader` has to stay above
    // `selection`, `catalog`, `categories` and `icons`, and `sdk` above `remote`.
    std::shared_ptr<hub::ServerLoaderDirector> loader = std::make_shared<hub::ServerLoaderDirector>();
    std::shared_ptr<hub::ServerSelectionDirector> selection = std::make_shared<hub::ServerSelectionDirector>(loader);
    std::shared_ptr<platform::SimulatedGameAnalytics> sdk = std::make_shared<platform::SimulatedGameAnalytics>();
    std::shared_ptr<hub::GameAnalyticsRemoteConfigDirector> remote =
        std::make_shared<hub::GameAnalyticsRemoteConfigDirector>(sdk);
    // Shares the loader, server selection, analytics and remote values with `categories`, but has
    // its own orientation director and ads stub.
    std::shared_ptr<hub::HubCatalogDirector> catalog = std::make_shared<hub::HubCatalogDirector>(
        loader, std::make_shared<hub::OrientationDirector>(), analytics, selection, std::make_shared<hub::AdsStub>(),
        remote);
    std::shared_ptr<hub::HubCategoryDirector> categories = std::make_shared<hub::HubCategoryDirector>(
        loader, std::make_shared<hub::OrientationDirector>(), analytics, selection, std::make_shared<hub::AdsStub>(),
        remote);
    std::shared_ptr<hub::SpriteLazyLoaderDirector> icons =
        std::make_shared<hub::SpriteLazyLoaderDirector>(loader, analytics);
    std::shared_ptr<uitest::ListedRecentlyPlayed> recent = std::make_shared<uitest::ListedRecentlyPlayed>();
    std::shared_ptr<uitest::RecordingGameLoader> games = std::make_shared<uitest::RecordingGameLoader>();
};

class DemoCatalogWindowsTest : public uitest::CatalogWindowsTest<DemoServices> {
protected:
    DemoCatalogWindowsTest() {
        // The order matters: the directors fetch from the selected server and use the remote
        // values, so both are awaited before the first pages. EXPECT is used because a fatal
        // assertion returns from its function, which a constructor does not allow.
        EXPECT_TRUE(Await(selection->SelectServer({})));
        // Started without waiting; the awaited step on the next line runs the frames.
        remote->InitializeSdkAsync({}).Forget();
        EXPECT_NE(Await(remote->InitializeRemoteConfigAsync({})), nullptr);
        EXPECT_TRUE(Await(catalog->InitializeAsync("null", "", {}, {})));
        EXPECT_TRUE(Await(categories->InitializeAsync("", {}, {})));
    }
    ~DemoCatalogWindowsTest() override {
        // The windows close first and one frame runs, so they can let go of the directors while
        // those still exist. Disposing first would leave open windows attached to disposed
        // directors.
        manager->CloseWindows();
        scope.Step();
        icons->Dispose();
        catalog->Dispose();
        categories->Dispose();
    }

    template <typename T>
    T Await(const platform::Task<T>& task) {
        // Frames have to keep running during the wait, because the work behind the task moves on
        // with them. EXPECT is used since a fatal assertion cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(testsupport::RunFramesUntil(scope.Frames(), [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    bool RunUntil(const std::function<bool()>& done) { return testsupport::RunFramesUntil(scope.Frames(), done); }
    void Fault(std::string pattern, std::string_view kind) {
        const auto fault = hub::BackendFault::TryMake(std::move(pattern), kind);
        // An unknown kind yields no fault. The assertion then leaves just this helper, not the
        // calling test, but the test is marked as failed.
        ASSERT_TRUE(fault.has_value());
        backend->AddFault(*fault);
    }
    // Counts home pages alone: category requests start with "/catalog/category" and do not match.
    // Tests compare the number with an earlier one or with the first load.
    int PageRequests() const {
        const auto requests = backend->Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [](const std::string& r) { return r.starts_with("/catalog?page="); }));
    }
    // Every visible tile shows its icon.
    static bool IconsShown(platform::RecyclingListScroller& list) {
        // Stays false while no tile holds a game, so a wait on this function does not end on a
        // list that is still empty.
        bool any = false;
        for (auto* cell : list.ActiveCellViews()) {
            const auto check = [&](hub::PreviewGameItemUI* item) {
                // A slot without a game passes: a row with one game leaves its other slots empty,
                // and they will never get an icon.
                if (!item || !item->Data()) return true;
                any = true;
                return item->_icon->Sprite() != nullptr;
            };
            // Games sit in two kinds of rows, sideways scrolling ones and fixed containers. Other
            // cells, such as headers, match neither cast and are skipped.
            if (auto* row = dynamic_cast<hub::ScrollerHorizontalScroll*>(cell)) {
                for (auto* item : row->GetActiveView())
                    if (!check(item)) return false;
            } else if (auto* container = dynamic_cast<hub::CatalogContainerHorizontal*>(cell)) {
                for (const auto& slot : container->Instances())
                    if (!check(slot.Get())) return false;
            }
        }
        return any;
    }
    static platform::RecyclingListScroller& List(const hub::GameSelectionWindowMediatorUI& home) {
        return *home.View()->Scroller();
    }
    std::shared_ptr<hub::GameSelectionWindowMediatorUI> OpenHome() {
        auto home = conductor->OpenGameSelection();
        // Runs one frame so the list is laid out before a test reads or scrolls it.
        scope.Step();
        return home;
    }
};

TEST_F(DemoCatalogWindowsTest, TheHomeWindowFillsItsRowsAndPagesNearTheEnd) {
    auto home = OpenHome();
    auto& list = List(*home);
    // H marks a header and C a row with its number of games. The first page holds five: four in
    // Popular, split 3 and 1, and the fifth under New Games.
    EXPECT_EQ(uitest::Outline(home->Data()), (Rows{"H:Popular", "C3", "C1", "H:New Games", "C1"}));
    EXPECT_EQ(icons->OnSpriteLoaded().Count(), 1u) << "the window listens while open";

    // Halfway down is not close enough to the end to ask for the next page.
    ScrollTo(list, 0.5f);
    EXPECT_FALSE(home->LoadingNew()) << "not yet";
    ScrollTo(list, 1);
    EXPECT_TRUE(home->LoadingNew());
    ASSERT_TRUE(RunUntil([&] { return !home->LoadingNew(); }));
    // The second page brings the total to ten games. It continues New Games, whose row grows from
    // 1 to 3 in place under the same header, and then adds Relax.
    EXPECT_EQ(uitest::Outline(home->Data()),
              (Rows{"H:Popular", "C3", "C1", "H:New Games", "C3", "H:Relax", "C3"}));
    EXPECT_GT(PageRequests(), 1) << "over real HTTP";

    // Nothing is left to load, but the loading flag must still fall back to false and the seven
    // rows must stay as they are.
    ScrollTo(list, 1);
    ASSERT_TRUE(RunUntil([&] { return !home->LoadingNew(); }));
    EXPECT_EQ(uitest::Outline(home->Data()).size(), 7u) << "the end brings nothing";
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
}

TEST_F(DemoCatalogWindowsTest, AFailedPageOpensTheErrorWindowAndItsRetryResumesPaging) {
    auto home = OpenHome();
    auto& list = List(*home);
    // Set after the window has opened, so the first page is already there and the failure hits the
    // next one.
    Fault("/catalog?page=*", "500");
    ScrollTo(list, 1);
    ASSERT_TRUE(RunUntil([&] { return conductor->Has<hub::LoadErrorWindowMediatorUI>(); }));
    // The flag stays up while the error window is open, because the page is still owed and the
    // retry will finish it.
    EXPECT_TRUE(home->LoadingNew());
    ScrollTo(list, 0.9f);
    ScrollTo(list, 1);
    // Read after the extra scrolling, so a request made before the retry cannot be mistaken for
    // the retry's own.
    const int asked = PageRequests();

    // Has to come before the retry, which would otherwise run into the same fault.
    backend->ClearFaults();
    TapRetry();
    ASSERT_TRUE(RunUntil([&] { return !home->LoadingNew(); }));
    EXPECT_GT(PageRequests(), asked) << "the retry asked again";
    EXPECT_EQ(uitest::Outline(home->Data()).back(), "C3");
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
}

TEST_F(DemoCatalogWindowsTest, IconsReachTheVisibleTilesAndTheScreenshotShowsThem) {
    auto home = OpenHome();
    auto& list = List(*home);
    // Icons arrive after the tiles, so the screenshot waits for them; taken earlier it could show
    // tiles without pictures.
    ASSERT_TRUE(RunUntil([&] { return IconsShown(list); }));
    const auto shot = platform::RenderScreenshot();
    EXPECT_TRUE(testsupport::SaveScreenshot(shot, "home-window-demo-catalog"));
}

TEST_F(DemoCatalogWindowsTest, AGamePlayedComesFirstUnderContinueWhenTheWindowIsFocusedAgain) {
    auto home = OpenHome();
    // Taken from the second group, so its place at the top later cannot come from the normal
    // catalog order.
    const auto played = catalog->Container()[1]->games[0];
    recent->Save(played->Id());
    // Saving alone is not what the test relies on: another window is opened and closed so the home
    // window regains focus and builds its rows again.
    conductor->OpenRateUs();
    conductor->Close<hub::RateUsWindowMediatorUI>();
    scope.Step();
    EXPECT_EQ(uitest::Outline(home->Data()).front(), "H:Continue");
    ASSERT_TRUE(RunUntil([&] { return IconsShown(List(*home)); }));
    EXPECT_EQ(uitest::VisibleGames(List(*home)).front(), played->name);
    EXPECT_TRUE(testsupport::SaveScreenshot(platform::RenderScreenshot(), "home-window-continue"));
}

TEST_F(DemoCatalogWindowsTest, CategoriesShowTheOverviewOneCategoryAndBackAgain) {
    conductor->OpenCategories();
    auto window = conductor->Get<hub::CategoryWindowMediatorUI>();
    scope.Step();
    auto& view = *window->View();
    auto& list = *view.Scroller();
    // Headers and rows alternate, giving eight entries. R marks a sideways row with its number of
    // games. The cast to a reference throws if the window is not in overview mode, so it checks
    // the mode as well.
    EXPECT_EQ(uitest::Outline(
                  dynamic_cast<hub::SplitCategoryController&>(*window->Delegate()).Data()),
              (Rows{"H:Puzzle", "R3", "H:Merge", "R2", "H:Brain Teasers", "R3", "H:All Games", "R8"}));
    ASSERT_TRUE(RunUntil([&] { return IconsShown(list); }));
    EXPECT_TRUE(testsupport::SaveScreenshot(platform::RenderScreenshot(), "categories-window-demo"));

    // Index 4 is the third header: Puzzle is at 0, Merge at 2 and Brain Teasers at 4, with their
    // rows in between.
    auto* header = dynamic_cast<hub::ScrollerHeaderAbyss*>(list.GetCellViewAtDataIndex(4));
    ASSERT_NE(header, nullptr);
    Tap(header->Object());
    // The title and the loading indicator must change at once, before the category's page has
    // arrived.
    EXPECT_EQ(view._categoryHeader->Text(), "Brain Teasers");
    EXPECT_TRUE(view._loadingIndicator->Object().ActiveSelf());
    // The delegate is fetched again because the tap has swapped the controller.
    auto& single = dynamic_cast<hub::SingleCategoryController&>(*window->Delegate());
    ASSERT_TRUE(RunUntil([&] { return !single.Data().empty(); }));
    scope.Step();
    EXPECT_FALSE(view._loadingIndicator->Object().ActiveSelf());
    EXPECT_FALSE(uitest::VisibleGames(list).empty());
    EXPECT_TRUE(testsupport::SaveScreenshot(platform::RenderScreenshot(), "single-category-demo"));

    Tap(Find(view.Object(), "ExitCategoryButton"));
    EXPECT_FALSE(view._categoryToPanelRoot->ActiveSelf());
    // Leaving brings back the overview controller with its eight entries.
    EXPECT_EQ(dynamic_cast<hub::SplitCategoryController&>(*window->Delegate()).Data().size(), 8u);
}

TEST_F(DemoCatalogWindowsTest, ACategoryPageThatFailsOpensTheErrorWindowAndItsRetryShowsTheCategory) {
    conductor->OpenCategories();
    auto window = conductor->Get<hub::CategoryWindowMediatorUI>();
    scope.Step();
    auto& view = *window->View();
    // The overview is already loaded, so this fault affects just the page of the single category.
    Fault("/catalog/category/merge*", "500");
    window->OpenSingleCategory("merge", "Merge");
    ASSERT_TRUE(RunUntil([&] { return conductor->Has<hub::LoadErrorWindowMediatorUI>(); }));
    // The indicator keeps showing behind the error window, since the category is still waiting for
    // its page.
    EXPECT_TRUE(view._loadingIndicator->Object().ActiveSelf());

    backend->ClearFaults();
    TapRetry();
    auto& single = dynamic_cast<hub::SingleCategoryController&>(*window->Delegate());
    ASSERT_TRUE(RunUntil([&] { return !single.Data().empty(); }));
    scope.Step();
    EXPECT_FALSE(view._loadingIndicator->Object().ActiveSelf());
    // Exactly the two Merge games, matching the R2 row of the overview.
    EXPECT_EQ(uitest::VisibleGames(*view.Scroller()), (std::vector<std::string>{"Gem Garden", "Color Flow"}));
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CategoryWindow"}));
}

TEST_F(DemoCatalogWindowsTest, LeavingACategoryWhileItLoadsBindsNothingToTheList) {
    conductor->OpenCategories();
    auto window = conductor->Get<hub::CategoryWindowMediatorUI>();
    scope.Step();
    auto& list = *window->View()->Scroller();
    // The delay keeps the answer on its way while the window returns to the overview.
    Fault("/catalog/category/merge*", "slow:300");
    window->OpenSingleCategory("merge", "Merge");
    window->OpenSplitCategory();
    // Waits until the backend has seen the request. Without this the test could pass merely
    // because nothing had been asked yet.
    ASSERT_TRUE(RunUntil([&] {
        const auto requests = backend->Requests();
        return std::any_of(requests.begin(), requests.end(),
                           [](const std::string& r) { return r.starts_with("/catalog/category/merge"); });
    }));
    // Runs on so that the late answer has time to arrive and be handled before the list is
    // checked.
    scope.Frames().Advance(1.0);
    scope.Step(3);
    // The list must still read from the overview controller; a late page that bound itself would
    // have replaced it.
    EXPECT_NE(dynamic_cast<hub::SplitCategoryController*>(list.DataSource()), nullptr) << "the late answer binds nothing";
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CategoryWindow"}));

}

}  // namespace
