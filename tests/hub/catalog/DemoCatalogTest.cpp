#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "hub/catalog/CatalogEntries.h"
#include "hub/core/CatalogJson.h"
#include "hub/catalog/CatalogPagination.h"
#include "hub/catalog/CatalogStatic.h"
#include "hub/catalog/CategoryPagination.h"
#include "hub/catalog/CategoryStatic.h"
#include "hub/core/HubSettings.h"
#include "hub/server/ServerSelectionDirector.h"
#include "platform/net/NetworkSettings.h"
#include "tests/hub/catalog/CatalogBackend.h"
#include "tests/support/SourceTree.h"

namespace {

constexpr int kAll = std::numeric_limits<int>::max();

std::filesystem::path DemoFolder() { return testsupport::SourceDir() / "assets" / "demo"; }

hub::HubCatalogDTO DemoDocument(const char* name) {
    std::ifstream in(DemoFolder() / name, std::ios::binary);
    return *hub::CatalogJson::Parse<hub::HubCatalogDTO>(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// The demo backend, reached the way the hub reaches it: through server selection
// among the candidates of the settings.
class DemoCatalogTest : public catalogtest::CatalogBackendTest {
protected:
    DemoCatalogTest() {
        Start(8, DemoFolder());
        platform::NetworkSettings::AddHostRedirect("demo-hub.test", 80, "127.0.0.1", backend_->Port());
        auto settings = hub::HubSettings::Current();
        settings.SetBackendCandidates({"http://demo-hub.test"});
        hub::HubSettings::SetCurrent(settings);
    }
    ~DemoCatalogTest() override { platform::NetworkSettings::ClearHostRedirects(); }

    std::string Server() {
        hub::ServerSelectionDirector director(loader_);
        EXPECT_TRUE(Await(director.SelectServer({})));
        return director.SelectedServer().AbsoluteUri();
    }
};

}  // namespace

TEST_F(DemoCatalogTest, TheCatalogPagedFromTheSelectedServerIsTheDemoCatalog) {
    struct Entry {
        std::string Name;
        hub::GameDataDTO Data;
    };
    std::deque<Entry> entries;
    hub::CatalogEntries::Append(DemoDocument("catalog.json"), entries);
    const std::size_t games = entries.size();
    const auto expected = hub::CatalogBatch::Take(entries, kAll);

    const auto server = Server();
    EXPECT_EQ(server, "http://demo-hub.test/");
    auto source = std::make_shared<hub::CatalogPagination>(server + "catalog?page={0}", loader_);
    hub::CatalogBatch paged;
    std::size_t pagedGames = 0;
    for (int page = 0; page < 10 && !source->IsEndReached; ++page) {
        ASSERT_TRUE(Await(source->BufferNewPageAsync({}, {})));
        const auto batch = Await(source->LoadNextAsync(source->CountBuffered(), {}, {}));
        for (const auto& [name, list] : batch.Data())
            for (const auto& game : list) {
                paged.Add(name, game);
                ++pagedGames;
            }
    }
    EXPECT_TRUE(source->IsEndReached);
    EXPECT_EQ(pagedGames, games);
    EXPECT_EQ(Outline(paged), Outline(expected));
    EXPECT_TRUE(backend_->WaitForRequest("/catalog?page=2", std::chrono::seconds(1))) << "more than one page";

    const auto first = paged.begin()->second.front();
    EXPECT_EQ(first.img, Url("/icons/" + *first.bundle + ".png")) << "addresses name the backend itself";
    const auto icon = Await(loader_->DownloadTextureAsync(*first.img, {}));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 64);

    auto file = std::make_shared<hub::CatalogStatic>(server + "catalog.json", loader_);
    EXPECT_EQ(Outline(Await(file->LoadNextAsync(kAll, {}, {})).Data()), Outline(expected)) << "the static file";
}

TEST_F(DemoCatalogTest, TheCategoriesAndTheirPagesAreTheDemoCategories) {
    const auto document = DemoDocument("categories.json");
    const std::vector<hub::CategoryDTO> expected = *document.data;
    const auto server = Server();

    auto list = std::make_shared<hub::CategoryStatic>(server + "catalog/categories", loader_);
    const auto categories = Await(list->LoadNextAsync(kAll, {}, {}));
    ASSERT_TRUE(categories.IsSuccess());
    EXPECT_EQ(Outline(categories.Data()), Outline(expected));
    auto file = std::make_shared<hub::CategoryStatic>(server + "categories.json", loader_);
    EXPECT_EQ(Outline(Await(file->LoadNextAsync(kAll, {}, {})).Data()), Outline(expected)) << "the static file";

    for (const hub::CategoryDTO& category : expected) {
        SCOPED_TRACE(*category.id);
        auto pages = std::make_shared<hub::CategoryPagination>(server + "catalog/category/" + *category.id + "?page={0}",
                                                               *category.id, loader_);
        const auto games = Await(pages->LoadNextAsync(kAll, {}, {}));
        EXPECT_TRUE(pages->IsEndReached);
        EXPECT_EQ(Outline(games.Data()), Outline(std::vector<hub::CategoryDTO>{category}));
    }
}
