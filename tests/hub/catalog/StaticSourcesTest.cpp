/*
 * Checks the two sources that read a whole JSON document over HTTP and then hand it out piece by
 * piece from a queue: one for rows of games, one for categories. The fixture writes both documents
 * and starts a local backend; the tests compare results, log lines and the requests the backend
 * recorded. A buffering call fills the queue, a load takes from it, and a load on an unread source
 * reads first. A successful read happens once, while a failed one leaves the source able to try
 * again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "hub/catalog/CatalogStatic.h"
#include "hub/catalog/CategoryStatic.h"
#include "tests/hub/catalog/CatalogBackend.h"

using hub::CatalogStatic;
using hub::CategoryStatic;

namespace {

// Larger than any document here, so a load with this limit drains the queue.
constexpr int kAll = std::numeric_limits<int>::max();

class StaticSourcesTest : public catalogtest::CatalogBackendTest {
protected:
    // Row A stands in the document twice, with B between, so that tests can see where its later
    // game a3 ends up. The category New has no games, to show that an empty category is still
    // handed out.
    StaticSourcesTest() {
        Write("static/catalog.json", Document({Group("", "A", {"a1", "a2"}), Group("", "B", {"b1"}),
                                               Group("", "A", {"a3"})}));
        Write("categories.json", Document({Group("puzzle", "Puzzle", {"p1", "p2", "p3"}),
                                           Group("word", "Word", {"w1"}), Group("new", "New", {})}));
        Start();
    }

    std::shared_ptr<CatalogStatic> Catalog() {
        return std::make_shared<CatalogStatic>(Url("/static/catalog.json"), loader_);
    }
    std::shared_ptr<CategoryStatic> Categories(std::string_view path = "/catalog/categories") {
        return std::make_shared<CategoryStatic>(Url(path), loader_);
    }

    // Compares the whole target and counts from the start of the test, so a repeated read shows up
    // as 2.
    std::size_t RequestsFor(std::string_view target) const {
        const auto all = Requests();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), target));
    }
};

}  // namespace

TEST_F(StaticSourcesTest, TheStaticCatalogIsReadOnceAndThenOnlyEmpties) {
    auto source = Catalog();
    EXPECT_TRUE(log_->Contains("Static config: " + Url("/static/catalog.json")));
    EXPECT_EQ(source->CountBuffered(), 0);

    EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
    // The count is of games, not rows: 2 + 1 + 1 = 4.
    EXPECT_EQ(source->CountBuffered(), 4);
    EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
    EXPECT_EQ(source->CountBuffered(), 4) << "nothing more is queued";
    EXPECT_EQ(RequestsFor("/static/catalog.json"), 1u);

    // Three games cross a row boundary: a1 and a2 from the first row, b1 from the second, which
    // leaves a3 for the next load.
    const auto first = Await(source->LoadNextAsync(3, {}, {}));
    EXPECT_TRUE(first.IsSuccess());
    EXPECT_EQ(Outline(first.Data()), "A:a1,a2|B:b1");
    const auto rest = Await(source->LoadNextAsync(kAll, {}, {}));
    EXPECT_EQ(Outline(rest.Data()), "A:a3");
    // An exhausted queue is a success with no rows, unlike the failed result after a read that
    // went wrong.
    const auto empty = Await(source->LoadNextAsync(kAll, {}, {}));
    EXPECT_TRUE(empty.IsSuccess());
    EXPECT_TRUE(empty.Data().Empty());
    EXPECT_EQ(RequestsFor("/static/catalog.json"), 1u);
    EXPECT_EQ(rest.Data().Find("A")->front().img, Url("/icons/a3.png")) << "the file is served with its addresses";
}

TEST_F(StaticSourcesTest, LoadingFromTheStaticCatalogReadsItFirst) {
    auto source = Catalog();
    const auto batch = Await(source->LoadNextAsync(kAll, {}, {}));
    EXPECT_TRUE(batch.IsSuccess());
    EXPECT_EQ(Outline(batch.Data()), "A:a1,a2,a3|B:b1") << "a row's games under its first place";
}

TEST_F(StaticSourcesTest, AStaticCatalogThatCouldNotBeReadIsReadAgain) {
    struct Row {
        std::string what;
        std::string fault;
        bool failureLine;
    };
    const std::vector<Row> rows = {
        {"empty text", "body:", false},
        {"no data", R"(body:{"message":"nothing here"})", false},
        {"not JSON", "body:<html>gone</html>", true},
        {"a row without bundles", R"(body:{"data":[{"name":"A"}]})", true},
        {"error status with a JSON body without data", "404", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log_->Clear();
        backend_->ClearFaults();
        AddFault("/static/catalog.json", row.fault);
        auto source = Catalog();
        EXPECT_FALSE(Await(source->BufferNewPageAsync({}, {})));
        EXPECT_EQ(source->CountBuffered(), 0);
        EXPECT_FALSE(Await(source->LoadNextAsync(kAll, {}, {})).IsSuccess());
        // Two lines, because both the buffering call and the load after it read the file again and
        // fail.
        EXPECT_EQ(log_->CountContaining("JSON Deserialize Failed! url=" + Url("/static/catalog.json")),
                  row.failureLine ? 2u : 0u);
        // The same source object recovers once the fault is gone, so a failure must not be kept as
        // a finished read.
        backend_->ClearFaults();
        EXPECT_TRUE(Await(source->BufferNewPageAsync({}, {})));
        EXPECT_EQ(source->CountBuffered(), 4);
    }
}

TEST_F(StaticSourcesTest, TheCategoryListIsHandedOutOnce) {
    auto source = Categories();
    EXPECT_TRUE(Await(source->BufferCategoryAsync({}, {})));
    EXPECT_TRUE(log_->Contains("info Category Static: " + Url("/catalog/categories")));
    const auto all = Await(source->LoadNextAsync(kAll, {}, {}));
    EXPECT_TRUE(all.IsSuccess());
    EXPECT_EQ(Outline(all.Data()), "puzzle:p1,p2,p3|word:w1|new:");
    const auto again = Await(source->LoadNextAsync(kAll, {}, {}));
    EXPECT_TRUE(again.IsSuccess());
    EXPECT_TRUE(again.Data().empty());
    EXPECT_EQ(RequestsFor("/catalog/categories"), 1u);

    auto file = Categories("/categories.json");
    // The limit counts categories here, not games: 1 gives puzzle with all three of its games.
    const auto one = Await(file->LoadNextAsync(1, {}, {}));
    EXPECT_EQ(Outline(one.Data()), "puzzle:p1,p2,p3") << "the first call reads the file itself";
    EXPECT_EQ(Outline(Await(file->LoadNextAsync(kAll, {}, {})).Data()), "word:w1|new:");
}

TEST_F(StaticSourcesTest, ACategoryListWithoutCategories) {
    struct Row {
        std::string what;
        std::string fault;
        bool read;  // a queue was made: later loads succeed (empty)
        bool line;  // the "Category Static" line
    };
    const std::vector<Row> rows = {
        {"no categories", R"(body:{"data":[]})", true, true},
        {"no data", R"(body:{"message":"x"})", false, true},
        {"empty text", "body:", false, false},
        {"not JSON", "body:<html/>", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log_->Clear();
        backend_->ClearFaults();
        AddFault("/catalog/categories", row.fault);
        auto source = Categories();
        // False in each row, even the first, where the document is read: this result tells whether
        // there are categories, and the load below tells whether a queue exists.
        EXPECT_FALSE(Await(source->BufferCategoryAsync({}, {})));
        EXPECT_EQ(log_->Contains("Category Static: "), row.line);
        const auto loaded = Await(source->LoadNextAsync(kAll, {}, {}));
        EXPECT_EQ(loaded.IsSuccess(), row.read);
        EXPECT_TRUE(loaded.Data().empty());
    }
}

TEST_F(StaticSourcesTest, AServerErrorWithADocumentIsNotReadAsTheFile) {
    testsupport::LocalHttpServer failing;
    const std::string document = Document({Group("puzzle", "Puzzle", {"p1"})});
    // The body is a valid document, so it is the 503 status that has to make the reads fail; a
    // source that parsed the body without looking at the status would find a category.
    failing.Routes().Get(R"(/.*)", [document](const auto&, auto& res) {
        res.status = 503;
        res.set_content(document, "application/json");
    });
    failing.Start();
    auto catalog = std::make_shared<CatalogStatic>(failing.Url("/catalog.json"), loader_);
    auto categories = std::make_shared<CategoryStatic>(failing.Url("/categories.json"), loader_);
    EXPECT_FALSE(Await(catalog->BufferNewPageAsync({}, {})));
    EXPECT_EQ(catalog->CountBuffered(), 0);
    EXPECT_FALSE(Await(categories->BufferCategoryAsync({}, {})));
    EXPECT_FALSE(Await(categories->LoadNextAsync(kAll, {}, {})).IsSuccess());
}
