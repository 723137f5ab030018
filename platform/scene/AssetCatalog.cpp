#include "platform/scene/AssetCatalog.h"

#include <algorithm>

#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Templates, resource files and scenes.
class BuiltInResources final : public IAssetProvider {
public:
    bool Contains(std::string_view key) const override {
        return Resources::Has(key) || Resources::Resolve(key).has_value() ||
               SceneManager::HasScene(key);
    }

    std::shared_ptr<void> Load(std::string_view key, const AssetType& type) override {
        if (!type.Is<SceneObject>() && !type.Is<TextAsset>()) return nullptr;
        return type.LoadResource(key);
    }
};

struct Tracked {
    std::weak_ptr<AssetOperation> operation;
    bool assetLoad = false;
};

struct State {
    std::vector<std::shared_ptr<IAssetProvider>> providers;
    std::shared_ptr<IAssetProvider> builtIn = std::make_shared<BuiltInResources>();
    std::vector<Tracked> operations;
    std::shared_ptr<AssetOperation> initialization;
};

State& S() {
    static State state;
    return state;
}

// The providers in search order.
std::vector<std::shared_ptr<IAssetProvider>> Providers() {
    auto& s = S();
    std::vector<std::shared_ptr<IAssetProvider>> all(s.providers.rbegin(), s.providers.rend());
    all.push_back(s.builtIn);
    return all;
}

std::shared_ptr<AssetOperation> Schedule(std::type_index resultType, AssetOperation::Work work,
                                         bool assetLoad) {
    auto operation = std::make_shared<AssetOperation>(resultType, std::move(work));
    auto& operations = S().operations;
    std::erase_if(operations, [](const Tracked& t) { return t.operation.expired(); });
    operations.push_back(Tracked{operation, assetLoad});
    Engine::Instance().PostToMainThread([operation] { operation->Execute(); });
    return operation;
}

}  // namespace

Task<> AssetCatalog::InitializeAsync() {
    auto& s = S();
    if (!s.initialization)
        s.initialization = Schedule(typeid(bool), [] { return std::make_shared<bool>(true); }, false);
    return s.initialization->Completion();
}

bool AssetCatalog::IsInitialized() {
    const auto& initialization = S().initialization;
    return initialization && initialization->IsValid() &&
           initialization->Status() == AssetLoadStatus::Succeeded;
}

AssetHandle<AssetLocations> AssetCatalog::LoadResourceLocationsAsync(std::string key) {
    return AssetHandle<AssetLocations>(Schedule(
        typeid(AssetLocations),
        [key = std::move(key)]() -> std::shared_ptr<void> {
            auto locations = std::make_shared<AssetLocations>();
            for (const auto& provider : Providers())
                if (provider->Contains(key))
                    locations->push_back(AssetLocation{key, TypeNameOf(*provider)});
            return locations;
        },
        false));
}

AssetHandle<> AssetCatalog::LoadAssetAsync(std::string key, const AssetType& type) {
    return AssetHandle<>(Schedule(
        type.Id(),
        [key = std::move(key), &type]() -> std::shared_ptr<void> {
            for (const auto& provider : Providers())
                if (provider->Contains(key)) return provider->Load(key, type);
            return nullptr;
        },
        true));
}

AssetHandle<SceneInstance> AssetCatalog::LoadSceneAsync(std::string key, LoadSceneMode loadMode,
                                                        bool activateOnLoad, int priority,
                                                        SceneReleaseMode releaseMode) {
    return AssetHandle<SceneInstance>(Schedule(
        typeid(SceneInstance),
        [=]() -> std::shared_ptr<void> {
            Scene& scene = SceneManager::LoadScene(key, loadMode);
            return std::make_shared<SceneInstance>(
                SceneInstance{&scene, loadMode, activateOnLoad, priority, releaseMode});
        },
        false));
}

void AssetCatalog::Release(const AssetHandle<>& handle) {
    if (!handle.IsValid())
        throw InvalidOperationException("Attempting to use an invalid operation handle");
    handle.Operation()->Invalidate();
}

std::size_t AssetCatalog::HeldHandleCount() {
    const auto& operations = S().operations;
    return static_cast<std::size_t>(std::count_if(operations.begin(), operations.end(), [](const Tracked& t) {
        const auto operation = t.operation.lock();
        return t.assetLoad && operation && operation->IsValid();
    }));
}

void AssetCatalog::AddProvider(std::shared_ptr<IAssetProvider> provider) {
    if (!provider) throw ArgumentNullException("provider");
    S().providers.push_back(std::move(provider));
}

void AssetCatalog::Reset() {
    auto& s = S();
    for (const auto& tracked : s.operations)
        if (auto operation = tracked.operation.lock()) operation->Invalidate();
    s.operations.clear();
    s.providers.clear();
    s.initialization.reset();
}

}  // namespace platform
