#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "app/devbackend/DevBackend.h"
#include "app/devbackend/DevBackendContent.h"
#include "hub/catalog/GameProvider.h"
#include "hub/localgames/LocalGamesPersistentStorageDirector.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/MockAnalyticsDirector.h"
#include "tests/support/SourceTree.h"

namespace {

namespace fs = std::filesystem;

// The demo catalog's native games, served by the development backend from the committed demo
// content and the archives the build writes, download and cache as the hub does it.
class DemoGameArchiveTest : public localgamestest::LocalGamesTest {
protected:
    void SetUp() override {
        LocalGamesTest::SetUp();
        hub::DevBackendOptions options;
        options.contentFolder = testsupport::SourceDir() / "assets/demo";
        options.moreFileFolders = {fs::path(HUB_DEMO_BUILD_DIR)};
        backend_ = std::make_unique<hub::DevBackend>(std::move(options));
        backend_->Start(0);
    }
    void TearDown() override {
        backend_->Stop();
        LocalGamesTest::TearDown();
    }

    std::unique_ptr<hub::DevBackend> backend_;
    std::shared_ptr<::testing::StrictMock<localgamestest::MockAnalyticsDirector>> analytics_ =
        std::make_shared<::testing::StrictMock<localgamestest::MockAnalyticsDirector>>();
};

TEST_F(DemoGameArchiveTest, EveryNativeGameDownloadsAndIsCached) {
    const hub::DevBackendContent content(testsupport::SourceDir() / "assets/demo");
    const auto catalog = content.CatalogPage(1, 1000);
    ASSERT_TRUE(catalog);
    httplib::Client client("127.0.0.1", backend_->Port());
    hub::LocalGamesPersistentStorageDirector director(
        std::make_shared<hub::LocalGamesStructureDirector>(), analytics_);

    // A game may stand in more than one row.
    std::set<std::string> natives;
    for (const hub::CategoryDTO& group : *catalog->data) {
        for (const hub::GameDataDTO& game : *group.bundles) {
            if (platform::Parse<hub::GameProvider>(*game.provider) != hub::GameProvider::Native ||
                !natives.insert(*game.bundle).second)
                continue;
            SCOPED_TRACE(*game.bundle);
            const std::string target = "/games/" + *game.bundle + ".zip";
            EXPECT_EQ(*game.gameUrl, "${BASE}" + target);
            const auto response = client.Get(target);
            ASSERT_TRUE(response);
            ASSERT_EQ(response->status, 200);
            const fs::path zip = Downloads() / (*game.bundle + ".zip");
            Write(zip, response->body);

            const std::string id = *game.bundle + "@" + *game.version;
            EXPECT_CALL(*analytics_, TechAnalytics("save_zip_code_-1"));
            const auto data = director.SaveZip(id, zip.string(), Persistent().string());

            const fs::path folder = Persistent() / id;
            EXPECT_EQ(data.indexHtmlPath, (folder / "index.html").string());
            const std::string page = Read(folder / "index.html");
            EXPECT_NE(page.find("var hubEngineInstance"), std::string::npos);
            EXPECT_NE(page.find(R"(const loaderUrl = buildUrl + "/demogame.loader.js")"), std::string::npos);
            EXPECT_TRUE(fs::exists(folder / "BrindlecoveHtmlAssets/style.css"));
            EXPECT_TRUE(fs::exists(folder / "Build/demogame.loader.js"));
            // Either every engine file is plain or every one is compressed, as the page names it.
            const bool compressed = fs::exists(folder / "Build/demogame.framework.js.br");
            const std::string ext = compressed ? ".br" : "";
            for (const std::string file : {"demogame.data", "demogame.framework.js", "demogame.wasm"}) {
                EXPECT_TRUE(fs::exists(folder / "Build" / (file + ext))) << file;
                EXPECT_NE(page.find("buildUrl + \"/" + file + ext + "\""), std::string::npos) << file;
            }
            if (!compressed) {
                EXPECT_NE(Read(folder / "Build/demogame.data").find("\"name\":\"" + *game.name + "\""),
                          std::string::npos);
            }
        }
    }
    EXPECT_EQ(natives.size(), 6u);
}

}  // namespace
