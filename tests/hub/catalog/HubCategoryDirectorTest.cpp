/*
 * Checks the category director from outside: by the requests the backend receives, the games the
 * director then holds and the events it raises. The fixture writes one categories.json and starts
 * the server; a test that calls SelectBackend gets paged categories over /catalog/category/, while
 * the one without it reads the static file. Watch is attached before the first load, so its
 * counters cover the whole run. The tests go through list loading, paging, late answers, failures
 * and retries, and the one-category list of a fresh organic install.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DotNetText.h"
#include "tests/hub/catalog/DirectorBackend.h"

namespace {

class HubCategoryDirectorTest : public catalogtest::DirectorBackendTest {
protected:
    // Five puzzle games in pages of two give p1,p2, then p3,p4, then p5, so page 4 is the first
    // empty one. The id "a b/{0}" is there for the test of encoded ids.
    HubCategoryDirectorTest() {
        Write("categories.json", Document({Group("puzzle", "Puzzle", {"p1", "p2", "p3", "p4", "p5"}),
                                           Group("word", "Word", {"w1"}), Group("empty", "Empty", {}),
                                           Group("a b/{0}", "Odd", {"o1"})}));
        Start(2);
        BuildRemoteConfig();
    }

    // The handlers write into the fixture, and nothing resets the counters between steps, so
    // expected values are totals for the whole test.
    void Watch(hub::HubCategoryDirector& director) {
        director.OnCategoriesUpdate().Add([this] { ++listUpdates_; });
        director.OnCategoryUpdate().Add([this](const std::string& id) { categoryUpdates_.push_back(id); });
    }

    std::vector<std::string> CategoryRequests() const {
        std::vector<std::string> pages;
        // The prefix does not match the list request /catalog/categories. It is 18 characters
        // long, so /catalog/category/puzzle?page=1&pl=1 becomes puzzle?page=1&pl=1.
        for (const auto& target : Requests())
            if (target.starts_with("/catalog/category/")) pages.push_back(target.substr(18));
        return pages;
    }

    int listUpdates_ = 0;
    std::vector<std::string> categoryUpdates_;
};

TEST_F(HubCategoryDirectorTest, TheListIsReadOnceWithEveryGame) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    Watch(*director);
    std::vector<float> progress;
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, [&](float value) { progress.push_back(value); })));
    // With true, Outline heads a row with the category id and not with its name: puzzle, not
    // Puzzle.
    EXPECT_EQ(Outline(director->Categories(), true), "puzzle:p1,p2,p3,p4,p5|word:w1|empty:|a b/{0}:o1");
    EXPECT_EQ(director->Categories()[1]->name, "Word");
    EXPECT_EQ(listUpdates_, 1);
    // This has to stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_EQ(progress.size(), 7u);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The whole request list is compared, so reading the list must not fetch a category page as
    // well.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/ping", "/catalog/categories?pl=1"}));

    EXPECT_TRUE(Await(director->LoadCategories({})));
    EXPECT_EQ(director->Categories().size(), 4u) << "a second read appends nothing";
    // A repeated load succeeds but raises no list event, so two loads count as one update.
    EXPECT_EQ(listUpdates_, 1);
}

TEST_F(HubCategoryDirectorTest, ACategoryComesOnePageAtATime) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, {})));
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 15, {})));
    EXPECT_EQ(Games(*director->Category()), "p1,p2") << "one whole page, whatever the count";
    // Each of these two calls moves one page on: pages 2 and 3 add p3,p4 and then p5 to the p1,p2
    // already held.
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 3, {})));
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 3, {})));
    EXPECT_EQ(Games(*director->Category()), "p1,p2,p3,p4,p5");
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 3, {}))) << "the end page";
    // Four loads raised three events: page 4 brought no games, so it succeeds without an update.
    EXPECT_EQ(categoryUpdates_, (std::vector<std::string>{"puzzle", "puzzle", "puzzle"}));
    EXPECT_EQ(director->Category()->id, "puzzle");
    EXPECT_EQ(director->Category()->games[0], director->Categories()[0]->games[0]) << "one model per game";

    // Opening another category ends the paging of puzzle. Coming back starts over with an empty
    // game list, which the last request shows: page=1, not page=5.
    EXPECT_TRUE(Await(director->LoadCategoryData("word", 15, {})));
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 15, {})));
    EXPECT_EQ(Games(*director->Category()), "p1,p2") << "reopened from page 1";
    EXPECT_EQ(CategoryRequests(),
              (std::vector<std::string>{"puzzle?page=1&pl=1", "puzzle?page=2&pl=1", "puzzle?page=3&pl=1",
                                        "puzzle?page=4&pl=1", "word?page=1&pl=1", "puzzle?page=1&pl=1"}));
}

TEST_F(HubCategoryDirectorTest, TheIdGoesIntoThePathEncoded) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, {})));
    EXPECT_TRUE(Await(director->LoadCategoryData("a b/{0}", 15, {})));
    // The id itself contains {0}, the text that marks the page number in an address. Encoded as
    // %7B0%7D it cannot be taken for that mark, and %2F keeps the slash from splitting the path.
    // Put in raw, the id would come out as "a b/1".
    EXPECT_EQ(CategoryRequests(), (std::vector<std::string>{"a%20b%2F%7B0%7D?page=1&pl=1"}));
    EXPECT_EQ(Games(*director->Category()), "o1");
}

TEST_F(HubCategoryDirectorTest, ALatePageOfACategoryLeftMeanwhileIsDropped) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, {})));

    // The fault delays puzzle but not word, so the answers arrive in the reverse of the order they
    // were asked for.
    AddFault("/catalog/category/puzzle", "slow:5");
    // Both loads are started before either is awaited. The second call makes word the current
    // category while page 1 of puzzle is still on its way.
    const auto slowA = director->LoadCategoryData("puzzle", 15, {});
    const auto fastB = director->LoadCategoryData("word", 15, {});
    EXPECT_TRUE(Await(fastB));
    // Shows that the two loads did overlap; otherwise the checks below could pass without a late
    // page.
    EXPECT_FALSE(slowA.IsCompleted());
    // A dropped page still completes its task with true, so the caller sees success although
    // neither games nor an event came from it.
    EXPECT_TRUE(Await(slowA));
    EXPECT_EQ(director->Category()->id, "word");
    EXPECT_EQ(Games(*director->Category()), "w1") << "A's page is not B's";
    EXPECT_EQ(categoryUpdates_, (std::vector<std::string>{"word"}));
}

TEST_F(HubCategoryDirectorTest, ALatePageOfTheSameCategoryOpenedAnewIsDropped) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, {})));

    // Both visits have the id puzzle here, so comparing ids could not tell the old page from the
    // new one. If the late page were accepted, the games would read p1,p2,p1,p2.
    AddFault("/catalog/category/puzzle", "slow:5");
    const auto firstA = director->LoadCategoryData("puzzle", 15, {});
    backend_->ClearFaults();
    EXPECT_TRUE(Await(director->LoadCategoryData("word", 15, {})));
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 15, {})));
    // Awaited before the checks, so that the late page has had its chance to be added.
    EXPECT_TRUE(Await(firstA));
    EXPECT_EQ(Games(*director->Category()), "p1,p2") << "page 1 once, not twice";
    EXPECT_EQ(categoryUpdates_, (std::vector<std::string>{"word", "puzzle"}));
}

TEST_F(HubCategoryDirectorTest, WithoutAServerCategoriesComeFromTheStaticFile) {
    // Without SelectBackend, the address passed to InitializeAsync is the source of the list.
    auto director = MakeCategoryDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->InitializeAsync(Url("/categories.json"), {}, {})));
    EXPECT_EQ(Outline(director->Categories(), true), "puzzle:p1,p2,p3,p4,p5|word:w1|empty:|a b/{0}:o1");
    EXPECT_TRUE(log_->Contains("Category Static: " + Url("/categories.json")));

    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 15, {})));
    EXPECT_EQ(Games(*director->Category()), "p1,p2,p3,p4,p5") << "served from the list already read";
    EXPECT_NE(director->Category(), director->Categories()[0]) << "a copy";
    // The first load already gave the whole category, so another one succeeds, adds nothing and
    // raises no event.
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 3, {})));
    EXPECT_EQ(director->Category()->games.size(), 5u);
    // An id the list does not have is no failure: the load returns true with an empty category,
    // again without an event.
    EXPECT_TRUE(Await(director->LoadCategoryData("unknown", 15, {})));
    EXPECT_TRUE(director->Category()->games.empty());
    EXPECT_EQ(categoryUpdates_, (std::vector<std::string>{"puzzle"}));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/categories.json"}));
}

TEST_F(HubCategoryDirectorTest, AnUnreadableListOrCategoryPageFailsAndTheRetryAsksForTheSamePage) {
    SelectBackend();
    // The text is valid JSON, but data is a number where rows are expected, so the download
    // succeeds and the reading fails.
    AddFault("/catalog/categories", "body:{\"data\": 5}");
    auto director = MakeCategoryDirector();
    Watch(*director);
    EXPECT_FALSE(Await(director->InitializeAsync("", {}, {})));
    EXPECT_TRUE(director->Categories().empty());

    AddFault("/catalog/category/puzzle", "500");
    // The failed list does not block a category load. Category() can be read even after this load
    // fails; it has no games then.
    EXPECT_FALSE(Await(director->LoadCategoryData("puzzle", 15, {})));
    EXPECT_TRUE(director->Category()->games.empty());
    EXPECT_TRUE(categoryUpdates_.empty());

    backend_->ClearFaults();
    EXPECT_TRUE(Await(director->LoadCategoryData("puzzle", 15, {})));
    EXPECT_EQ(Games(*director->Category()), "p1,p2");
    // The failure did not use up the page: had the retry moved on to page=2, p1 and p2 would be
    // missing.
    EXPECT_EQ(CategoryRequests(), (std::vector<std::string>{"puzzle?page=1&pl=1", "puzzle?page=1&pl=1"}));
}

TEST_F(HubCategoryDirectorTest, AnEmptyIdIsRefusedQuietly) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    Watch(*director);
    // The refusal comes before any download, and Category() can still be dereferenced afterwards.
    EXPECT_FALSE(Await(director->LoadCategoryData("", 15, {})));
    EXPECT_EQ(director->Category()->id, "");
    EXPECT_TRUE(CategoryRequests().empty());
    EXPECT_TRUE(Await(director->LoadCategories({}))) << "no list source yet: nothing to add";
    EXPECT_EQ(listUpdates_, 0);
}

TEST_F(HubCategoryDirectorTest, AFreshOrganicInstallWithoutAdsGetsTheFeaturedCategory) {
    SelectBackend();
    // Set before the director is made, so InitializeAsync already finds the install in this state.
    // The backend is selected too, yet the list does not come from it.
    MakeFreshOrganicInstall();
    auto director = MakeCategoryDirector();
    Watch(*director);
    std::vector<float> progress;
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, [&](float value) { progress.push_back(value); })));
    ASSERT_EQ(Outline(director->Categories(), true),
              "featured_games:com.demohub.tilecascade,com.demohub.gemgarden,com.demohub.blockorbit");
    EXPECT_EQ(director->Categories()[0]->name, "Featured Games");
    EXPECT_EQ(listUpdates_, 1);
    EXPECT_TRUE(log_->Contains("[HubCategory] Using limited categories (1 category with 3 games) because ads are "
                               "hidden for fresh organic traffic"));
    EXPECT_TRUE(log_->Contains("[HubCategory] Loaded limited categories with 1 category containing 3 games: "
                               "Tile Cascade, Gem Garden, Block Orbit"));

    // The same vector collects from both calls, so the expected {1, 1} means one final report from
    // InitializeAsync and one from this load.
    EXPECT_TRUE(Await(director->LoadCategoryData("featured_games", 15, [&](float value) { progress.push_back(value); })));
    EXPECT_TRUE(log_->Contains("[HubCategory] Loading limited category data for featured_games"));
    EXPECT_EQ(Games(*director->Category()), Games(*director->Categories()[0]));
    EXPECT_NE(director->Category(), director->Categories()[0]);
    EXPECT_EQ(progress, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(categoryUpdates_, (std::vector<std::string>{"featured_games"}));
    EXPECT_TRUE(Await(director->LoadCategories({})));
    EXPECT_EQ(listUpdates_, 1);
    EXPECT_TRUE(CategoryRequests().empty());
}

TEST_F(HubCategoryDirectorTest, InFullModeFeaturedGamesIsPagedLikeAnyOtherId) {
    SelectBackend();
    auto director = MakeCategoryDirector();
    EXPECT_TRUE(Await(director->InitializeAsync("", {}, {})));
    // categories.json has no featured_games, yet the id is requested from the server just as
    // puzzle is. The id alone must not lead to the limited data; that depends on the install state
    // set up in the test above.
    EXPECT_TRUE(Await(director->LoadCategoryData("featured_games", 15, {})));
    EXPECT_EQ(CategoryRequests(), (std::vector<std::string>{"featured_games?page=1&pl=1"}));
}

}  // namespace
