#include "framework/assets/ResourceManager.h"

#include "platform/core/Exception.h"
#include "platform/tasks/FrameAwaiters.h"

namespace framework {

std::shared_ptr<void> ResourceManager::LoadAsset(std::string_view key,
                                                 const platform::AssetType& type) {
    return type.LoadResource(key);
}

platform::Task<std::shared_ptr<void>> ResourceManager::LoadAssetAsync(
    std::string key, const platform::AssetType& type) {
    return LoadRun(std::move(key), &type);
}

platform::Task<std::shared_ptr<void>> ResourceManager::LoadRun(std::string key,
                                                               const platform::AssetType* type) {
    co_await platform::Yield();
    co_return type->LoadResource(key);
}

platform::Task<> ResourceManager::LoadSceneAsync(std::string key, platform::LoadSceneMode loadMode,
                                                 bool /*activateOnLoad*/) {
    return LoadSceneRun(std::move(key), loadMode);
}

platform::Task<> ResourceManager::LoadSceneRun(std::string key, platform::LoadSceneMode loadMode) {
    co_await platform::Yield();
    platform::SceneManager::LoadScene(key, loadMode);
}

void ResourceManager::ClearMemory() { throw platform::NotImplementedException(); }

}  // namespace framework
