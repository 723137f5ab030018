/*
 * Checks which listed apps get a tile in the community window, what a tap on a tile reports, and
 * where the tabs and buttons lead. Build makes the view from its template, gives it the test's own
 * list and initialises the mediator directly, so tests that use it call OnDestroy themselves. One
 * test opens the window through the conductor instead and compares its tiles with the template's
 * list. The list check and the store link are static calls and need no window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/ui/AuthenticationWindowMediatorUI.h"
#include "hub/ui/CommunityWindowMediatorUI.h"
#include "hub/ui/CommunityWindowTemplate.h"
#include "hub/ui/HubLinks.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Texture2D.h"
#include "tests/hub/ui/ToolWindowsFixture.h"

namespace {

using hub::CommunityGameData;
using hub::CommunityWindowMediatorUI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Passing false for the icon leaves it null, which the template's list check refuses for an app
// that has a bundle.
std::shared_ptr<CommunityGameData> App(std::string name, std::string bundle, std::int64_t iosId, bool icon = true) {
    auto app = std::make_shared<CommunityGameData>();
    app->name = std::move(name);
    app->androidBundle = std::move(bundle);
    app->iosAppId = iosId;
    if (icon) app->icon = platform::Sprite::Create(std::make_shared<platform::Texture2D>(8, 8));
    return app;
}

class CommunityWindowTest : public uitest::ToolWindowsFixture {
protected:
    // A window over the given list, initialised as the windows manager would.
    CommunityWindowMediatorUI& Build(std::vector<std::shared_ptr<CommunityGameData>> games) {
        auto* root = platform::Resources::Instantiate(hub::CommunityWindowTemplate::Key);
        view = root->GetComponent<hub::CommunityWindowViewUI>();
        // The list has to be in the view before OnInitialize, as the tests expect the tiles to
        // come from it.
        view->_games = std::move(games);
        built = std::make_shared<CommunityWindowMediatorUI>(*view, conductor, analytics);
        built->OnInitialize();
        scope.Step();
        return *built;
    }
    // Reads the tiles of the mediator that Build made, in their order, so Build has to run first.
    std::vector<std::string> Tiles() const {
        std::vector<std::string> names;
        for (auto* cell : built->Instances()) names.push_back(cell->_name->Text());
        return names;
    }

    // Points to a component of the scene object that Build instantiates and does not own it.
    hub::CommunityWindowViewUI* view = nullptr;
    std::shared_ptr<CommunityWindowMediatorUI> built;
};

TEST_F(CommunityWindowTest, EntriesWithoutABundleGetNoTileAndTheRestKeepTheirOrder) {
    // The entry without a bundle stands between two others, so a gap or a changed order would show
    // in the names.
    Build({App("A", "com.a", 1), App("Nameless", "", 2), App("B", "com.b", 3), App("C", "com.c", 4)});
    EXPECT_THAT(Tiles(), ElementsAre("A", "B", "C"));
    EXPECT_EQ(built->Instances()[0]->Object().Parent(), &view->ItemsRoot()->Object());
    built->OnDestroy();
}

TEST_F(CommunityWindowTest, AnEmptyListOpensWithNoTiles) {
    Build({});
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_EQ(view->ItemsRoot()->Object().Children().size(), 0u);
    built->OnDestroy();
}

TEST_F(CommunityWindowTest, ATapOnATileReportsTheCrossPromotion) {
    // The second id does not fit in 32 bits, so a narrowing on its way to the analytics call would
    // change the expected text.
    Build({App("A", "com.a", 1), App("B", "com.b", 1234567890123)});
    built->Instances()[1]->ClickItem();
    EXPECT_THAT(analytics->calls, ElementsAre("OpenClickCrossPromo(com.b, 1234567890123, comm_ui)"));
    built->OnDestroy();
    EXPECT_THAT(built->Instances(), IsEmpty()) << "the tiles' handlers are gone";
}

TEST_F(CommunityWindowTest, TheBuildsListIsCheckedWhenTheTemplateIsBuilt) {
    EXPECT_NO_THROW(hub::CommunityWindowTemplate::CheckListedGames(hub::CommunityWindowTemplate::ListedGames()));
    // An entry without a bundle gets no tile, so its missing icon is accepted.
    EXPECT_NO_THROW(hub::CommunityWindowTemplate::CheckListedGames({App("No tile", "", 1, false)}));
    try {
        // The first app is complete, so the error has to name the second one, with both its name
        // and its bundle.
        hub::CommunityWindowTemplate::CheckListedGames({App("A", "com.a", 1), App("Iconless", "com.x", 2, false)});
        FAIL() << "no error";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The community app \"Iconless\" (com.x) has no icon");
    }
}

TEST_F(CommunityWindowTest, TheOpenedWindowShowsTheBuildsAppsAndItsTabsSwitch) {
    conductor->OpenCommunity();
    auto window = conductor->Get<CommunityWindowMediatorUI>();
    scope.Step();
    const auto listed = hub::CommunityWindowTemplate::ListedGames();
    // Stops the test on a mismatch, since the code below takes the first element of both lists.
    // Equal sizes also mean that the template's list has no entry without a bundle.
    ASSERT_EQ(window->Instances().size(), listed.size());
    Tap(window->Instances()[0]->Object());
    EXPECT_THAT(analytics->calls, ElementsAre("OpenClickCrossPromo(" + listed[0]->androidBundle + ", " +
                                              std::to_string(listed[0]->iosAppId) + ", comm_ui)"));
    // Tapping the tab of the window already open must leave it as the only one.
    Tap(Find(window->View()->Object(), "CommunityTab"));
    EXPECT_THAT(OpenWindows(), ElementsAre("CommunityWindow"));
    Tap(Find(window->View()->Object(), "DiscordButton"));
    EXPECT_THAT(links.urls, ElementsAre(std::string(hub::HubLinks::DiscordInvite)));
    // The tab is found before the test lets go of its pointer; after that the weak pointer tells
    // whether the closed window is still held elsewhere.
    auto& settings = Find(window->View()->Object(), "SettingsTab");
    const std::weak_ptr<CommunityWindowMediatorUI> closed = window;
    window.reset();
    Tap(settings);
    EXPECT_THAT(OpenWindows(), ElementsAre("AuthenticationWindow"));
    EXPECT_TRUE(conductor->Has<hub::AuthenticationWindowMediatorUI>());
    EXPECT_TRUE(closed.expired()) << "the community window let go";
}

TEST_F(CommunityWindowTest, TheStorePageLinkEncodesTheBundle) {
    // The bundle goes into a query string, where a bare & would end the id and start another
    // parameter. So & becomes %26, = becomes %3D and the space %20.
    CommunityWindowMediatorUI::OpedDefaultGameStore(*App("A", "com.a&b=c d", 1));
    EXPECT_THAT(links.urls,
                ElementsAre(std::string(hub::HubLinks::StoreWebHost) + "/store/apps/details?id=com.a%26b%3Dc%20d"));
}

TEST_F(CommunityWindowTest, AnUnknownActionIsOutOfRange) {
    Build({});
    // A try block instead of EXPECT_THROW, because the parameter name in the exception is checked
    // as well.
    try {
        built->ProceedButtonAction(hub::CommunityWindowAction::Unknown);
        FAIL() << "no error";
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "action");
    }
    built->OnDestroy();
}

}  // namespace
