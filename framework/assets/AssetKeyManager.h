#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/IResourceManager.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/AssetCatalog.h"

namespace framework {

// Loads assets and scenes by key from the asset catalogue. The handle of every
// asset it loaded is kept per key, so a key is loaded once and later requests
// are answered from the kept handle until ClearMemory releases them all. A key
// is meant to be loaded always as one type; asked as another, the kept asset
// reads as none.
class AssetKeyManager : public platform::IDisposable, public IResourceManager {
public:
    using IResourceManager::LoadAsset;
    using IResourceManager::LoadAssetAsync;
    using Handles = std::map<std::string, platform::AssetHandle<>, std::less<>>;

    // Starts the catalogue's initialisation without waiting for it.
    AssetKeyManager();

    // Keeps the handles: only ClearMemory releases them.
    void Dispose() override {}
    std::shared_ptr<void> LoadAsset(std::string_view key, const platform::AssetType& type) override;
    platform::Task<std::shared_ptr<void>> LoadAssetAsync(std::string key,
                                                         const platform::AssetType& type) override;
    platform::Task<> LoadSceneAsync(std::string key,
                                    platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
                                    bool activateOnLoad = true) override;
    void ClearMemory() override;

    // The kept handles by key.
    const Handles& LoadedHandlers() const { return *_loadedHandlers; }

    static bool IsKeyExist(std::string_view key);
    static platform::Task<bool> IsKeyExistAsync(std::string key);
    // Succeeded, done and valid, tested in that order.
    template <typename T>
    static bool IsHandleCompleteSuccess(const platform::AssetHandle<T>& handle) {
        return handle.Status() == platform::AssetLoadStatus::Succeeded && handle.IsDone() &&
               handle.IsValid();
    }

private:
    static platform::Task<std::shared_ptr<void>> LoadAssetRun(std::shared_ptr<Handles> handlers,
                                                              std::string key,
                                                              const platform::AssetType* type);
    static platform::Task<> LoadSceneRun(std::string key, platform::LoadSceneMode loadMode,
                                         bool activateOnLoad);

    // Shared with the loads in flight, which may outlive the manager.
    std::shared_ptr<Handles> _loadedHandlers = std::make_shared<Handles>();
};

}  // namespace framework
