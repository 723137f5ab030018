#include "framework/assets/ResourceManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "framework/assets/ResourceManagerInstaller.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TextAsset.h"
#include "tests/framework/assets/AssetTestSupport.h"
#include "tests/support/TempDir.h"

using namespace framework;
using platform::Resources;
using platform::SceneObject;

namespace assettest {

class ResourceManagerTest : public ::testing::Test, protected AssetFixture {
protected:
    ResourceManagerTest() {
        std::ofstream(folder.Path() / "WindowSettings.json") << "{\"moveDuration\":0.5}";
        Resources::SetFolder(folder.Path());
        Resources::Register("UI/UIRoot", [](platform::Transform* parent) -> SceneObject& {
            return SceneObject::CreateUI("UIRoot", parent);
        });
        Resources::RegisterAsset("Settings/Input", std::make_shared<Settings>(Settings{3}));
    }
    ~ResourceManagerTest() override { Resources::Unregister("UI/UIRoot"); }

    testsupport::TempDir folder;
    ResourceManager manager;
};

TEST_F(ResourceManagerTest, LoadsTemplatesFilesAndRegisteredAssetsByPath) {
    const auto root = manager.LoadAsset<SceneObject>("UI/UIRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "UIRoot");
    const auto text = manager.LoadAsset<platform::TextAsset>("WindowSettings");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Name(), "WindowSettings");
    EXPECT_EQ(text->Text(), "{\"moveDuration\":0.5}");
    const auto settings = manager.LoadAsset<Settings>("Settings/Input");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->value, 3);
}

TEST_F(ResourceManagerTest, AMissingAssetIsNoneAndNothingIsLogged) {
    EXPECT_EQ(manager.LoadAsset<SceneObject>("UI/Missing"), nullptr);
    EXPECT_EQ(manager.LoadAsset<Settings>("UI/UIRoot"), nullptr);
    EXPECT_EQ(manager.LoadAsset<platform::TextAsset>("../outside"), nullptr);
    EXPECT_EQ(Finish(manager.LoadAssetAsync<Settings>("Settings/Missing")), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ResourceManagerTest, AsynchronousLoadsCompleteInTheNextFrame) {
    const auto load = manager.LoadAssetAsync<Settings>("Settings/Input");
    EXPECT_FALSE(load.IsCompleted());
    scope.Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(load.Result()->value, 3);
}

TEST_F(ResourceManagerTest, ScenesLoadByNameAndClearMemoryIsNotOffered) {
    platform::SceneManager::RegisterScene("Demo", [](platform::Scene&) {});
    Finish(manager.LoadSceneAsync("Demo", platform::LoadSceneMode::Single, false));
    EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), "Demo");
    EXPECT_THROW(manager.ClearMemory(), platform::NotImplementedException);
    EXPECT_NE(dynamic_cast<ResourceManager*>(ResourceManagerInstaller::Resources().get()), nullptr);
}

}  // namespace assettest
