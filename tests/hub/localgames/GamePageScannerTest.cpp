#include "hub/localgames/GamePageScanner.h"

#include <string>

#include <gtest/gtest.h>

#include "hub/localgames/CachedGameExceptions.h"

namespace {

using hub::GamePageScanner;

std::string Error(const std::function<void()>& call) {
    try {
        call();
    } catch (const hub::HtmlParseException& e) {
        return e.Message();
    }
    return "no error";
}

TEST(GamePageScannerTest, FindsTheLoaderDeclaredAsConstBuildUrlPlusText) {
    const struct {
        const char* page;
        const char* loader;
    } found[] = {
        {R"(const loaderUrl = buildUrl + "/game.loader.js";)", "/game.loader.js"},
        {"const\n\tloaderUrl=buildUrl\r\n+\"/a b.js\"", "/a b.js"},
        {R"(xconst loaderUrl = buildUrl + "/one.js"; const loaderUrl = buildUrl + "/two.js")", "/one.js"},
        {R"(const loaderUrl = buildUrl + ""; const loaderUrl = buildUrl + "/later.js")", "/later.js"},
    };
    for (const auto& [page, loader] : found) EXPECT_EQ(GamePageScanner::FindLoaderUrl(page), loader) << page;

    for (const char* page : {R"(var loaderUrl = buildUrl + "/game.loader.js";)",
                             R"(let loaderUrl = buildUrl + "/game.loader.js";)",
                             R"(constloaderUrl = buildUrl + "/game.loader.js";)",
                             R"(const loaderUrl = "Build/game.loader.js";)",
                             R"(const LoaderUrl = buildUrl + "/game.loader.js";)",
                             R"(const loaderUrl = buildUrl + "";)",
                             R"(const loaderUrl = buildUrl + "/unterminated)", ""})
        EXPECT_EQ(Error([&] { GamePageScanner::FindLoaderUrl(page); }), "Load url not found!") << page;
}

TEST(GamePageScannerTest, FindsConfigValuesInEitherForm) {
    const struct {
        const char* page;
        const char* value;
    } found[] = {
        {R"(dataUrl: buildUrl + "/game.data",)", "/game.data"},
        {R"(dataUrl: "Build/game.data",)", "Build/game.data"},
        {"dataUrl:\n  buildUrl\t+ \"/game.data.br\"", "/game.data.br"},
        {R"(dataUrl: nope, dataUrl: "second")", "second"},
        {R"(metadataUrl: "first match wins")", "first match wins"},
    };
    for (const auto& [page, value] : found)
        EXPECT_EQ(GamePageScanner::FindConfigValue(page, "dataUrl"), value) << page;

    EXPECT_EQ(Error([] { GamePageScanner::FindConfigValue(R"(dataUrl: "",)", "dataUrl"); }),
              "Key dataUrl not is empty!");
    EXPECT_EQ(Error([] { GamePageScanner::FindConfigValue(R"(dataUrl: buildUrl + "")", "dataUrl"); }),
              "Key dataUrl not is empty!");
    EXPECT_EQ(Error([] {
                  GamePageScanner::FindConfigValue(R"(dataUrl: "", dataUrl: "later")", "dataUrl");
              }),
              "Key dataUrl not is empty!");
    for (const char* page : {R"(dataUrl = "x")", R"(dataUrl : "x")", R"(DataUrl: "x")",
                             R"(dataUrl: 'x')", R"(dataUrl: buildUrl + '/x')", R"(dataUrl: "open)", ""})
        EXPECT_EQ(Error([&] { GamePageScanner::FindConfigValue(page, "dataUrl"); }),
                  "Key dataUrl not found!")
            << page;
}

}  // namespace
