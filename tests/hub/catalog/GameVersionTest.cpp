#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/catalog/GameVersion.h"

using hub::GamePreviewModel;
using hub::GameVersion;

TEST(GameVersionTest, ReadsTwoToFourDecimalComponents) {
    struct Case {
        std::string text;
        std::string canonical;
        std::vector<std::int32_t> components;
    };
    for (const Case& c : {
             Case{"0.5", "0.5", {0, 5}},
             Case{"1.2.3", "1.2.3", {1, 2, 3}},
             Case{"1.2.3.4", "1.2.3.4", {1, 2, 3, 4}},
             Case{"01.2", "1.2", {1, 2}},
             Case{"007.000.10", "7.0.10", {7, 0, 10}},
             Case{"2147483647.0", "2147483647.0", {2147483647, 0}},
         }) {
        const auto version = GameVersion::TryParse(c.text);
        ASSERT_TRUE(version) << c.text;
        EXPECT_EQ(version->ToString(), c.canonical) << c.text;
        EXPECT_EQ(std::vector<std::int32_t>(version->Components().begin(),
                                            version->Components().end()),
                  c.components)
            << c.text;
    }
}

TEST(GameVersionTest, RefusesEverythingElse) {
    for (const char* text : {"", "1", "1.2.3.4.5", "-1.2", "1.-2", "1..2", "1.2.", ".1.2", "1.a",
                             "a.b", "2147483648.0", "1.99999999999", " 1.2", "1.2 ", "+1.2",
                             "1,2", "1.2\n", "\xD9\xA1.2"}) {
        EXPECT_FALSE(GameVersion::TryParse(text)) << '"' << text << '"';
    }
}

TEST(GameVersionTest, EqualVersionsHaveTheSameComponents) {
    EXPECT_EQ(*GameVersion::TryParse("01.2"), *GameVersion::TryParse("1.2"));
    EXPECT_NE(*GameVersion::TryParse("1.2"), *GameVersion::TryParse("1.2.0"));
}

TEST(GamePreviewModelTest, NewModelIsEmpty) {
    const GamePreviewModel model;
    EXPECT_EQ(model.name, "");
    EXPECT_EQ(model.GameUri, "");
    EXPECT_EQ(model.ImageUri, "");
    EXPECT_EQ(model.icon, nullptr);
    EXPECT_EQ(model.bundle, "");
    EXPECT_FALSE(model.Version);
    EXPECT_EQ(model.provider, hub::GameProvider::Unknown);
    EXPECT_EQ(model.orientation, platform::ScreenOrientation::Unknown);
    EXPECT_EQ(model.genres, hub::Genres::Unknown);
}

TEST(GamePreviewModelTest, IdIsBundleAtCanonicalVersion) {
    struct Case {
        std::string bundle;
        std::string version;
        std::string id;
    };
    for (const Case& c : {
             Case{"com.demo.tiles", "01.2", "com.demo.tiles@1.2"},
             Case{"com.demo.tiles", "1.2.3.4", "com.demo.tiles@1.2.3.4"},
             Case{"com.demo.tiles", "", "com.demo.tiles@"},
             Case{"", "0.5", "@0.5"},
         }) {
        GamePreviewModel model;
        model.bundle = c.bundle;
        if (!c.version.empty()) model.Version = GameVersion::TryParse(c.version);
        EXPECT_EQ(model.Id(), c.id);
    }
}
