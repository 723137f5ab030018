#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/scene/AssetHandle.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/IAssetProvider.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Task.h"

namespace platform {

// When the catalogue lets go of a loaded scene.
enum class SceneReleaseMode : std::uint8_t {
    ReleaseSceneWhenSceneUnloaded = 0,
    OnlyReleaseSceneOnHandleRelease = 1,
};

template <>
struct EnumNames<SceneReleaseMode> {
    static constexpr std::array<std::pair<SceneReleaseMode, std::string_view>, 2> entries{{
        {SceneReleaseMode::ReleaseSceneWhenSceneUnloaded, "ReleaseSceneWhenSceneUnloaded"},
        {SceneReleaseMode::OnlyReleaseSceneOnHandleRelease, "OnlyReleaseSceneOnHandleRelease"},
    }};
};

// Where an asset of a key lives: the key and the provider's type name.
struct AssetLocation {
    std::string key;
    std::string provider;
};

using AssetLocations = std::vector<AssetLocation>;

// A scene loaded by the catalogue, with the request that loaded it.
struct SceneInstance {
    Scene* scene = nullptr;
    LoadSceneMode loadMode = LoadSceneMode::Single;
    bool activateOnLoad = true;
    int priority = 0;
    SceneReleaseMode releaseMode = SceneReleaseMode::ReleaseSceneWhenSceneUnloaded;
};

// The engine's asset system: assets and scenes addressed by key. The keys are
// those of the providers added by code (searched first, latest first), then the
// built-in resources: templates registered in Resources (loaded as SceneObject),
// files under the resources folder (loaded as TextAsset) and scenes registered
// in SceneManager. Every operation is asynchronous: it completes at the start
// of the next frame, or at once through its handle's WaitForCompletion.
// A loaded asset's handle is held until it is released. Main thread only.
class AssetCatalog {
public:
    // Completes in the next frame; the same task until Reset.
    static Task<> InitializeAsync();
    static bool IsInitialized();

    // The locations of `key`, one per provider holding it; empty for an unknown key.
    static AssetHandle<AssetLocations> LoadResourceLocationsAsync(std::string key);
    // The asset of `type` under `key`, from the first provider holding the key.
    static AssetHandle<> LoadAssetAsync(std::string key, const AssetType& type);
    template <typename T>
    static AssetHandle<T> LoadAssetAsync(std::string key) {
        return LoadAssetAsync(std::move(key), AssetType::Of<T>()).template Convert<T>();
    }
    // Loads the scene registered under `key`. A scene always activates on load here.
    static AssetHandle<SceneInstance> LoadSceneAsync(
        std::string key, LoadSceneMode loadMode = LoadSceneMode::Single, bool activateOnLoad = true,
        int priority = 100,
        SceneReleaseMode releaseMode = SceneReleaseMode::ReleaseSceneWhenSceneUnloaded);

    // Invalidates the handle's operation; an invalid handle: InvalidOperationException.
    static void Release(const AssetHandle<>& handle);
    // Asset loads made and not released yet.
    static std::size_t HeldHandleCount();

    static void AddProvider(std::shared_ptr<IAssetProvider> provider);

    // Only the built-in resources again, not initialised, and every operation
    // made so far invalid.
    static void Reset();
};

}  // namespace platform
