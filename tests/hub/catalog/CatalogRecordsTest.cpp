#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/core/CatalogJson.h"
#include "hub/catalog/CategoryDTO.h"
#include "hub/catalog/GameDataDTO.h"
#include "hub/catalog/HubCatalogDTO.h"
#include "hub/catalog/HubCategoryDTO.h"
#include "hub/catalog/QuorvaneHubMessagePing.h"

using hub::CatalogJson;
using hub::CategoryDTO;
using hub::GameDataDTO;
using hub::HubCatalogDTO;
using hub::HubCategoryDTO;
using hub::QuorvaneHubMessagePing;

namespace {

GameDataDTO FullGame() {
    GameDataDTO game;
    game.id = "g1";
    game.name = "Tile Cascade";
    game.gameUrl = "https://cdn.example/games/tiles.zip";
    game.img = "https://cdn.example/icons/tiles.png";
    game.version = "1.2";
    game.bundle = "com.demo.tiles";
    game.isPortrait = true;
    game.provider = "Native";
    return game;
}

constexpr const char* kFullGameJson =
    R"({"id":"g1","name":"Tile Cascade","gameUrl":"https://cdn.example/games/tiles.zip",)"
    R"("img":"https://cdn.example/icons/tiles.png","version":"1.2","bundle":"com.demo.tiles",)"
    R"("isPortrait":true,"provider":"Native"})";

}  // namespace

TEST(CatalogRecordsTest, GameRecordFields) {
    struct Case {
        std::string what;
        std::string json;
        GameDataDTO expected;
    };
    GameDataDTO landscape = FullGame();
    landscape.isPortrait = false;
    GameDataDTO numbers;
    numbers.id = "123";
    numbers.version = "1.5";
    numbers.name = "True";
    numbers.bundle = "-4";
    GameDataDTO lowerProvider;
    lowerProvider.provider = "playhop";

    const std::vector<Case> cases = {
        {"every key", kFullGameJson, FullGame()},
        {"extra keys are ignored",
         R"({"id":"g1","name":"Tile Cascade","gameUrl":"https://cdn.example/games/tiles.zip",)"
         R"("img":"https://cdn.example/icons/tiles.png","version":"1.2","bundle":"com.demo.tiles",)"
         R"("isPortrait":true,"provider":"Native","rating":4.5,"tags":["a"],"extra":{"x":null}})",
         FullGame()},
        {"no isPortrait is landscape",
         R"({"id":"g1","name":"Tile Cascade","gameUrl":"https://cdn.example/games/tiles.zip",)"
         R"("img":"https://cdn.example/icons/tiles.png","version":"1.2","bundle":"com.demo.tiles",)"
         R"("provider":"Native"})",
         landscape},
        {"empty object", "{}", GameDataDTO{}},
        {"null texts are absent",
         R"({"id":null,"name":null,"gameUrl":null,"img":null,"version":null,"bundle":null,)"
         R"("provider":null})",
         GameDataDTO{}},
        {"numbers and booleans read as texts",
         R"({"id":123,"version":1.5,"name":true,"bundle":-4})", numbers},
        {"provider text kept as written", R"({"provider":"playhop"})", lowerProvider},
        {"keys are case-sensitive", R"({"Name":"x","ISPORTRAIT":true})", GameDataDTO{}},
        {"the last of repeated keys wins", R"({"id":"a","id":"g1"})", [] {
             GameDataDTO g;
             g.id = "g1";
             return g;
         }()},
    };
    for (const Case& c : cases) {
        const auto game = CatalogJson::Parse<GameDataDTO>(c.json);
        ASSERT_TRUE(game) << c.what;
        EXPECT_EQ(*game, c.expected) << c.what;
    }
}

TEST(CatalogRecordsTest, PortraitFlagForms) {
    struct Case {
        std::string value;
        bool portrait;
    };
    for (const Case& c : {Case{"true", true}, Case{"false", false}, Case{"1", true},
                          Case{"0", false}, Case{"2.5", true}, Case{R"("True")", true},
                          Case{R"(" FALSE ")", false}}) {
        const auto game = CatalogJson::Parse<GameDataDTO>(R"({"isPortrait":)" + c.value + "}");
        ASSERT_TRUE(game) << c.value;
        EXPECT_EQ(game->isPortrait, c.portrait) << c.value;
    }
}

TEST(CatalogRecordsTest, BadDocumentsAreFormatErrors) {
    struct Case {
        std::string what;
        std::string json;
    };
    const std::vector<Case> games = {
        {"not JSON", "not json"},
        {"empty text", ""},
        {"unterminated", R"({"id":"g1")"},
        {"text after the record", R"({"id":"g1"} {})"},
        {"an array", R"([{"id":"g1"}])"},
        {"a text", R"("g1")"},
        {"isPortrait null", R"({"isPortrait":null})"},
        {"isPortrait unreadable text", R"({"isPortrait":"yes"})"},
        {"isPortrait object", R"({"isPortrait":{}})"},
        {"a text field holding an object", R"({"name":{"en":"x"}})"},
        {"a text field holding an array", R"({"gameUrl":["a"]})"},
    };
    for (const Case& c : games)
        EXPECT_THROW(CatalogJson::Parse<GameDataDTO>(c.json), platform::FormatException) << c.what;

    const std::vector<Case> catalogs = {
        {"data not an array", R"({"data":{"name":"row"}})"},
        {"a null group", R"({"data":[null]})"},
        {"a group that is a number", R"({"data":[{"name":"A","bundles":[]},5]})"},
        {"bundles not an array", R"({"data":[{"name":"A","bundles":"x"}]})"},
        {"a null game", R"({"data":[{"name":"A","bundles":[null]}]})"},
        {"a bad game deep inside", R"({"data":[{"name":"A","bundles":[{"isPortrait":[]}]}]})"},
    };
    for (const Case& c : catalogs)
        EXPECT_THROW(CatalogJson::Parse<HubCatalogDTO>(c.json), platform::FormatException)
            << c.what;

    EXPECT_THROW(CatalogJson::Parse<HubCategoryDTO>(R"({"data":[null]})"),
                 platform::FormatException);
    EXPECT_THROW(CatalogJson::Parse<QuorvaneHubMessagePing>(R"(["pong"])"),
                 platform::FormatException);
}

