#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "hub/analytics/AnalyticsStub.h"
#include "hub/catalog/HubDataDirector.h"
#include "hub/core/HubSettings.h"
#include "hub/runtime/OrientationDirector.h"
#include "hub/server/ServerLoaderDirector.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/scene/Screen.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

class Converter final : public hub::HubDataDirector {
public:
    Converter()
        : HubDataDirector(std::make_shared<hub::OrientationDirector>(), std::make_shared<hub::AnalyticsStub>(),
                          std::make_shared<hub::ServerLoaderDirector>()) {}
};

class GameDataConversionTest : public ::testing::Test {
protected:
    GameDataConversionTest() {
        platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
        auto settings = hub::HubSettings::Current();
        settings.SetPartnerClickId("777");
        hub::HubSettings::SetCurrent(settings);
    }
    ~GameDataConversionTest() override {
        platform::Application::Reset();
        hub::HubSettings::ResetCurrent();
    }

    static hub::GameDataDTO Record(std::string gameUrl = "https://games.test/a.zip") {
        hub::GameDataDTO dto;
        dto.id = "g1";
        dto.name = "Game";
        dto.gameUrl = std::move(gameUrl);
        dto.img = "https://cdn.test/a.png";
        dto.version = "1.2";
        dto.bundle = "com.test.a";
        dto.provider = "Native";
        return dto;
    }

    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(GameDataConversionTest, ARecordBecomesAModel) {
    auto dto = Record();
    dto.version = "01.2.3.4";
    dto.provider = "playhop";
    const auto model = Converter().ConvertDTOToModel(dto);
    EXPECT_EQ(model->name, "Game");
    EXPECT_EQ(model->GameUri, "https://games.test/a.zip");
    EXPECT_EQ(model->ImageUri, "https://cdn.test/a.png");
    EXPECT_EQ(model->Id(), "com.test.a@1.2.3.4");
    EXPECT_EQ(model->provider, hub::GameProvider::Playhop);
    EXPECT_EQ(model->orientation, platform::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(model->genres, hub::Genres::Unknown);
    EXPECT_EQ(model->icon, nullptr);

    dto.provider.reset();
    EXPECT_EQ(Converter().ConvertDTOToModel(dto)->provider, hub::GameProvider::Unknown);
}

TEST_F(GameDataConversionTest, OnlySafeAddressesAreTaken) {
    const struct {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://games.test/a.zip", true},   {"http://127.0.0.1:8080/a.zip", true},
        {"http://localhost/a.zip", true},      {"http://[::1]:81/a.zip", true},
        {"http://games.test/a.zip", false},    {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},    {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},  {"/relative/a.zip", false},
        {"", false},                           {"https://", false},
        {"http://127.9.8.7/a.zip", true},      {"http://127.example.net/a.zip", false},
        {"http://127.0.0.1.nip.io/a.zip", false},
    };
    for (const auto& [address, accepted] : cases) {
        EXPECT_EQ(hub::HubDataDirector::ReadContentAddress(address).has_value(), accepted) << address;
        if (accepted) {
            EXPECT_NO_THROW(Converter().ConvertDTOToModel(Record(address))) << address;
        } else {
            try {
                Converter().ConvertDTOToModel(Record(address));
                ADD_FAILURE() << address;
            } catch (const platform::ArgumentException& error) {
                EXPECT_EQ(error.Message(),
                          "Invalid GameUrl: '" + std::string(address) + "' is not a valid absolute URI.");
            }
        }
        auto icon = Record();
        icon.img = address;
        EXPECT_EQ(Converter().ConvertDTOToModel(icon)->ImageUri, accepted ? std::string(address) : "about:blank")
            << "an icon address is never an error";
    }
    auto settings = hub::HubSettings::Current();
    settings.SetAllowPlainHttpContent(true);
    hub::HubSettings::SetCurrent(settings);
    EXPECT_TRUE(hub::HubDataDirector::ReadContentAddress("http://games.test/a.zip").has_value());
    EXPECT_FALSE(hub::HubDataDirector::ReadContentAddress("file:///etc/passwd").has_value());
}

TEST_F(GameDataConversionTest, AnUnreadableVersionIsAnError) {
    for (const char* version : {"1", "1.-2", "1.2.3.4.5", "", "a.b", "1..2", "99999999999.1"}) {
        auto dto = Record();
        dto.version = version;
        try {
            Converter().ConvertDTOToModel(dto);
            ADD_FAILURE() << version;
        } catch (const platform::ArgumentException& error) {
            EXPECT_EQ(error.Message(), "Invalid Version: '" + std::string(version) + "' is not a valid version string.");
        }
    }
}

TEST_F(GameDataConversionTest, OrientationFollowsTheDevicesFamily) {
    platform::Screen::SetOrientation(platform::ScreenOrientation::PortraitUpsideDown);
    Converter converter;
    auto dto = Record();
    dto.isPortrait = true;
    EXPECT_EQ(converter.ConvertDTOToModel(dto)->orientation, platform::ScreenOrientation::PortraitUpsideDown);
    dto.isPortrait = false;
    EXPECT_EQ(converter.ConvertDTOToModel(dto)->orientation, platform::ScreenOrientation::LandscapeLeft);
}

TEST_F(GameDataConversionTest, OnRussianDevicesThePartnerIdReplacesClid) {
    const struct {
        const char* input;
        const char* output;
    } cases[] = {
        {"https://play.test/g?x=1&clid=5#frag", "https://play.test/g?x=1&clid=777"},
        {"https://play.test/g?clid=5&&clid=6", "https://play.test/g?clid=777&&clid=777"},
        {"https://play.test/g?ref=clid=5", "https://play.test/g?ref=clid=5"},
        {"https://play.test/g?x=1", "https://play.test/g?x=1"},
        {"https://play.test/clid=/g", "https://play.test/clid=/g"},
    };
    platform::Application::SetSystemLanguage(platform::SystemLanguage::Russian);
    for (const auto& [input, output] : cases)
        EXPECT_EQ(hub::HubDataDirector::ModifyGameUrlForRussianLanguage(input), output) << input;

    EXPECT_EQ(hub::HubDataDirector::ModifyGameUrlForRussianLanguage("not an address clid=1"), "not an address clid=1");
    EXPECT_TRUE(log_->Contains("[HubDataDirector] Failed to modify URL clid parameter: "));
    EXPECT_TRUE(log_->Contains(". Using original URL: not an address clid=1"));

    platform::Application::SetSystemLanguage(platform::SystemLanguage::English);
    EXPECT_EQ(hub::HubDataDirector::ModifyGameUrlForRussianLanguage(cases[0].input), cases[0].input);
}

TEST_F(GameDataConversionTest, TheCacheKeepsOneModelPerBundleAndId) {
    Converter converter;
    const auto first = converter.LoadGameDataOrGetFromBuffer(Record());
    auto changed = Record("https://games.test/b.zip");
    changed.version = "2.0";
    EXPECT_EQ(converter.LoadGameDataOrGetFromBuffer(changed), first) << "same bundle and id: the first model";

    hub::GameDataDTO left = Record(), right = Record();
    left.bundle = "ab";
    left.id = "c";
    right.bundle = "a";
    right.id = "bc";
    EXPECT_NE(hub::HubDataDirector::CacheKey(left), hub::HubDataDirector::CacheKey(right));
    EXPECT_NE(converter.LoadGameDataOrGetFromBuffer(left), converter.LoadGameDataOrGetFromBuffer(right))
        << "bundle and id are kept apart";
    EXPECT_EQ(hub::HubDataDirector::GetPlatformUrlPostfix(), "&pl=1");
}

}  // namespace
