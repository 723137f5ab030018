#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/AssetType.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Task.h"

namespace framework {

// Loads the framework's assets (window templates, settings assets, scenes)
// without the caller knowing where they come from. T is an asset type: a
// SceneObject used as a template, a TextAsset, a settings asset.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    // The asset stored under `key`, waited for; null when there is none.
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view key) {
        return std::static_pointer_cast<T>(LoadAsset(key, platform::AssetType::Of<T>()));
    }
    // The same without blocking.
    template <typename T>
    platform::Task<std::shared_ptr<T>> LoadAssetAsync(std::string key) {
        return Cast<T>(LoadAssetAsync(std::move(key), platform::AssetType::Of<T>()));
    }

    virtual platform::Task<> LoadSceneAsync(
        std::string key, platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
        bool activateOnLoad = true) = 0;
    // Lets go of what the manager holds.
    virtual void ClearMemory() = 0;

    // The type-erased forms of LoadAsset and LoadAssetAsync: the result is of `type` or null.
    virtual std::shared_ptr<void> LoadAsset(std::string_view key, const platform::AssetType& type) = 0;
    virtual platform::Task<std::shared_ptr<void>> LoadAssetAsync(std::string key,
                                                                 const platform::AssetType& type) = 0;

private:
    template <typename T>
    static platform::Task<std::shared_ptr<T>> Cast(platform::Task<std::shared_ptr<void>> load) {
        co_return std::static_pointer_cast<T>(co_await load);
    }
};

}  // namespace framework
