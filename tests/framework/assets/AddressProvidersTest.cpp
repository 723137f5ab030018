#include "framework/assets/SettingsAssetProviderByAddress.h"
#include "framework/assets/TemplateProviderByAddress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/assets/AssetKeyManager.h"
#include "platform/scene/Resources.h"
#include "tests/framework/assets/AssetTestSupport.h"

using namespace framework;
using platform::Resources;
using platform::SceneObject;

namespace assettest {

class Badge : public platform::Component {};

class BadgeProvider : public TemplateProviderByAddress<Badge> {
public:
    explicit BadgeProvider(std::shared_ptr<IResourceManager> manager)
        : TemplateProviderByAddress(std::move(manager)) {}
};

class SettingsProvider : public SettingsAssetProviderByAddress<Settings> {
public:
    explicit SettingsProvider(std::shared_ptr<IResourceManager> manager)
        : SettingsAssetProviderByAddress(std::move(manager)) {}
};

class AddressProvidersTest : public ::testing::Test, protected AssetFixture {
protected:
    AddressProvidersTest() {
        Resources::Register("UI/Badge", [](platform::Transform* parent) -> SceneObject& {
            auto& root = SceneObject::CreateUI("Badge", parent);
            root.AddComponent<Badge>();
            return root;
        });
        Resources::Register("UI/Plain", [](platform::Transform* parent) -> SceneObject& {
            return SceneObject::CreateUI("Plain", parent);
        });
        provider->assets["Settings/Audio"] = std::make_shared<Settings>(Settings{7});
        provider->assets["Settings/Video"] = std::make_shared<Settings>(Settings{8});
    }
    ~AddressProvidersTest() override {
        Resources::Unregister("UI/Badge");
        Resources::Unregister("UI/Plain");
    }

    std::shared_ptr<AssetKeyManager> manager = std::make_shared<AssetKeyManager>();
};

TEST_F(AddressProvidersTest, ATemplateProviderKeepsTheFirstComponentItFinds) {
    BadgeProvider badges(manager);
    Badge* badge = badges.GetTemplate("UI/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Name(), "Badge");
    EXPECT_EQ(badges.GetTemplate("UI/Plain"), badge) << "one provider serves one template";
    EXPECT_EQ(Finish(badges.GetTemplateAsync("UI/Missing")), badge);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AddressProvidersTest, ATemplateWithoutTheComponentIsReportedAndNotKept) {
    BadgeProvider badges(manager);
    EXPECT_EQ(badges.GetTemplate("UI/Plain"), nullptr);
    EXPECT_EQ(Finish(badges.GetTemplateAsync("UI/Missing")), nullptr);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0].text, ErrorLine("Component assettest.Badge is missing in template Plain"));
    EXPECT_EQ(Lines()[1].text, "Asset key not found: \"UI/Missing\"");
    EXPECT_EQ(Lines()[2].text, ErrorLine("Template by key \"UI/Missing\" is missing"));
    EXPECT_NE(Finish(badges.GetTemplateAsync("UI/Badge")), nullptr);
}

TEST_F(AddressProvidersTest, ASettingsProviderKeepsTheFirstAssetItFinds) {
    SettingsProvider settings(manager);
    EXPECT_EQ(settings.GetAsset("Settings/Missing"), nullptr);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, ErrorLine("Settings asset by key \"Settings/Missing\" is missing"));
    const auto audio = Finish(settings.GetAssetAsync("Settings/Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->value, 7);
    EXPECT_EQ(settings.GetAsset("Settings/Video"), audio);
    EXPECT_EQ(provider->loads, 1);
}

}  // namespace assettest
