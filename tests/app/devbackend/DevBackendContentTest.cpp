#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/devbackend/DevBackendContent.h"
#include "platform/core/Exception.h"
#include "tests/app/devbackend/ContentFolder.h"

using devbackendtest::ContentFolder;
using hub::DevBackendContent;

namespace {

// "Row:id,id|Row:id" for a catalog page, to compare pages at a glance.
std::string Outline(const hub::HubCatalogDTO& page) {
    std::string text;
    for (const hub::CategoryDTO& group : *page.data) {
        if (!text.empty()) text += "|";
        text += group.name.value_or("?") + ":";
        for (std::size_t i = 0; i < group.bundles->size(); ++i)
            text += (i ? "," : "") + (*group.bundles)[i].id.value_or("?");
    }
    return text;
}

std::string Outline(const hub::HubCategoryDTO& page) {
    std::string text;
    for (const hub::GameDataDTO& game : *page.data) text += (text.empty() ? "" : ",") + *game.id;
    return text;
}

}  // namespace

TEST(DevBackendContentTest, CatalogPagesSliceGamesAndRegroupThemUnderTheirRows) {
    ContentFolder folder;
    folder.Write("catalog.json",
                 ContentFolder::Document({ContentFolder::Group("", "A", {"a1", "a2"}),
                                          ContentFolder::Group("", "Empty", {}),
                                          ContentFolder::Group("", "B", {"b1"}),
                                          ContentFolder::Group("", "A", {"a3"})}));
    const DevBackendContent content(folder.Path());
    struct Case {
        int page;
        std::size_t size;
        std::string outline;
    };
    for (const Case& c : {Case{1, 2, "A:a1,a2"}, Case{2, 2, "B:b1|A:a3"}, Case{3, 2, ""},
                          Case{99, 2, ""}, Case{1, 3, "A:a1,a2|B:b1"}, Case{2, 3, "A:a3"},
                          Case{1, 100, "A:a1,a2|B:b1|A:a3"}, Case{2, 100, ""}, Case{0, 2, ""},
                          Case{-1, 2, ""}}) {
        const auto page = content.CatalogPage(c.page, c.size);
        ASSERT_TRUE(page && page->data);
        EXPECT_EQ(Outline(*page), c.outline) << "page " << c.page << " of " << c.size;
        EXPECT_EQ(page->message, "ok");
    }
}

TEST(DevBackendContentTest, CategoryPagesSliceOneCategory) {
    ContentFolder folder;
    folder.Write("categories.json",
                 ContentFolder::Document({ContentFolder::Group("puzzle", "Puzzle", {"p1", "p2", "p3"}),
                                          ContentFolder::Group("empty", "Empty", {}),
                                          ContentFolder::Group("puzzle", "Shadowed", {"x"})}));
    const DevBackendContent content(folder.Path());
    struct Case {
        std::string id;
        int page;
        std::string outline;
    };
    for (const Case& c : {Case{"puzzle", 1, "p1,p2"}, Case{"puzzle", 2, "p3"},
                          Case{"puzzle", 3, ""}, Case{"empty", 1, ""}}) {
        const auto page = content.CategoryPage(c.id, c.page, 2);
        ASSERT_TRUE(page && page->data) << c.id;
        EXPECT_EQ(Outline(*page), c.outline) << c.id << " page " << c.page;
    }
    EXPECT_FALSE(content.CategoryPage("Puzzle", 1, 2)) << "ids are case-sensitive";
    EXPECT_FALSE(content.CategoryPage("", 1, 2));

    const auto all = content.Categories();
    ASSERT_TRUE(all && all->data);
    ASSERT_EQ(all->data->size(), 3u);
    EXPECT_EQ((*all->data)[0].bundles->size(), 3u) << "the list carries every game";
}

TEST(DevBackendContentTest, MissingDocumentsServeNothingAndBadOnesAreRefused) {
    ContentFolder folder;
    const DevBackendContent empty(folder.Path());
    EXPECT_FALSE(empty.CatalogPage(1, 5));
    EXPECT_FALSE(empty.Categories());
    EXPECT_FALSE(empty.CategoryPage("x", 1, 5));

    for (const char* bad : {"not json", "null", R"({"message":"no data"})",
                            R"({"data":[{"name":"A","bundles":[null]}]})"}) {
        folder.Write("catalog.json", bad);
        try {
            DevBackendContent content(folder.Path());
            ADD_FAILURE() << "accepted " << bad;
        } catch (const platform::FormatException& error) {
            EXPECT_NE(error.Message().find("catalog.json"), std::string::npos) << error.Message();
        }
    }
    EXPECT_THROW(DevBackendContent(folder.Path() / "missing"), platform::IOException);
}

TEST(DevBackendContentTest, ResolvesOnlyFilesInsideTheFolder) {
    ContentFolder folder;
    folder.Write("icons/a.png", "png");
    folder.Write("web/game/index.html", "<html>");
    std::ofstream(folder.Outside() / "secret.txt") << "secret";
    const DevBackendContent content(folder.Path());
    struct Case {
        std::string path;
        std::string file;
    };
    for (const Case& c : {Case{"/icons/a.png", "icons/a.png"}, Case{"//icons//a.png", "icons/a.png"},
                          Case{"/web/game", "web/game/index.html"},
                          Case{"/web/game/", "web/game/index.html"}, Case{"/icons/b.png", ""},
                          Case{"/icons", ""}, Case{"/../secret.txt", ""},
                          Case{"/icons/../../secret.txt", ""}, Case{"/./icons/a.png", ""},
                          Case{"icons/a.png", ""}, Case{"/icons\\a.png", ""},
                          Case{std::string("/icons/a.png\0x", 14), ""}}) {
        const auto resolved = content.Resolve(c.path);
        if (c.file.empty()) {
            EXPECT_FALSE(resolved) << c.path;
        } else {
            ASSERT_TRUE(resolved) << c.path;
            EXPECT_EQ(*resolved, folder.Path() / c.file) << c.path;
        }
    }
}

TEST(DevBackendContentTest, ContentTypesByExtension) {
    struct Case {
        std::string file;
        std::string type;
    };
    for (const Case& c : {Case{"a.json", "application/json; charset=utf-8"},
                          Case{"a.PNG", "image/png"}, Case{"a.zip", "application/zip"},
                          Case{"a.html", "text/html; charset=utf-8"},
                          Case{"a.wasm", "application/wasm"},
                          Case{"a.bin", "application/octet-stream"},
                          Case{"noext", "application/octet-stream"}}) {
        EXPECT_EQ(DevBackendContent::ContentType(c.file), c.type) << c.file;
    }
}
