/*
 * Runs the two page sources against a local backend and checks how pages become a queue and the
 * queue becomes batches. BufferNewPageAsync downloads one page and queues its games; LoadNextAsync
 * takes games from the queue and buffers further pages when it runs short, until the count is met,
 * an empty page ends the source or a page fails. IsEndReached and CountBuffered show the state
 * between calls. Several tests put a fault on page 1, clear it and ask again, to show that a
 * failed page is not skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/CatalogPagination.h"
#include "hub/catalog/CategoryPagination.h"
#include "platform/core/Exception.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/hub/catalog/CatalogBackend.h"

using hub::CatalogPagination;
using hub::CategoryPagination;

namespace {

// Shared by the checks that expect the failure line and those that expect none, so both look for
// the same text.
constexpr const char* kJsonFailure = "JSON Deserialize Failed!";

class PaginationTest : public catalogtest::CatalogBackendTest {
protected:
    PaginationTest() {
        // A comes in two rows with B between them. Pages of two games cut this into a1,a2 and
        // b1,a3, so one group is spread over two pages.
        Write("catalog.json", Document({Group("", "A", {"a1", "a2"}), Group("", "B", {"b1"}),
                                        Group("", "A", {"a3"})}));
        Write("categories.json", Document({Group("puzzle", "Puzzle", {"p1", "p2", "p3", "p4", "p5"}),
                                           Group("word", "Word", {"w1"})}));
        Start();
    }

    // A new source starts at page 1 with an empty queue, so a test that needs a clean start makes
    // another one.
    std::shared_ptr<CatalogPagination> Catalog() {
        return std::make_shared<CatalogPagination>(Url("/catalog?page={0}"), loader_);
    }

    // Buffers one page, then takes what it queued, as the catalog director does.
    std::string NextPage(CatalogPagination& source) {
        // EXPECT is used because the ASSERT macros return without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(Await(source.BufferNewPageAsync({}, {})));
        // Asking for exactly the queued number keeps LoadNextAsync from downloading a further
        // page.
        const auto batch = Await(source.LoadNextAsync(source.CountBuffered(), {}, {}));
        EXPECT_TRUE(batch.IsSuccess());
        return Outline(batch.Data());
    }

    std::vector<std::string> CatalogRequests() const {
        // The prefix has 14 characters, so what is left is the page number: /catalog?page=3 gives
        // 3.
        std::vector<std::string> pages;
        for (const auto& target : Requests())
            if (target.starts_with("/catalog?page=")) pages.push_back(target.substr(14));
        return pages;
    }
};

}  // namespace

TEST_F(PaginationTest, CatalogPagesComeOneByOneUntilAnEmptyPageEndsThem) {
    auto source = Catalog();
    EXPECT_EQ(NextPage(*source), "A:a1,a2");
    EXPECT_TRUE(log_->Contains("info Pagination config: " + Url("/catalog?page=1")));
    EXPECT_EQ(NextPage(*source), "B:b1|A:a3") << "rows in the order they first come";
    EXPECT_FALSE(source->IsEndReached);

    // Page 3 is empty. That sets the end flag but does not move the page number on, so the next
    // buffering asks for 3 once more.
    EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {}))) << "the page that ends the catalog is a page";
    EXPECT_TRUE(source->IsEndReached);
    EXPECT_EQ(source->CountBuffered(), 0);
    EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
    EXPECT_EQ(CatalogRequests(), (std::vector<std::string>{"1", "2", "3", "3"})) << "the last page is asked again";

    // Past the end with an empty queue, a request for 5 games is a success without games, not a
    // failure.
    const auto after = Await(source->LoadNextAsync(5, {}, {}));
    EXPECT_TRUE(after.IsSuccess());
    EXPECT_TRUE(after.Data().Empty());
    EXPECT_EQ(CatalogRequests().size(), 4u) << "nothing is downloaded after the end";
}

TEST_F(PaginationTest, LoadingMoreThanIsQueuedBuffersFurtherPages) {
    // The callback holds a share of the vector, so a report stays valid however long the callback
    // is kept.
    auto reports = std::make_shared<std::vector<float>>();
    auto all = Catalog();
    const auto everything =
        Await(all->LoadNextAsync(100, {}, [reports](float progress) { reports->push_back(progress); }));
    EXPECT_TRUE(everything.IsSuccess());
    // Pages 1 and 2 hold four games, and the empty page 3 stops the loading short of 100. The
    // batch is grouped as a whole, so a3 joins a1,a2 although it came a page later.
    EXPECT_EQ(Outline(everything.Data()), "A:a1,a2,a3|B:b1");
    EXPECT_TRUE(all->IsEndReached);
    EXPECT_FALSE(reports->empty()) << "the downloads report their progress";

    auto some = Catalog();
    // Page 1 brings two games, so page 2 is needed for the third. It brings b1 and a3: b1 fills
    // the batch and a3 waits.
    const auto three = Await(some->LoadNextAsync(3, {}, {}));
    EXPECT_EQ(Outline(three.Data()), "A:a1,a2|B:b1");
    EXPECT_EQ(some->CountBuffered(), 1) << "the rest of the second page stays queued";
    EXPECT_FALSE(some->IsEndReached);

    // Counted before the call, since the two sources above have already made requests.
    const auto requests = CatalogRequests().size();
    auto none = Catalog();
    const auto nothing = Await(none->LoadNextAsync(0, {}, {}));
    EXPECT_TRUE(nothing.IsSuccess());
    EXPECT_TRUE(nothing.Data().Empty());
    EXPECT_EQ(CatalogRequests().size(), requests) << "a count of 0 downloads nothing";
}

TEST_F(PaginationTest, AFirstRowWithoutGamesEndsTheCatalog) {
    // The first row decides: B has a game, but it follows an empty first row and is not queued.
    AddFault("/catalog?page=1", "body:" + Document({Group("", "Empty", {}), Group("", "B", {"b1"})}));
    auto source = Catalog();
    EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
    EXPECT_TRUE(source->IsEndReached);
    EXPECT_EQ(source->CountBuffered(), 0) << "nothing of that page is queued";
}

TEST_F(PaginationTest, TextThatIsNoPageIsNoPage) {
    struct Row {
        std::string what;
        std::string body;
        std::string line;  // empty: no failure line
    };
    // The cases differ in how far they get. null is valid JSON but no page, so it fails without an
    // error line. The others fail in parsing or in the shape of their content and log one line
    // with the address and the text.
    const std::vector<Row> rows = {
        {"JSON null", "null", ""},
        {"not JSON", "<html>maintenance</html>", "json=<html>maintenance</html> message="},
        {"a row without bundles", R"({"data":[{"name":"A","bundles":[]},{"name":"B"}]})",
         R"(message=A group has no "bundles" array.)"},
        {"a null row", R"({"data":[null]})", "message=Unexpected JSON null"},
        {"no object", R"(["a1"])", "json=[\"a1\"] message="},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The checks below count lines, so leftovers of the previous case would upset the exact
        // counts of 1.
        log_->Clear();
        backend_->ClearFaults();
        AddFault("/catalog?page=1", "body:" + row.body);
        auto source = Catalog();
        EXPECT_FALSE(Await(source->BufferNewPageAsync({}, {})));
        EXPECT_FALSE(source->IsEndReached);
        EXPECT_EQ(source->CountBuffered(), 0);
        // The config line is written before the text is read, so it is there even when the text is
        // rejected.
        EXPECT_TRUE(log_->Contains("info Pagination config: "));
        if (row.line.empty()) {
            EXPECT_FALSE(log_->Contains(kJsonFailure));
        } else {
            // This check fixes the start of the line, with the address; the next one looks for the
            // part that belongs to the case.
            EXPECT_EQ(log_->CountContaining(std::string("error ") + kJsonFailure + " url=" + Url("/catalog?page=1") +
                                            "; json="),
                      1u);
            EXPECT_EQ(log_->CountContaining(row.line), 1u) << testing::PrintToString(log_->Lines());
        }
        backend_->ClearFaults();
        EXPECT_EQ(NextPage(*source), "A:a1,a2") << "the same page is asked again";
    }
}

TEST_F(PaginationTest, AServerErrorIsNoPageAndTheSamePageIsAskedAgain) {
    // 599 is the top of the 5xx range, so the rule is not tied to the common codes.
    for (const std::string status : {"500", "502", "503", "599"}) {
        SCOPED_TRACE(status);
        backend_->ClearFaults();
        AddFault("/catalog?page=1", status);
        AddFault("/catalog/category/puzzle?page=1", status);
        auto catalog = Catalog();
        auto category = std::make_shared<CategoryPagination>(Url("/catalog/category/puzzle?page={0}"), "puzzle",
                                                             loader_);
        EXPECT_FALSE(Await(catalog->BufferNewPageAsync({}, {})));
        EXPECT_FALSE(Await(category->BufferNewPageAsync({}, {})));
        EXPECT_FALSE(catalog->IsEndReached) << "a failure is not the end of the catalog";
        EXPECT_FALSE(category->IsEndReached);
        backend_->ClearFaults();
        EXPECT_EQ(NextPage(*catalog), "A:a1,a2");
        EXPECT_TRUE(Await(category->BufferNewPageAsync({}, {})));
        // The first page of puzzle holds p1 and p2, so a count of 2 shows that the source did not
        // lose its place.
        EXPECT_EQ(category->CountBuffered(), 2);
    }
}

TEST_F(PaginationTest, AMissingPageStillEndsTheCatalog) {
    // Unlike the 5xx codes above, 404 is taken as the page after the last one: the call succeeds
    // and the source is finished.
    AddFault("/catalog?page=1", "404");
    auto source = Catalog();
    EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
    EXPECT_TRUE(source->IsEndReached);
}

TEST_F(PaginationTest, APageThatDoesNotParseIsLoggedByItsStartOnly) {
    // 6 characters of tag and 1,048,576 of filler make 1,048,582 bytes. The log keeps the first
    // 300, which are the tag and 294 of the x, and then gives the full size.
    const std::string body = "<html>" + std::string(1 << 20, 'x');
    AddFault("/catalog?page=1", "body:" + body);
    auto source = Catalog();
    EXPECT_FALSE(Await(source->BufferNewPageAsync({}, {})));
    EXPECT_EQ(log_->CountContaining("json=<html>" + std::string(294, 'x') + "... (" + std::to_string(body.size()) +
                                    " bytes) message="),
              1u);
    // No other message may carry the whole body either. 2000 leaves room for the address and the
    // error text around the 300 characters.
    for (const auto& line : log_->Lines()) EXPECT_LT(line.size(), 2000u);
}

TEST_F(PaginationTest, EmptyTextIsNoPageWithoutALine) {
    AddFault("/catalog?page=1", "body:");
    auto source = Catalog();
    EXPECT_FALSE(Await(source->BufferNewPageAsync({}, {})));
    // Empty text stops earlier than bad JSON: not even the config line is written.
    EXPECT_FALSE(log_->Contains("Pagination config"));
    // The fault is still set, so this call meets the empty text again. It has to stop at the
    // failed page; going on until 4 games are there would never end.
    const auto batch = Await(source->LoadNextAsync(4, {}, {}));
    EXPECT_TRUE(batch.IsSuccess()) << "no page ends the batch, it does not fail it";
    EXPECT_TRUE(batch.Data().Empty());
}

TEST_F(PaginationTest, APageWithAByteOrderMarkIsReadAfterTheErrorTaggedLine) {
    AddFault("/catalog", "bom");
    auto source = Catalog();
    EXPECT_EQ(NextPage(*source), "A:a1,a2");
    ASSERT_EQ(log_->CountContaining("error BOM symbol detected! Json corrected."), 1u);
    EXPECT_FALSE(log_->Contains(kJsonFailure));
    // Kept in one variable because the iterators below must belong to the same container.
    const auto lines = log_->Lines();
    const auto config = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.find("Pagination config") != std::string::npos; });
    ASSERT_NE(config, lines.end());
    // The config line could be the last one, and an end iterator must not be dereferenced.
    ASSERT_NE(std::next(config), lines.end());
    EXPECT_NE(std::next(config)->find("BOM symbol detected!"), std::string::npos) << "the page is read after its line";
}

TEST_F(PaginationTest, ADownloadThatEndsInItsCancellationErrorEndsTheCall) {
    // The first call ends through the time limit, the second through the caller's token. Both
    // tasks must finish as canceled, so a caller need not tell the two apart.
    SetTimeLimit(0.5);
    AddFault("/catalog", "silent");
    auto source = Catalog();
    auto timedOut = source->LoadNextAsync(4, {}, {});
    // Finish stands in for Await here, because a canceled task has no result to read.
    ASSERT_TRUE(Finish(timedOut));
    EXPECT_TRUE(timedOut.IsCanceled());

    platform::CancellationTokenSource caller;
    auto canceled = source->BufferNewPageAsync(caller.Token(), {});
    driver_.Step(2);
    caller.Cancel();
    ASSERT_TRUE(Finish(canceled));
    EXPECT_TRUE(canceled.IsCanceled());
    // A canceled page is not taken for the end, so the source stays open for another try.
    EXPECT_FALSE(source->IsEndReached);
}

TEST_F(PaginationTest, CategoryPagesAreQueuedUnderTheCategoryId) {
    auto source = std::make_shared<CategoryPagination>(Url("/catalog/category/puzzle?page={0}"), "puzzle", loader_);
    // Three pages with games and an empty fourth take four rounds. The bound of 5 keeps a source
    // that does not report its end from hanging the test.
    std::vector<std::string> batches;
    // As the category director reads: buffering only when the queue is empty.
    for (int i = 0; i < 5 && !source->IsEndReached; ++i) {
        if (source->CountBuffered() == 0) {
            EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
        }
        const auto batch = Await(source->LoadNextAsync(source->CountBuffered(), {}, {}));
        EXPECT_TRUE(batch.IsSuccess());
        // The last round finds no games; without this condition the list would end with an empty
        // entry.
        if (!batch.Data().Empty()) batches.push_back(Outline(batch.Data()));
    }
    EXPECT_EQ(batches, (std::vector<std::string>{"puzzle:p1,p2", "puzzle:p3,p4", "puzzle:p5"}));
    EXPECT_TRUE(source->IsEndReached);
    // The end is learned by asking for page 4, not concluded from page 3 holding a single game.
    EXPECT_TRUE(backend_->WaitForRequest("/catalog/category/puzzle?page=4", std::chrono::seconds(1)));

    auto whole = std::make_shared<CategoryPagination>(Url("/catalog/category/word?page={0}"), "word", loader_);
    // The largest int is a way to ask for everything: loading stops at the first empty page, with
    // w1 as the whole result.
    const auto all = Await(whole->LoadNextAsync(std::numeric_limits<int>::max(), {}, {}));
    EXPECT_EQ(Outline(all.Data()), "word:w1");
}

TEST_F(PaginationTest, ThePageNumberTakesThePlaceOfEveryPlaceholderOnly) {
    // Replacement is literal. In a{1}b{{0}}c{ the inner {0} becomes 2 and the outer braces stay,
    // giving {2}. Doubled braces are no escape here, and {1} or a lone brace is left as it is and
    // raises no error.
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"https://api.example/catalog?page={0}", 3, "https://api.example/catalog?page=3"},
        {"{0}-{0}", 12, "12-12"},
        {"a{1}b{{0}}c{", 2, "a{1}b{2}c{"},
        {"no placeholder", 7, "no placeholder"},
        {"", 1, ""},
    };
    for (const auto& [format, page, address] : cases) EXPECT_EQ(hub::FormatPageUrl(format, page), address) << format;

    // Written out with try and catch because the parameter name in the exception is checked too.
    // FAIL covers a constructor that returns normally.
    try {
        CatalogPagination source(std::nullopt, loader_);
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "urlFormat");
    }
    EXPECT_THROW(CategoryPagination(std::nullopt, "puzzle", loader_), platform::ArgumentNullException);
}