TEST(CatalogRecordsTest, JsonNullIsNoRecord) {
    EXPECT_FALSE(CatalogJson::Parse<HubCatalogDTO>("null"));
    EXPECT_FALSE(CatalogJson::Parse<HubCategoryDTO>(" null "));
    EXPECT_FALSE(CatalogJson::Parse<GameDataDTO>("null"));
    EXPECT_FALSE(CatalogJson::Parse<QuorvaneHubMessagePing>("null"));
}

TEST(CatalogRecordsTest, CatalogDocumentKeepsDocumentOrder) {
    const auto catalog = CatalogJson::Parse<HubCatalogDTO>(R"({
        "message": "ok",
        "data": [
            {"id": null, "name": "Popular", "bundles": [{"id": "b"}, {"id": "a"}]},
            {"name": "Empty", "bundles": []},
            {"name": "No games"},
            {"id": "puzzle", "name": "Puzzle", "bundles": [{"id": "c"}]}
        ]})");
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->message, "ok");
    ASSERT_TRUE(catalog->data);
    ASSERT_EQ(catalog->data->size(), 4u);
    const auto& rows = *catalog->data;
    EXPECT_EQ(rows[0].name, "Popular");
    EXPECT_FALSE(rows[0].id);
    ASSERT_TRUE(rows[0].bundles);
    ASSERT_EQ(rows[0].bundles->size(), 2u);
    EXPECT_EQ((*rows[0].bundles)[0].id, "b");
    EXPECT_EQ((*rows[0].bundles)[1].id, "a");
    ASSERT_TRUE(rows[1].bundles) << "an empty array is a group without games";
    EXPECT_TRUE(rows[1].bundles->empty());
    EXPECT_FALSE(rows[2].bundles) << "a missing array stays absent";
    EXPECT_EQ(rows[3].id, "puzzle");
}

TEST(CatalogRecordsTest, DocumentsWithoutDataOrMessage) {
    struct Case {
        std::string json;
        bool hasData;
        std::size_t count;
    };
    for (const Case& c : {Case{"{}", false, 0}, Case{R"({"data":null})", false, 0},
                          Case{R"({"data":[]})", true, 0},
                          Case{R"({"message":"x","data":[{"id":"g"}]})", true, 1}}) {
        const auto page = CatalogJson::Parse<HubCategoryDTO>(c.json);
        ASSERT_TRUE(page) << c.json;
        EXPECT_EQ(page->data.has_value(), c.hasData) << c.json;
        if (page->data) {
            EXPECT_EQ(page->data->size(), c.count) << c.json;
        }
    }
}

TEST(CatalogRecordsTest, PingAnswer) {
    struct Case {
        std::string json;
        std::optional<std::string> message;
    };
    for (const Case& c : {Case{R"({"message":"pong"})", "pong"}, Case{R"({"message":"PONG"})", "PONG"},
                          Case{R"({"message":""})", ""}, Case{R"({"status":"pong"})", std::nullopt},
                          Case{R"({"message":null})", std::nullopt}}) {
        const auto ping = CatalogJson::Parse<QuorvaneHubMessagePing>(c.json);
        ASSERT_TRUE(ping) << c.json;
        EXPECT_EQ(ping->message, c.message) << c.json;
    }
}

TEST(CatalogRecordsTest, WrittenRecordsReadBackTheSame) {
    HubCatalogDTO catalog;
    catalog.message = "ok";
    CategoryDTO row;
    row.name = "Popular";
    row.bundles = std::vector<GameDataDTO>{FullGame(), GameDataDTO{}};
    CategoryDTO category;
    category.id = "puzzle";
    category.name = "Puzzle";
    category.bundles = std::vector<GameDataDTO>{};
    catalog.data = std::vector<CategoryDTO>{row, category, CategoryDTO{}};

    EXPECT_EQ(CatalogJson::Parse<HubCatalogDTO>(CatalogJson::Write(catalog)), catalog);

    HubCategoryDTO page;
    page.data = std::vector<GameDataDTO>{FullGame()};
    EXPECT_EQ(CatalogJson::Parse<HubCategoryDTO>(CatalogJson::Write(page)), page);

    EXPECT_EQ(CatalogJson::Write(GameDataDTO{}), R"({"isPortrait":false})")
        << "absent texts are left out";
    EXPECT_EQ(CatalogJson::Write(QuorvaneHubMessagePing{"pong"}), R"({"message":"pong"})");
}
