#include "hub/localgames/LocalGamesStructureDirector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/localgames/CachedGameExceptions.h"
#include "hub/localgames/GamePageScanner.h"
#include "hub/localgames/LocalCachedGameData.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Application.h"
#include "tests/support/CiSkip.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/WebBuildFixture.h"

namespace {

namespace fs = std::filesystem;
using hub::LocalCachedGameData;
using hub::LocalGamesStructureDirector;
using localgamestest::WebBuildFixture;

class LocalGamesStructureDirectorTest : public localgamestest::LocalGamesTest {
protected:
    fs::path Game() const { return Persistent() / "tides@1"; }

    LocalCachedGameData Data() const {
        LocalCachedGameData data;
        data.id = "tides@1";
        data.pathToRootFolder = Game().string();
        data.indexHtmlPath = (Game() / "index.html").string();
        data.folderName = "tides@1";
        return data;
    }

    // A game page with the loader and three config lines as given.
    void Page(const std::string& loader, const std::string& data, const std::string& framework,
              const std::string& code) const {
        Write(Game() / "index.html", "<script>\n" + loader + "\nvar config = {\n" + data + "\n" +
                                         framework + "\n" + code + "\n};\n</script>\n");
    }

    std::string Rewrite() {
        director_.RestructureWebGlGameToHub(Data());
        return Read(Game() / "index.html");
    }

    std::string Failure() {
        try {
            director_.RestructureWebGlGameToHub(Data());
        } catch (const hub::HtmlParseException& e) {
            return e.Message();
        }
        return "no error";
    }

    static std::string Template() {
        return Read(platform::Application::StreamingAssetsPath() / "index.html");
    }

    LocalGamesStructureDirector director_;
};

const std::string LoaderLine = R"(const loaderUrl = buildUrl + "/tides.loader.js";)";
const std::string DataLine = R"(dataUrl: buildUrl + "/tides.data",)";
const std::string FrameworkLine = R"(frameworkUrl: buildUrl + "/tides.framework.js",)";
const std::string CodeLine = R"(codeUrl: buildUrl + "/tides.wasm",)";

TEST_F(LocalGamesStructureDirectorTest, TheTemplateCarriesEveryPlaceholderAndTheStyleSheetLink) {
    const auto page = Template();
    for (auto placeholder : {LocalGamesStructureDirector::LoaderPlaceholder,
                             LocalGamesStructureDirector::DataPlaceholder,
                             LocalGamesStructureDirector::FrameworkPlaceholder,
                             LocalGamesStructureDirector::CodePlaceholder})
        EXPECT_NE(page.find(placeholder), std::string::npos) << placeholder;
    for (const auto& [placeholder, value] : LocalGamesStructureDirector::FixedValues)
        EXPECT_NE(page.find(placeholder), std::string::npos) << placeholder;
    EXPECT_NE(page.find("href=\"TemplateData/style.css\""), std::string::npos);
    EXPECT_NE(page.find("var hubEngineInstance"), std::string::npos);
}

TEST_F(LocalGamesStructureDirectorTest, RewritesTheFixtureBuildIntoTheHubPage) {
    WebBuildFixture::Materialize(WebBuildFixture::Variant::Plain, Game());
    const auto page = Rewrite();

    auto expected = Template();
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"/{{{ LOADER_FILENAME }}}", "/webbuild.loader.js"},
             {"/{{{ DATA_FILENAME }}}", "/webbuild.data"},
             {"/{{{ FRAMEWORK_FILENAME }}}", "/webbuild.framework.js"},
             {"/{{{ CODE_FILENAME }}}", "/webbuild.wasm"},
             {"QUORVANE_PLATFORM_TYPE", "is_android"},
             {"{{{ COMPANY_NAME }}}", "Mossfern LLC"},
             {"{{{ PRODUCT_NAME }}}", "Quorvane"},
             {"{{{ PRODUCT_VERSION }}}", "1.0.0"},
             {"TemplateData/style.css", "BrindlecoveHtmlAssets/style.css"}})
        expected = platform::ReplaceAll(std::move(expected), from, to);
    EXPECT_EQ(page, expected);
    EXPECT_EQ(page.find("{{{"), std::string::npos);
    EXPECT_NE(page.find(R"(const loaderUrl = buildUrl + "/webbuild.loader.js";)"), std::string::npos);
    EXPECT_NE(page.find(R"(href="BrindlecoveHtmlAssets/style.css")"), std::string::npos);

    const auto assets = platform::Application::StreamingAssetsPath();
    EXPECT_EQ(Read(Game() / "BrindlecoveHtmlAssets/style.css"),
              Read(assets / "BrindlecoveHtmlAssets/style.css"));
    EXPECT_EQ(Read(Game() / "favicon.ico"), Read(assets / "favicon.ico"));
    EXPECT_EQ(Read(Game() / "Build/webbuild.data"),
              Read(WebBuildFixture::Source() / "Build/webbuild.data"));

    // The hub's page keeps the forms it reads, so rewriting again changes nothing.
    EXPECT_EQ(Rewrite(), page);
}

