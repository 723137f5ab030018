#include "framework/assets/AssetKeyManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/assets/ResourceManagerInstaller.h"
#include "platform/core/Exception.h"
#include "platform/scene/AssetCatalog.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TextAsset.h"
#include "tests/framework/assets/AssetTestSupport.h"
#include "tests/support/TempDir.h"

using namespace framework;
using platform::AssetCatalog;
using platform::LogType;
using platform::SceneObject;

namespace assettest {

class AssetKeyManagerTest : public ::testing::Test, protected AssetFixture {
protected:
    AssetKeyManagerTest() {
        provider->assets["Settings/Audio"] = std::make_shared<Settings>(Settings{7});
        provider->broken.insert("Settings/Broken");
    }

    AssetKeyManager manager;
};

TEST_F(AssetKeyManagerTest, AKeyLoadedOnceIsAnsweredFromItsKeptHandle) {
    const auto first = manager.LoadAsset<Settings>("Settings/Audio");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7);
    const auto second = manager.LoadAsset<Settings>("Settings/Audio");
    EXPECT_EQ(second, first);
    const auto third = Finish(manager.LoadAssetAsync<Settings>("Settings/Audio"));
    EXPECT_EQ(third, first);
    EXPECT_EQ(provider->loads, 1);
    EXPECT_EQ(manager.LoadedHandlers().size(), 1u);
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 1u);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AssetKeyManagerTest, ACachedAsynchronousLoadCompletesAtOnce) {
    EXPECT_NE(Finish(manager.LoadAssetAsync<Settings>("Settings/Audio")), nullptr);
    const auto again = manager.LoadAssetAsync<Settings>("Settings/Audio");
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(provider->loads, 1);
}

TEST_F(AssetKeyManagerTest, ClearMemoryReleasesTheHandlesAndTheNextLoadStartsAnew) {
    const auto first = manager.LoadAsset<Settings>("Settings/Audio");
    manager.ClearMemory();
    EXPECT_TRUE(manager.LoadedHandlers().empty());
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 0u);
    EXPECT_NE(manager.LoadAsset<Settings>("Settings/Audio"), nullptr);
    EXPECT_EQ(provider->loads, 2);
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 1u);
}

TEST_F(AssetKeyManagerTest, ClearMemoryWithNothingLoadedAndDisposeDoNothing) {
    manager.ClearMemory();
    manager.LoadAsset<Settings>("Settings/Audio");
    manager.Dispose();
    EXPECT_EQ(manager.LoadedHandlers().size(), 1u);
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 1u);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AssetKeyManagerTest, ClearMemoryReportsAHandleThatIsNoLongerValid) {
    manager.LoadAsset<Settings>("Settings/Audio");
    AssetCatalog::Reset();
    manager.ClearMemory();
    EXPECT_TRUE(manager.LoadedHandlers().empty());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, ErrorLine("handler in not valid: Settings/Audio"));
    EXPECT_EQ(Lines()[0].type, LogType::Log);
}

TEST_F(AssetKeyManagerTest, AnEmptyKeyFailsAtOnceOrThroughTheTask) {
    try {
        manager.LoadAsset<Settings>("");
        ADD_FAILURE() << "no error";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Unable to load null or empty key");
    }
    const auto load = manager.LoadAssetAsync<Settings>("");
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), platform::ArgumentException);
    const auto scene = manager.LoadSceneAsync("");
    ASSERT_TRUE(scene.IsFaulted());
    try {
        scene.Result();
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Unable to load empty key");
    }
}

TEST_F(AssetKeyManagerTest, AMissingKeyIsNoneSilentlyOrAfterOneWarning) {
    EXPECT_EQ(manager.LoadAsset<Settings>("Settings/Missing"), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Finish(manager.LoadAssetAsync<Settings>("Settings/Missing")), nullptr);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, "Asset key not found: \"Settings/Missing\"");
    EXPECT_EQ(Lines()[0].type, LogType::Warning);
    EXPECT_TRUE(manager.LoadedHandlers().empty());
}

TEST_F(AssetKeyManagerTest, AFailedLoadIsReportedNotKeptAndTriedAgain) {
    EXPECT_EQ(manager.LoadAsset<Settings>("Settings/Broken"), nullptr);
    EXPECT_EQ(Finish(manager.LoadAssetAsync<Settings>("Settings/Broken")), nullptr);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              ErrorLine("Asset loading error: Status=Failed; IsDone=True; Key=Settings/Broken"));
    EXPECT_EQ(lines[1].text, ErrorLine("Asset loading error: Status=Failed; IsDone=True"));
    EXPECT_EQ(provider->loads, 2);
    EXPECT_TRUE(manager.LoadedHandlers().empty());
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 0u) << "failed handles are let go";
}

