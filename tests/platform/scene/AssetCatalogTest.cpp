#include "platform/scene/AssetCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace assetcatalogtest {

struct Palette {
    int colours = 0;
};

// Holds one Palette under "Palette".
class PaletteProvider final : public IAssetProvider {
public:
    bool Contains(std::string_view key) const override { return key == "Palette"; }
    std::shared_ptr<void> Load(std::string_view, const AssetType& type) override {
        return type.Is<Palette>() ? std::make_shared<Palette>(Palette{16}) : nullptr;
    }
};

class AssetCatalogTest : public ::testing::Test {
protected:
    AssetCatalogTest() {
        AssetCatalog::Reset();
        AssetCatalog::AddProvider(std::make_shared<PaletteProvider>());
        Resources::Register("Palette", [](Transform* parent) -> SceneObject& {
            return SceneObject::Create("PaletteTemplate", parent);
        });
    }
    ~AssetCatalogTest() override {
        Resources::Unregister("Palette");
        AssetCatalog::Reset();
    }

    testsupport::SceneScope scope;
};

TEST_F(AssetCatalogTest, OperationsCompleteInTheNextFrameOrWhenWaitedFor) {
    const auto later = AssetCatalog::LoadAssetAsync<Palette>("Palette");
    EXPECT_FALSE(later.IsDone());
    EXPECT_EQ(later.Status(), AssetLoadStatus::None);
    EXPECT_EQ(later.Result(), nullptr);
    const auto task = later.Task();
    scope.Step();
    EXPECT_TRUE(later.IsDone());
    EXPECT_EQ(later.Status(), AssetLoadStatus::Succeeded);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->colours, 16);

    const auto now = AssetCatalog::LoadAssetAsync<Palette>("Palette");
    ASSERT_NE(now.WaitForCompletion(), nullptr);
    EXPECT_TRUE(now.IsDone());
    EXPECT_EQ(now.Convert<SceneObject>().Result(), nullptr) << "the result is no SceneObject";
}

TEST_F(AssetCatalogTest, LocationsNameEveryProviderHoldingTheKeyInSearchOrder) {
    const auto locations = AssetCatalog::LoadResourceLocationsAsync("Palette").WaitForCompletion();
    ASSERT_EQ(locations->size(), 2u);
    EXPECT_EQ((*locations)[0].provider, "PaletteProvider");
    EXPECT_EQ((*locations)[1].provider, "BuiltInResources");
    EXPECT_TRUE(AssetCatalog::LoadResourceLocationsAsync("Nothing").WaitForCompletion()->empty());
    EXPECT_NE(AssetCatalog::LoadAssetAsync<Palette>("Palette").WaitForCompletion(), nullptr)
        << "the first provider answers";
}

TEST_F(AssetCatalogTest, AReleasedHandleIsInvalidAndCannotBeReleasedTwice) {
    const auto handle = AssetCatalog::LoadAssetAsync<Palette>("Palette");
    handle.WaitForCompletion();
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 1u);
    AssetCatalog::Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AssetLoadStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(AssetCatalog::HeldHandleCount(), 0u);
    EXPECT_THROW(AssetCatalog::Release(handle), InvalidOperationException);
    EXPECT_THROW(handle.WaitForCompletion(), InvalidOperationException);
}

TEST_F(AssetCatalogTest, ALoadOfAKeyNoProviderHoldsFails) {
    const auto handle = AssetCatalog::LoadAssetAsync<SceneObject>("Nothing");
    EXPECT_EQ(handle.WaitForCompletion(), nullptr);
    EXPECT_EQ(handle.Status(), AssetLoadStatus::Failed);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(AssetCatalogTest, ScenesLoadWithTheRequestRecorded) {
    SceneManager::RegisterScene("Main", [](Scene&) {});
    const auto scene = AssetCatalog::LoadSceneAsync("Main", LoadSceneMode::Single, true, 100,
                                                    SceneReleaseMode::ReleaseSceneWhenSceneUnloaded);
    scope.Step();
    ASSERT_EQ(scene.Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(scene.Result()->scene, &SceneManager::ActiveScene());
    EXPECT_EQ(scene.Result()->priority, 100);
    const auto unknown = AssetCatalog::LoadSceneAsync("Elsewhere");
    EXPECT_EQ(unknown.WaitForCompletion(), nullptr);
    EXPECT_NE(unknown.OperationException(), nullptr);
}

TEST_F(AssetCatalogTest, InitialisationCompletesInTheNextFrameOnce) {
    const auto first = AssetCatalog::InitializeAsync();
    EXPECT_EQ(AssetCatalog::InitializeAsync(), first);
    EXPECT_FALSE(AssetCatalog::IsInitialized());
    scope.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(AssetCatalog::IsInitialized());
    AssetCatalog::Reset();
    EXPECT_FALSE(AssetCatalog::IsInitialized());
}

}  // namespace assetcatalogtest
