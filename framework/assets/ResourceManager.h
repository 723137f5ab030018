#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/IResourceManager.h"

namespace framework {

// Loads from the engine's built-in resources by path (platform::Resources):
// templates, files and registered assets. A missing asset is none, nothing logged.
class ResourceManager : public IResourceManager {
public:
    using IResourceManager::LoadAsset;
    using IResourceManager::LoadAssetAsync;

    std::shared_ptr<void> LoadAsset(std::string_view key, const platform::AssetType& type) override;
    // Completes in the next frame, when the built-in loader's request completes.
    platform::Task<std::shared_ptr<void>> LoadAssetAsync(std::string key,
                                                         const platform::AssetType& type) override;
    // Loads the scene named `key` in the next frame; it always activates as soon as it has loaded.
    platform::Task<> LoadSceneAsync(std::string key,
                                    platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
                                    bool activateOnLoad = true) override;
    // Not offered by the built-in resources: NotImplementedException.
    void ClearMemory() override;

private:
    static platform::Task<std::shared_ptr<void>> LoadRun(std::string key,
                                                         const platform::AssetType* type);
    static platform::Task<> LoadSceneRun(std::string key, platform::LoadSceneMode loadMode);
};

}  // namespace framework