TEST_F(AssetKeyManagerTest, AFailedLocationLookupCountsAsAMissingKey) {
    provider->unreadable = true;
    const std::string lookupError = ErrorLine("Asset loading error: Status=Failed; IsDone=True");
    EXPECT_EQ(manager.LoadAsset<Settings>("Settings/Audio"), nullptr);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, lookupError);
    log->Clear();

    EXPECT_EQ(Finish(manager.LoadAssetAsync<Settings>("Settings/Audio")), nullptr);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].text, lookupError);
    EXPECT_EQ(Lines()[1].text, "Asset key not found: \"Settings/Audio\"");
    log->Clear();

    const auto scene = manager.LoadSceneAsync("Settings/Audio");
    scope.Frames().RunUntil([&] { return scene.IsCompleted(); }, 20);
    ASSERT_TRUE(scene.IsFaulted());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, lookupError);
    EXPECT_EQ(provider->loads, 0);
}

TEST_F(AssetKeyManagerTest, TwoOverlappingLoadsOfOneKeyBothSucceedAndKeepOneHandle) {
    const auto first = manager.LoadAssetAsync<Settings>("Settings/Audio");
    const auto second = manager.LoadAssetAsync<Settings>("Settings/Audio");
    const auto a = Finish(first);
    const auto b = Finish(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(provider->loads, 2);
    EXPECT_EQ(manager.LoadedHandlers().size(), 1u);
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 1u) << "the duplicate handle is let go";
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AssetKeyManagerTest, AKeyLoadedAsAnotherTypeReadsAsNone) {
    manager.LoadAsset<Settings>("Settings/Audio");
    EXPECT_EQ(manager.LoadAsset<platform::TextAsset>("Settings/Audio"), nullptr);
    EXPECT_EQ(provider->loads, 1);
}

TEST_F(AssetKeyManagerTest, TemplatesAndFilesComeFromTheBuiltInResources) {
    testsupport::TempDir folder;
    {
        std::ofstream(folder.Path() / "greeting.txt") << "hello";
    }
    platform::Resources::SetFolder(folder.Path());
    const auto build = [](platform::Transform* parent) -> SceneObject& {
        return SceneObject::CreateUI("BootHubWindow", parent);
    };
    platform::Resources::Register("UI/BootHubWindow", build);
    platform::Resources::Register("UI/TabSwitcher", build);
    const auto window = manager.LoadAsset<SceneObject>("UI/BootHubWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "BootHubWindow");
    const auto text = Finish(manager.LoadAssetAsync<platform::TextAsset>("greeting"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hello");
    EXPECT_EQ(manager.LoadAsset<platform::TextAsset>("UI/TabSwitcher"), nullptr)
        << "a template is no text";
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text,
              ErrorLine("Asset loading error: Status=Failed; IsDone=True; Key=UI/TabSwitcher"));
    platform::Resources::Unregister("UI/BootHubWindow");
    platform::Resources::Unregister("UI/TabSwitcher");
}

TEST_F(AssetKeyManagerTest, ScenesLoadByKeyAndAreNotKept) {
    platform::SceneManager::RegisterScene("Menu", [](platform::Scene&) { SceneObject::Create("Camera"); });
    const auto load = manager.LoadSceneAsync("Menu", platform::LoadSceneMode::Additive);
    EXPECT_FALSE(load.IsCompleted());
    Finish(load);
    ASSERT_NE(platform::SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_NE(SceneObject::Find("Camera"), nullptr);
    EXPECT_TRUE(manager.LoadedHandlers().empty());

    const auto missing = manager.LoadSceneAsync("Nowhere");
    scope.Frames().RunUntil([&] { return missing.IsCompleted(); }, 20);
    ASSERT_TRUE(missing.IsFaulted());
    try {
        missing.Result();
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Asset key not found: \"Nowhere\"");
    }
}

TEST_F(AssetKeyManagerTest, MakingAManagerStartsTheCatalogue) {
    AssetCatalog::Reset();
    const auto byKey = ResourceManagerInstaller::ByKey();
    EXPECT_NE(dynamic_cast<AssetKeyManager*>(byKey.get()), nullptr);
    EXPECT_FALSE(AssetCatalog::IsInitialized());
    scope.Step();
    EXPECT_TRUE(AssetCatalog::IsInitialized());
}

}  // namespace assettest
