#include "framework/assets/AssetKeyManager.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace framework {

using platform::AssetCatalog;
using platform::AssetHandle;
using platform::BoolText;
using platform::ToString;

namespace {

std::string QuotedKey(std::string_view key) { return fmt::format("\"{}\"", key); }

std::string LoadingError(const AssetHandle<>& handle) {
    return fmt::format("Asset loading error: Status={}; IsDone={}", ToString(handle.Status()),
                       BoolText(handle.IsDone()));
}

// The kept asset, when it is of the type asked for.
std::shared_ptr<void> KeptResult(const AssetHandle<>& handle, const platform::AssetType& type) {
    const auto result = handle.IsDone() ? handle.Result() : handle.WaitForCompletion();
    return handle.Operation()->ResultType() == type.Id() ? result : nullptr;
}

bool HasLocations(const AssetHandle<platform::AssetLocations>& lookup) {
    if (AssetKeyManager::IsHandleCompleteSuccess(lookup)) return !lookup.Result()->empty();
    Log::Errored(LoadingError(lookup));
    return false;
}

}  // namespace

AssetKeyManager::AssetKeyManager() { AssetCatalog::InitializeAsync().Forget(); }

std::shared_ptr<void> AssetKeyManager::LoadAsset(std::string_view key,
                                                 const platform::AssetType& type) {
    if (key.empty()) throw platform::ArgumentException("Unable to load null or empty key");
    if (const auto kept = _loadedHandlers->find(key); kept != _loadedHandlers->end())
        return KeptResult(kept->second, type);
    if (!IsKeyExist(key)) return nullptr;
    const auto handle = AssetCatalog::LoadAssetAsync(std::string(key), type);
    handle.WaitForCompletion();
    if (IsHandleCompleteSuccess(handle)) {
        _loadedHandlers->emplace(std::string(key), handle);
        return handle.Result();
    }
    Log::Errored(fmt::format("{}; Key={}", LoadingError(handle), key));
    AssetCatalog::Release(handle);
    return nullptr;
}

platform::Task<std::shared_ptr<void>> AssetKeyManager::LoadAssetAsync(
    std::string key, const platform::AssetType& type) {
    return LoadAssetRun(_loadedHandlers, std::move(key), &type);
}

platform::Task<std::shared_ptr<void>> AssetKeyManager::LoadAssetRun(
    std::shared_ptr<Handles> handlers, std::string key, const platform::AssetType* type) {
    if (key.empty()) throw platform::ArgumentException("Unable to load null or empty key");
    if (const auto kept = handlers->find(key); kept != handlers->end())
        co_return KeptResult(kept->second, *type);
    if (!co_await IsKeyExistAsync(key)) {
        Log::Warning("Asset key not found: " + QuotedKey(key));
        co_return nullptr;
    }
    const auto handle = AssetCatalog::LoadAssetAsync(key, *type);
    co_await handle.Task();
    if (!IsHandleCompleteSuccess(handle)) {
        Log::Errored(LoadingError(handle));
        AssetCatalog::Release(handle);
        co_return nullptr;
    }
    // An overlapping load of the same key may have kept its handle meanwhile:
    // that one stays, and this duplicate is let go.
    const auto [kept, added] = handlers->try_emplace(key, handle);
    if (added) co_return handle.Result();
    AssetCatalog::Release(handle);
    co_return KeptResult(kept->second, *type);
}

platform::Task<> AssetKeyManager::LoadSceneAsync(std::string key, platform::LoadSceneMode loadMode,
                                                 bool activateOnLoad) {
    return LoadSceneRun(std::move(key), loadMode, activateOnLoad);
}

platform::Task<> AssetKeyManager::LoadSceneRun(std::string key, platform::LoadSceneMode loadMode,
                                               bool activateOnLoad) {
    if (key.empty()) throw platform::ArgumentException("Unable to load empty key");
    if (!co_await IsKeyExistAsync(key))
        throw platform::ArgumentException("Asset key not found: " + QuotedKey(key));
    const auto scene = AssetCatalog::LoadSceneAsync(
        key, loadMode, activateOnLoad, 100, platform::SceneReleaseMode::ReleaseSceneWhenSceneUnloaded);
    co_await scene.Task();
}

void AssetKeyManager::ClearMemory() {
    for (const auto& [key, handle] : *_loadedHandlers) {
        if (handle.IsValid())
            AssetCatalog::Release(handle);
        else
            Log::Errored("handler in not valid: " + key);
    }
    _loadedHandlers->clear();
}

bool AssetKeyManager::IsKeyExist(std::string_view key) {
    const auto lookup = AssetCatalog::LoadResourceLocationsAsync(std::string(key));
    lookup.WaitForCompletion();
    return HasLocations(lookup);
}

platform::Task<bool> AssetKeyManager::IsKeyExistAsync(std::string key) {
    const auto lookup = AssetCatalog::LoadResourceLocationsAsync(std::move(key));
    co_await lookup.Task();
    co_return HasLocations(lookup);
}

}  // namespace framework
