#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/core/HubSettings.h"
#include "platform/core/Exception.h"

namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> value;  // absent: the text is refused
};

TEST(RemoteValuesTest, IntegersReadAsTheInvariantCultureReadsThem) {
    const ParseCase cases[] = {
        {"42", 42},       {"  42 ", 42},    {"+7", 7},          {"-3", -3},
        {"\t15\n", 15},   {"007", 7},       {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},   {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},      {"99999999999999999999", std::nullopt},
        {"30s", std::nullopt}, {"", std::nullopt}, {"1 2", std::nullopt}, {"+", std::nullopt},
        {"1.5", std::nullopt}, {"0x10", std::nullopt}, {"--1", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        hub::IntRemoteConfig config("ad_delay", 60);
        if (value) {
            config.Parse(text);
            EXPECT_EQ(config.Value, *value) << "'" << text << "'";
        } else {
            EXPECT_THROW(config.Parse(text), platform::FormatException) << "'" << text << "'";
            EXPECT_EQ(config.Value, 60) << "a refused text leaves the value";
        }
    }
}

TEST(RemoteValuesTest, BooleansReadInAnyLetterCase) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"true", true}, {"FALSE", false}, {" True ", true}, {"fAlSe", false},
        {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt}, {"truee", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        hub::BoolRemoteConfig config("is_ad_enabled", true);
        if (value) {
            config.Parse(text);
            EXPECT_EQ(config.Value, *value) << "'" << text << "'";
        } else {
            EXPECT_THROW(config.Parse(text), platform::FormatException) << "'" << text << "'";
        }
    }
    hub::StringRemoteConfig text("test_group", "null");
    text.Parse(" B {0} ");
    EXPECT_EQ(text.Value, " B {0} ") << "a text is taken as it is";
}

TEST(RemoteValuesTest, EveryValueStartsFromItsDefault) {
    auto settings = hub::HubSettings::Current();
    settings.SetStaticCatalogUrl("https://static.test/catalog.json");
    settings.SetStaticCategoryUrl("https://static.test/categories.json");
    hub::HubSettings::SetCurrent(settings);

    const hub::HubRemoteConfig config;
    std::vector<std::string> shown;
    for (const hub::IRemoteValue* value : config.GetRemoteValues()) shown.push_back(value->Key() + "=" + value->ValueText());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "ad_delay=60", "first_s_ad_del=0", "any_s_ad_del=0", "afk_ad_delay=15", "menu_ad_delay=60",
                         "menu_int_on_ent=False", "playgama_ad_del=60", "pg_int_on_enter=False", "banner_sdk=False",
                         "is_ad_enabled=True", "config_link_7=https://static.test/catalog.json",
                         "category_link_1=https://static.test/categories.json", "playhop_ad_del=60",
                         "ph_int_on_enter=False", "ph_banner=False", "test_group=null"}))
        << "reading order, not declaration order";
    EXPECT_EQ(config.AdDelay.ToString(), "{Key=ad_delay;Value=60}");
    EXPECT_TRUE(config.ToString().starts_with(
        "AdDelay={Key=ad_delay;Value=60}; FirstAdDelay={Key=first_s_ad_del;Value=0}; "));
    EXPECT_NE(config.ToString().find("; PlayhopAdDelay={Key=playhop_ad_del;Value=60}; PlayhopAdOnEnter="),
              std::string::npos)
        << "declaration order";
    EXPECT_TRUE(config.ToString().ends_with("CategoryLink={Key=category_link_1;Value=https://static.test/categories.json}"));
    hub::HubSettings::ResetCurrent();
}

}  // namespace
