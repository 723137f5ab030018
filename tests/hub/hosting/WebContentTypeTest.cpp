#include "hub/hosting/WebContentType.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(WebContentTypeTest, CompressedSuffixesFirstThenTheLastExtension) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Build/x.framework.js.br", "application/javascript"},
        {"GAME.WASM.BR", "application/wasm"},
        {"game.data.br", "application/octet-stream"},
        {"game.symbols.json.br", "application/octet-stream"},
        {"index.html", "text/html"},
        {"INDEX.HTML", "text/html"},
        {"favicon.ico", "image/x-icon"},
        {"a.png", "image/png"},
        {"loader.js", "application/javascript"},
        {"a.gif", "image/gif"},
        {"a.jpg", "image/jpeg"},
        {"a.JPEG", "image/jpeg"},
        {"settings.json", "application/json"},
        {"game.wasm", "application/wasm"},
        {"style.css", "text/css"},
        {"archive.tar.gz", "application/octet-stream"},
        {"README", "application/octet-stream"},
        {"index.html?v=1", "application/octet-stream"},
        {".html", "text/html"},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(hub::WebContentTypeOf(name), type) << name;
}

TEST(WebContentTypeTest, BrotliEncodingForEveryBrFileWhateverItsCase) {
    EXPECT_TRUE(hub::HasBrotliEncoding("game.data.br"));
    EXPECT_TRUE(hub::HasBrotliEncoding("other.BR"));
    EXPECT_FALSE(hub::HasBrotliEncoding("game.br.txt"));
    EXPECT_FALSE(hub::HasBrotliEncoding("game.wasm"));
}

}  // namespace
