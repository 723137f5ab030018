#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/devbackend/DevBackendContent.h"
#include "hub/catalog/GameProvider.h"
#include "hub/catalog/GameVersion.h"

using hub::DevBackendContent;

namespace {

std::filesystem::path DemoFolder() {
    const char* source = std::getenv("HUB_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets" / "demo";
}

// The path part of a "${BASE}/..." address.
std::string PathOf(const std::string& address) {
    EXPECT_EQ(address.rfind(DevBackendContent::kBasePlaceholder, 0), 0u) << address;
    return address.substr(DevBackendContent::kBasePlaceholder.size());
}

}  // namespace

TEST(DemoContentTest, EveryRecordIsWellFormedAndItsFilesAreThere) {
    const DevBackendContent content(DemoFolder());
    const auto catalog = content.CatalogPage(1, 1000);
    const auto categories = content.Categories();
    ASSERT_TRUE(catalog && categories);

    for (const auto* document : {&*catalog, &*categories}) {
        for (const hub::CategoryDTO& group : *document->data) {
            ASSERT_TRUE(group.name && group.bundles);
            for (const hub::GameDataDTO& game : *group.bundles) {
                ASSERT_TRUE(game.id && game.name && game.bundle && game.version && game.gameUrl &&
                            game.img && game.provider);
                EXPECT_TRUE(hub::GameVersion::TryParse(*game.version)) << *game.bundle;
                const auto provider = platform::Parse<hub::GameProvider>(*game.provider);
                ASSERT_TRUE(provider && *provider != hub::GameProvider::Unknown) << *game.bundle;
                EXPECT_TRUE(content.Resolve(PathOf(*game.img))) << *game.img;
                if (*provider == hub::GameProvider::Native)
                    EXPECT_EQ(PathOf(*game.gameUrl), "/games/" + *game.bundle + ".zip");
                else
                    EXPECT_TRUE(content.Resolve(PathOf(*game.gameUrl))) << *game.gameUrl;
            }
        }
    }
}
