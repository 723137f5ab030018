/*
 * Drives the categories window through its two modes, the overview of categories and the single
 * category, against a director whose answers the test releases by hand. Open shows the overview,
 * OpenPuzzles taps a header and leaves the first page pending, and AnswerPuzzles sets the
 * category, raises the update and completes the request. The time between request and answer is
 * where the tests look at the indicator, leave the category or close the window. Failed answers
 * lead to the error window and its Retry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hub/ui/CategoryWindowMediatorUI.h"
#include "hub/ui/ScrollerHeaderAbyss.h"
#include "hub/ui/SingleCategoryController.h"
#include "hub/ui/SplitCategoryController.h"
#include "platform/core/Exception.h"
#include "tests/hub/ui/CatalogWindowsFixture.h"

namespace {

using hub::CategoryWindowAction;
using hub::CategoryWindowMediatorUI;
using Rows = std::vector<std::string>;
using Asked = std::vector<std::pair<std::string, int>>;

class CategoryWindowTest : public uitest::CatalogWindowsFixture {
protected:
    CategoryWindowTest() {
        // Puzzles must stay first, because OpenPuzzles taps the header at index 0. Quiet has no
        // games, to show that an empty category still gets its header and row.
        categories->categories = {uitest::Group("puzzle", "Puzzles", uitest::Games("p", 4)),
                                  uitest::Group("quiet", "Quiet", {}),
                                  uitest::Group("merge", "Merge", uitest::Games("m", 2))};
    }
    // Tests read cells as soon as this returns, so the frame after opening is run here.
    std::shared_ptr<CategoryWindowMediatorUI> Open() {
        conductor->OpenCategories();
        auto window = conductor->Get<CategoryWindowMediatorUI>();
        scope.Step();
        return window;
    }
    static hub::CategoryWindowViewUI& View(const CategoryWindowMediatorUI& window) { return *window.View(); }
    static bool TopPanel(const CategoryWindowMediatorUI& window) {
        return View(window)._categoryToPanelRoot->ActiveSelf();
    }
    static bool Indicator(const CategoryWindowMediatorUI& window) {
        return View(window)._loadingIndicator->Object().ActiveSelf();
    }
    // The delegate is the controller of the current mode, so asking for T also checks which mode
    // the window is in. Ask again after a switch, since the reference is to the delegate of that
    // moment.
    template <typename T>
    static T& Active(const CategoryWindowMediatorUI& window) {
        auto* controller = dynamic_cast<T*>(window.Delegate().get());
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // Taps the header of the first category and answers nothing yet.
    hub::SingleCategoryController& OpenPuzzles(const CategoryWindowMediatorUI& window) {
        // The overview alternates headers and rows of games, so index 0 is the Puzzles header and
        // index 1 its games.
        auto* header = dynamic_cast<hub::ScrollerHeaderAbyss*>(View(window).Scroller()->GetCellViewAtDataIndex(0));
        EXPECT_NE(header, nullptr);
        Tap(header->Object());
        return Active<hub::SingleCategoryController>(window);
    }
    // The director's answer to the single category's request: the category with `count` games.
    void AnswerPuzzles(bool ok, int count) {
        // Answer runs this callback before it completes the request, so the category is in place
        // when the waiting code resumes. A failed answer leaves the current category alone and
        // raises no update.
        categories->pages.Answer(ok, [&] {
            if (!ok) return;
            categories->current = uitest::Group("puzzle", "Puzzles", uitest::Games("p", count));
            categories->categoryUpdate.Raise("puzzle");
        });
        scope.Step();
    }
};

TEST_F(CategoryWindowTest, TheOverviewShowsAHeaderOverASidewaysRowPerCategory) {
    auto window = Open();
    EXPECT_EQ(uitest::Outline(Active<hub::SplitCategoryController>(*window).Data()),
              (Rows{"H:Puzzles", "R4", "H:Quiet", "R0", "H:Merge", "R2"}));
    EXPECT_FALSE(TopPanel(*window));
    EXPECT_FALSE(Indicator(*window));
    // Quiet adds no names, so p3 is followed directly by m0.
    EXPECT_EQ(uitest::VisibleGames(*View(*window).Scroller()), (std::vector<std::string>{"p0", "p1", "p2", "p3", "m0", "m1"}));
    EXPECT_TRUE(analytics->shown.empty()) << "sideways rows count no impressions";
}

TEST_F(CategoryWindowTest, ACategoryUpdateRebuildsTheOverviewWhereItStands) {
    // Nine categories give 18 rows, enough to scroll well away from the top; a rebuild that went
    // back to the start would then show.
    for (int i = 0; i < 6; ++i) categories->categories.push_back(uitest::Group("c" + std::to_string(i), "More", uitest::Games("c", 3)));
    auto window = Open();
    auto& list = *View(*window).Scroller();
    list.SetScrollPosition(700);
    categories->categories.push_back(uitest::Group("new", "New", uitest::Games("n", 1)));
    categories->categoriesUpdate.Raise();
    // Three categories from the constructor, six from the loop and one added now make ten, each
    // with a header and a row: 20.
    EXPECT_EQ(Active<hub::SplitCategoryController>(*window).Data().size(), 20u);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 700);
}

TEST_F(CategoryWindowTest, AHeaderTapShowsTheCategoryWithItsTitleAndIndicatorUntilItsFirstPage) {
    auto window = Open();
    auto& single = OpenPuzzles(*window);
    EXPECT_EQ(single.ObservedId(), "puzzle");
    // The tap alone sends the request for 15 games. It is still unanswered here, so the panel, the
    // title and the indicator checked next do not depend on the page.
    EXPECT_EQ(categories->asked, (Asked{{"puzzle", 15}}));
    EXPECT_TRUE(TopPanel(*window));
    EXPECT_TRUE(Indicator(*window));
    EXPECT_EQ(View(*window)._categoryHeader->Text(), "Puzzles");
    EXPECT_TRUE(uitest::VisibleGames(*View(*window).Scroller()).empty()) << "the overview's cells are gone";

    AnswerPuzzles(true, 7);
    EXPECT_FALSE(Indicator(*window));
    EXPECT_TRUE(TopPanel(*window));
    // Seven games in containers of at most three: 3 + 3 + 1.
    EXPECT_EQ(uitest::Outline(single.Data()), (Rows{"C3", "C3", "C1"}));
    EXPECT_EQ(uitest::VisibleGames(*View(*window).Scroller()).size(), 7u);
    // The bundles p0 to p6 differ, so the once-per-bundle table lets all seven through. The
    // overview counted none of them beforehand.
    EXPECT_EQ(analytics->shown.size(), 7u) << "the first rows come from the list's own reload and count";
}

TEST_F(CategoryWindowTest, PagingAsksForThreeAndRebuildsFromTheWholeCategory) {
    auto window = Open();
    auto& single = OpenPuzzles(*window);
    AnswerPuzzles(true, 30);
    auto& list = *View(*window).Scroller();
    list.SetScrollPosition(1500);
    scope.Step();
    // No page may be loading at this point, so that the request for three checked below can only
    // come from the next scroll.
    ASSERT_FALSE(single.LoadingNew());
    ScrollTo(list, 0.75f);
    EXPECT_EQ(categories->asked, (Asked{{"puzzle", 15}, {"puzzle", 3}}));
    // Read after the scroll and before the answer, because this is the position that the rebuild
    // has to keep.
    const float position = list.ScrollPosition();
    // The answer carries the whole category of 33 games, not just the three new ones. In threes
    // that is 11 rows, where 30 games made 10.
    AnswerPuzzles(true, 33);
    EXPECT_EQ(uitest::Outline(single.Data()).size(), 11u);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), position);

    categories->categoryUpdate.Raise("merge");
    EXPECT_EQ(uitest::Outline(single.Data()).size(), 11u) << "updates of other categories are ignored";
}

TEST_F(CategoryWindowTest, ExitCategoryReturnsToANewOverview) {
    auto window = Open();
    OpenPuzzles(*window);
    AnswerPuzzles(true, 3);
    Tap(Find(View(*window).Object(), "ExitCategoryButton"));
    EXPECT_EQ(uitest::Outline(Active<hub::SplitCategoryController>(*window).Data()).size(), 6u);
    EXPECT_FALSE(TopPanel(*window));
    EXPECT_FALSE(Indicator(*window));
    // The new overview's data can be read right after the tap; the cells are read after a frame.
    scope.Step();
    EXPECT_EQ(uitest::VisibleGames(*View(*window).Scroller()).front(), "p0");
    EXPECT_THROW(window->ProcessClickButton(CategoryWindowAction::Unknown), platform::ArgumentOutOfRangeException);
}

TEST_F(CategoryWindowTest, TheCategoriesTabKeepsTheSingleCategoryAndHomeSwitchesWindows) {
    auto window = Open();
    OpenPuzzles(*window);
    window->ProcessClickUserPanel(hub::UserPanelType::Categories, true);
    EXPECT_NE(dynamic_cast<hub::SingleCategoryController*>(window->Delegate().get()), nullptr);
    EXPECT_THROW(window->ProcessClickUserPanel(hub::UserPanelType::Unknown, true),
                 platform::ArgumentOutOfRangeException);
    // The tab is looked up while the window can still be reached. The test then drops its own
    // pointer and keeps a weak one, so expired() shows whether anything else still holds the
    // closed window.
    auto& home = Find(View(*window).Object(), "HomeTab");
    const std::weak_ptr<hub::CategoryWindowMediatorUI> closed = window;
    window.reset();
    Tap(home);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"GameSelectionWindow"}));
    EXPECT_TRUE(closed.expired()) << "the categories window let go";
}

TEST_F(CategoryWindowTest, LeavingWhileTheFirstPageLoadsIgnoresItsLateAnswer) {
    auto window = Open();
    OpenPuzzles(*window);
    auto& list = *View(*window).Scroller();
    // Closes with the first page still pending. The test's own pointer keeps the window alive, so
    // its view can be checked after disposal.
    conductor->Close(window);
    EXPECT_FALSE(TopPanel(*window)) << "disposal hides the top panel";
    EXPECT_FALSE(Indicator(*window));
    AnswerPuzzles(true, 5);
    EXPECT_TRUE(OpenWindows().empty());

    // The second round leaves by the exit button, with the window still open, and the late answer
    // is a failure instead of a success.
    window = Open();
    OpenPuzzles(*window);
    Tap(Find(View(*window).Object(), "ExitCategoryButton"));
    // Answers go to the oldest request. The closed window's request was used up above, so this
    // failure belongs to the category just left.
    categories->pages.Answer(false);
    scope.Step();
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CategoryWindow"})) << "no error window for a left category";
    (void)list;
}

TEST_F(CategoryWindowTest, AFailedFirstPageOffersARetryThatShowsTheCategory) {
    auto window = Open();
    auto& single = OpenPuzzles(*window);
    AnswerPuzzles(false, 0);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CategoryWindow", "LoadErrorWindow"}));
    EXPECT_TRUE(Indicator(*window)) << "still loading";
    TapRetry();
    // Retry repeats the first request unchanged, with 15 games and not the three of a later page.
    EXPECT_EQ(categories->asked, (Asked{{"puzzle", 15}, {"puzzle", 15}}));
    AnswerPuzzles(true, 4);
    EXPECT_FALSE(Indicator(*window));
    EXPECT_EQ(uitest::Outline(single.Data()), (Rows{"C3", "C1"}));
    EXPECT_EQ(uitest::VisibleGames(*View(*window).Scroller()).size(), 4u);
}

TEST_F(CategoryWindowTest, ARetryKeptAfterTheCategoryWasLeftDoesNothing) {
    auto window = Open();
    OpenPuzzles(*window);
    AnswerPuzzles(false, 0);
    // Changes the mode beneath the open error window, so Retry is tapped when its category is no
    // longer shown. The count of one below is the original request.
    window->OpenSplitCategory();
    TapRetry();
    EXPECT_EQ(categories->asked.size(), 1u);
}

TEST_F(CategoryWindowTest, AGameTappedInTheOverviewLoads) {
    auto window = Open();
    scope.Step();
    auto* row = dynamic_cast<hub::ScrollerHorizontalScroll*>(View(*window).Scroller()->GetCellViewAtDataIndex(1));
    ASSERT_NE(row, nullptr);
    // Items count from 0, so the second item of the Puzzles row is p1.
    Tap(row->GetActiveView()[1]->Object());
    ASSERT_EQ(games->loaded.size(), 1u);
    EXPECT_EQ(games->loaded[0]->name, "p1");
}

}  // namespace
