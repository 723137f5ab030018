/*
 * Follows the home window from its catalog data to the cells on screen, with fakes standing in for
 * the catalog, the recent games, the icons and the statistics. Opening the window turns the
 * catalog into a flat list of headers and rows of up to three games, and the list makes cells from
 * it on the next frame. Catalog updates, scrolling, taps and a return from another window then
 * change that list or ask for more. Closing the window has to end those connections, which the
 * later tests check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hub/ui/CategoryWindowMediatorUI.h"
#include "hub/ui/GameSelectionWindowMediatorUI.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "platform/core/Exception.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/hub/ui/CatalogWindowsFixture.h"

namespace {

using hub::GameSelectionWindowMediatorUI;
using hub::UserPanelType;
using Rows = std::vector<std::string>;

// Adds to the shared fixture what the home tests repeat: opening the window, reaching its list and
// filling a long catalog.
class HomeWindowTest : public uitest::CatalogWindowsFixture {
protected:
    // The step is part of opening, because the list has no cells before the next frame.
    std::shared_ptr<GameSelectionWindowMediatorUI> Open() {
        auto home = conductor->OpenGameSelection();
        scope.Step();
        return home;
    }
    platform::RecyclingListScroller& List(const GameSelectionWindowMediatorUI& home) { return *home.View()->Scroller(); }
    // A catalog long enough to scroll: row "A" of `count` games.
    void LongCatalog(int count = 30) { catalog->rows = {uitest::Group({}, "A", uitest::Games("a", count))}; }
};

TEST_F(HomeWindowTest, CatalogRowsGoUnderTheirNamesInRowsOfThreeAfterTheContinuePair) {
    catalog->rows = {uitest::Group({}, "A", uitest::Games("a", 4)), uitest::Group({}, "Empty", {}),
                     uitest::Group({}, "B", uitest::Games("b", 3))};
    auto home = Open();
    // "H" is a header and "C" a catalog row with its number of games: four games become C3 and C1.
    // The empty container leaves no trace, not even a header.
    EXPECT_EQ(uitest::Outline(home->Data()), (Rows{"H:A", "C3", "C1", "H:B", "C3"}));
    // Closed and opened again because the window has to read the new recent ids while it builds
    // its list.
    conductor->Close(home);

    recent->ids = {"com.test.b1@", "com.test.gone@", "com.test.a0@"};
    home = Open();
    // "R" is the row of recently played games. Three ids give R2, because the middle one matches
    // no game in the catalog.
    EXPECT_EQ(uitest::Outline(home->Data()), (Rows{"H:Continue", "R2", "H:A", "C3", "C1", "H:B", "C3"}));
    // Index 1, since the "Continue" header takes index 0.
    const auto& played = dynamic_cast<const hub::HorizontalCatalog&>(*home->Data()[1]).Games;
    EXPECT_EQ(played[0]->name, "b1") << "newest first; ids without a loaded game are skipped";
    EXPECT_EQ(played[1], catalog->rows[0]->games[0]) << "the catalog's own record";
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
}

TEST_F(HomeWindowTest, AContainerNamedLikeAnEarlierOneAddsItsRowsWithoutASecondHeader) {
    catalog->rows = {uitest::Group({}, "A", uitest::Games("a", 2)), uitest::Group({}, "B", uitest::Games("b", 1)),
                     uitest::Group({}, "A", uitest::Games("x", 4))};
    auto home = Open();
    // The four games of the second "A" follow B's row as C3 and C1. They are neither moved up to
    // the first "A" nor used to fill its C2.
    EXPECT_EQ(uitest::Outline(home->Data()), (Rows{"H:A", "C2", "H:B", "C1", "C3", "C1"}));
}

TEST_F(HomeWindowTest, TheListFillsOnTheNextFrameAndItsFirstRowsCountTheirGamesOnce) {
    // Both containers use the prefix "a", so B's three games carry the same bundles as the first
    // three of A.
    catalog->rows = {uitest::Group({}, "A", uitest::Games("a", 6)), uitest::Group({}, "B", uitest::Games("a", 3))};
    auto home = Open();
    auto& list = List(*home);
    EXPECT_FALSE(uitest::VisibleGames(list).empty());
    const auto shown = analytics->shown;
    EXPECT_EQ(shown, (std::vector<std::string>{"com.test.a0", "com.test.a1", "com.test.a2", "com.test.a3",
                                               "com.test.a4", "com.test.a5"}))
        << "row B repeats A's first games: each bundle counts once";
}

TEST_F(HomeWindowTest, RebuiltCellsOfAPageCountNothingAndCellsScrolledIntoViewLaterDo) {
    LongCatalog();
    auto home = Open();
    auto& list = List(*home);
    const auto first = analytics->shown.size();
    ASSERT_GT(first, 0u);
    // Some games must still be out of view, or the scrolling below would have nothing new to
    // count.
    ASSERT_LT(first, 30u);

    // Empties the table of counted bundles, so that a rebuilt cell could be counted again. Only
    // then does the unchanged size prove something about the reload.
    analytics->table->TakeAll();  // a statistics batch went out
    // The 31st game opens an eleventh row at the very end of the list, which is why it is the last
    // one counted after scrolling down.
    catalog->rows[0]->games.push_back(uitest::Games("n", 1)[0]);
    catalog->update.Raise();
    EXPECT_TRUE(analytics->shown.size() == first) << "the locked reload counts no impressions";

    ScrollTo(list, 1);
    EXPECT_GT(analytics->shown.size(), first) << "rows scrolled into view count";
    EXPECT_EQ(analytics->shown.back(), "com.test.n0");
}

TEST_F(HomeWindowTest, APageMergesInPlaceWithoutMovingTheList) {
    LongCatalog();
    catalog->rows.push_back(uitest::Group({}, "B", uitest::Games("b", 3)));
    auto home = Open();
    auto& list = List(*home);
    // A position away from the top, so that a reload which resets the list would show up as a
    // change from 900.
    list.SetScrollPosition(900);
    scope.Step();
    catalog->rows[0]->games.push_back(uitest::Games("n", 1)[0]);
    catalog->update.Raise();
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 900);
    const auto outline = uitest::Outline(home->Data());
    // 31 games make 11 rows: with A's header that is indexes 0 to 11, then B's header at 12 and
    // its row at 13, so 14 entries.
    EXPECT_EQ(outline.size(), 14u);
    EXPECT_EQ(outline[11], "C1") << "row A ends with the new game";
    EXPECT_EQ(outline[12], "H:B");
}

// Takes paging through its states: idle, pending, failed and idle again. Only the idle state lets
// a scroll send a request.
TEST_F(HomeWindowTest, ScrollingPastSevenTenthsAsksOncePerRequestAndAFailureWaitsForRetry) {
    LongCatalog();
    auto home = Open();
    auto& list = List(*home);
    ScrollTo(list, 0.69f);
    EXPECT_EQ(catalog->pages.requests, 0);
    // The threshold itself counts: 0.69 asks for nothing, 0.7 does.
    ScrollTo(list, 0.7f);
    EXPECT_EQ(catalog->pages.requests, 1);
    ScrollTo(list, 0.9f);
    EXPECT_EQ(catalog->pages.requests, 1) << "nothing more while a page is pending";

    catalog->pages.Answer(false);
    scope.Step();
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow", "LoadErrorWindow"}));
    ScrollTo(list, 0.8f);
    ScrollTo(list, 1);
    EXPECT_EQ(catalog->pages.requests, 1) << "no paging after a failure";

    // The retry closes the error window and sends the request itself, without another scroll.
    TapRetry();
    EXPECT_EQ(catalog->pages.requests, 2);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
    catalog->pages.Answer(true);  // the end: no new games
    scope.Step();
    // An answer without new games does not end paging; it only makes the window ready to ask
    // again.
    ScrollTo(list, 0.95f);
    EXPECT_EQ(catalog->pages.requests, 3) << "each later scroll past 0.7 asks again";
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
}

// Tries both orders: first the page fails and the window closes before the retry, then the window
// closes before the page fails.
TEST_F(HomeWindowTest, APageAnsweredAfterTheWindowClosedAndALateRetryChangeNothing) {
    LongCatalog();
    auto home = Open();
    ScrollTo(List(*home), 0.8f);
    catalog->pages.Answer(false);
    ASSERT_EQ(catalog->pages.requests, 1);
    ScrollTo(List(*home), 1);
    conductor->Close(home);
    scope.Step();
    // The error window outlives the home window, so its button must cope with an owner that no
    // longer exists.
    TapRetry();
    EXPECT_EQ(catalog->pages.requests, 1) << "the retry finds its window gone";
    EXPECT_TRUE(OpenWindows().empty());

    home = Open();
    ScrollTo(List(*home), 0.8f);
    conductor->Close(home);
    // The answer reaches a window that is already closed and must not open an error window on its
    // behalf.
    catalog->pages.Answer(false);
    scope.Step();
    EXPECT_TRUE(OpenWindows().empty()) << "no error window for a closed window";
}

TEST_F(HomeWindowTest, ReturningToTheWindowPutsTheGameJustPlayedFirst) {
    catalog->rows = {uitest::Group({}, "A", uitest::Games("a", 4))};
    auto home = Open();
    EXPECT_EQ(uitest::Outline(home->Data()).front(), "H:A");
    // Opening and closing another window is what makes the home window return to the front and
    // read the recent games again.
    conductor->OpenRateUs();
    recent->Save("com.test.a2@");
    conductor->Close<hub::RateUsWindowMediatorUI>();
    EXPECT_EQ(uitest::Outline(home->Data()), (Rows{"H:Continue", "R1", "H:A", "C3", "C1"}));
    scope.Step();
    conductor->OpenRateUs();
    recent->Save("com.test.a3@");
    conductor->Close<hub::RateUsWindowMediatorUI>();
    scope.Step();
    // Recent entries are updated within the one "Continue" pair: a second game turns R1 into R2
    // and adds no further header.
    EXPECT_EQ(uitest::Outline(home->Data()), (Rows{"H:Continue", "R2", "H:A", "C3", "C1"})) << "the pair is kept";
    EXPECT_EQ(uitest::VisibleGames(List(*home)).front(), "a3");
    // With no recent games left, the return has to take the whole pair out again, header included.
    recent->ids.clear();
    conductor->OpenRateUs();
    conductor->Close<hub::RateUsWindowMediatorUI>();
    EXPECT_EQ(uitest::Outline(home->Data()).front(), "H:A");
}

TEST_F(HomeWindowTest, ATappedGameLoadsWhenWebGamesRunAndOtherwiseTheToastSaysSo) {
    catalog->rows = {uitest::Group({}, "A", uitest::Games("a", 3))};
    auto home = Open();
    // Index 0 is the header of "A", so the tiles are in the cell at index 1. The third tile
    // belongs to `games[2]`.
    auto& row = *dynamic_cast<hub::CatalogContainerHorizontal*>(List(*home).GetCellViewAtDataIndex(1));
    Tap(row.Instances()[2]->Object());
    ASSERT_EQ(games->loaded.size(), 1u);
    EXPECT_EQ(games->loaded[0], catalog->rows[0]->games[2]);

    // Without a web view backend web games cannot run, so the next tap must end in the toast and
    // leave the loaded count at 1.
    platform::WebViewFactory::ClearBackend();
    Tap(row.Instances()[0]->Object());
    EXPECT_EQ(games->loaded.size(), 1u);
    EXPECT_EQ(home->View()->_informer->_sourceText->Text(), "Unsupported Platform!");
}

TEST_F(HomeWindowTest, TheBottomBarKeepsHomeMarkedAndSwitchesToTheCategoriesWindow) {
    auto home = Open();
    // Choosing the tab of the window already open must neither close it nor open a second one.
    home->ProcessClickUserPanel(UserPanelType::Home, true);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
    EXPECT_THROW(home->ProcessClickUserPanel(UserPanelType::Unknown, true), platform::ArgumentOutOfRangeException);
    // Covers a value outside the enum, which the cast allows; it must be refused just like
    // Unknown.
    EXPECT_THROW(home->ProcessClickUserPanel(static_cast<UserPanelType>(9), true),
                 platform::ArgumentOutOfRangeException);

    auto& bar = *home->View()->_userPanel;
    const std::weak_ptr<hub::GameSelectionWindowMediatorUI> closed = home;
    // Gives up the test's own reference. While it was held, `closed` could not expire, whatever
    // the window did. `bar` is fetched earlier because it is reached through `home`.
    home.reset();
    Tap(Find(bar.Object(), "CategoriesTab"));
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CategoryWindow"}));
    EXPECT_TRUE(conductor->Has<hub::CategoryWindowMediatorUI>());
    EXPECT_TRUE(closed.expired()) << "the home window let go";
}

TEST_F(HomeWindowTest, IconsAreAskedForTheCellsBeingMadeAndReachOnlyVisibleTiles) {
    LongCatalog();
    auto home = Open();
    auto& list = List(*home);
    // A copy, so that requests made later do not change what is checked here.
    const auto requested = icons->requests;
    EXPECT_FALSE(requested.empty());
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "http://icons.test/a29.png"), 0)
        << "the end of the list is not made yet";
    // The cell already exists, so the icon travels through the loader's event to the tile showing
    // this address. The neighbouring tile stays empty.
    const auto sprite = icons->Deliver("http://icons.test/a0.png");
    auto& first = *dynamic_cast<hub::CatalogContainerHorizontal*>(list.GetCellViewAtDataIndex(1));
    EXPECT_EQ(first.Instances()[0]->_icon->Sprite(), sprite);
    EXPECT_EQ(first.Instances()[1]->_icon->Sprite(), nullptr);
    EXPECT_EQ(catalog->rows[0]->games[0]->icon, nullptr) << "the record gets it when a cell is made";

    // No cell shows this game yet, so the icon only stays with the loader until scrolling makes
    // the cell.
    icons->Deliver("http://icons.test/a29.png");
    ScrollTo(list, 1);
    // 30 games make ten rows at indexes 1 to 10 after the header. The last row holds a27 to a29,
    // so tile 2 is the game whose icon was delivered.
    const auto* last = dynamic_cast<hub::CatalogContainerHorizontal*>(list.GetCellViewAtDataIndex(10));
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last->Instances()[2]->_icon->Sprite(), nullptr) << "made with the icon the loader holds";
}

TEST_F(HomeWindowTest, AClosedWindowLetsGoOfTheListAndTheLoader) {
    LongCatalog();
    auto home = Open();
    auto& list = List(*home);
    // No frame runs after this, so the checks below hold only if closing itself drops the data
    // source and the subscriptions. A handler left behind would still be called for a window that
    // is gone.
    conductor->Close(home);
    EXPECT_EQ(list.DataSource(), nullptr);
    EXPECT_EQ(icons->Listeners(), 0u);
    EXPECT_EQ(catalog->update.Count(), 0u);
}

}  // namespace