TEST_F(LocalGamesStructureDirectorTest, RewritesTheBrotliVariantWithItsCompressedNames) {
    if (!WebBuildFixture::BrotliAvailable()) HUB_SKIP_OR_FAIL_ON_CI("brotli tool not installed");
    WebBuildFixture::Materialize(WebBuildFixture::Variant::Brotli, Game());
    const auto page = Rewrite();
    EXPECT_NE(page.find(R"(dataUrl: buildUrl + "/webbuild.data.br")"), std::string::npos);
    EXPECT_NE(page.find(R"(frameworkUrl: buildUrl + "/webbuild.framework.js.br")"), std::string::npos);
    EXPECT_NE(page.find(R"(codeUrl: buildUrl + "/webbuild.wasm.br")"), std::string::npos);
    EXPECT_NE(page.find(R"(const loaderUrl = buildUrl + "/webbuild.loader.js")"), std::string::npos);
    EXPECT_TRUE(fs::exists(Game() / "Build/webbuild.data.br"));
}

TEST_F(LocalGamesStructureDirectorTest, ValuesAreInsertedAsTheyAreWritten) {
    Page(LoaderLine, R"(dataUrl: "Build/plain.data",)", FrameworkLine, CodeLine);
    const auto page = Rewrite();
    EXPECT_NE(page.find(R"(dataUrl: buildUrl + "Build/plain.data")"), std::string::npos);
    EXPECT_NE(page.find(R"(frameworkUrl: buildUrl + "/tides.framework.js")"), std::string::npos);
}

TEST_F(LocalGamesStructureDirectorTest, PagesLackingANameFailWithTheFirstMissingOne) {
    const struct {
        const char* label;
        std::string loader, data, framework, code;
        const char* message;
    } cases[] = {
        {"loader by var", R"(var loaderUrl = buildUrl + "/tides.loader.js";)", DataLine, FrameworkLine, CodeLine,
         "Load url not found!"},
        {"loader first", R"(var loaderUrl = buildUrl + "/x";)", "", "", "", "Load url not found!"},
        {"empty data", LoaderLine, R"(dataUrl: "",)", FrameworkLine, CodeLine, "Key dataUrl not is empty!"},
        {"no code", LoaderLine, DataLine, FrameworkLine, "", "Key codeUrl not found!"},
        {"data before framework", LoaderLine, "", "", CodeLine, "Key dataUrl not found!"},
        {"empty framework", LoaderLine, DataLine, R"(frameworkUrl: buildUrl + "",)", "",
         "Key frameworkUrl not is empty!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(Game());
        Page(c.loader, c.data, c.framework, c.code);
        const auto before = Read(Game() / "index.html");
        EXPECT_EQ(Failure(), c.message);
        // The assets are copied before the page is read; the page stays as it was.
        EXPECT_EQ(Read(Game() / "index.html"), before);
        EXPECT_TRUE(fs::exists(Game() / "BrindlecoveHtmlAssets/style.css"));
        EXPECT_FALSE(fs::exists(Game() / "favicon.ico"));
    }
}

TEST_F(LocalGamesStructureDirectorTest, CopiesEveryAssetFileAndOverwritesOnASecondRun) {
    const auto assets = Root() / "assets";
    Write(assets / "index.html", R"(<link href="TemplateData/style.css"> /{{{ LOADER_FILENAME }}})");
    Write(assets / "favicon.ico", "icon-1");
    Write(assets / "BrindlecoveHtmlAssets/style.css", "body{}");
    Write(assets / "BrindlecoveHtmlAssets/img/wave.png", "png-1");
    platform::Application::SetStreamingAssetsPath(assets);
    Page(LoaderLine, DataLine, FrameworkLine, CodeLine);

    EXPECT_EQ(Rewrite(), R"(<link href="BrindlecoveHtmlAssets/style.css"> /tides.loader.js)");
    EXPECT_EQ(Tree(Game()), (std::vector<std::string>{
                                "BrindlecoveHtmlAssets", "BrindlecoveHtmlAssets/img",
                                "BrindlecoveHtmlAssets/img/wave.png",
                                "BrindlecoveHtmlAssets/style.css", "favicon.ico", "index.html"}));

    Write(assets / "BrindlecoveHtmlAssets/img/wave.png", "png-2");
    Write(assets / "favicon.ico", "icon-2");
    Write(Game() / "BrindlecoveHtmlAssets/style.css", "changed by hand");
    Page(LoaderLine, DataLine, FrameworkLine, CodeLine);
    Rewrite();
    EXPECT_EQ(Read(Game() / "BrindlecoveHtmlAssets/img/wave.png"), "png-2");
    EXPECT_EQ(Read(Game() / "BrindlecoveHtmlAssets/style.css"), "body{}");
    EXPECT_EQ(Read(Game() / "favicon.ico"), "icon-2");
}

TEST_F(LocalGamesStructureDirectorTest, MissingGamePageIsAnError) {
    fs::create_directories(Game());
    EXPECT_THROW(director_.RestructureWebGlGameToHub(Data()), platform::FileNotFoundException);
}

}  // namespace
