#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/repositories/BaseRepositoryManager.h"
#include "framework/repositories/IRepository.h"
#include "platform/core/Exception.h"
#include "platform/scene/EngineObject.h"
#include "platform/scene/Resources.h"

namespace framework {

// Read-only: the engine objects of type T registered in the built-in resources
// (platform::Resources::RegisterAsset) under a folder, the entity with id n at
// the folder's path followed by GetEntityUniqueName(n). The path is used as
// given, so it should end with "/". Every write raises NotSupportedException.
template <RepositoryEntity T>
class ResourcesRepositoryManager : public BaseRepositoryManager<T>, public IRepository<T> {
public:
    // NotSupportedException when T is no engine object (platform::EngineObject).
    explicit ResourcesRepositoryManager(std::string_view path) : _path(path) {
        if constexpr (!platform::EngineObjectType<T>)
            throw platform::NotSupportedException(
                "Only engine objects are supported in this repository.");
    }

    int Create(T&) override {
        throw platform::NotSupportedException("Create in resources not supported");
    }
    void CreateById(T&) override {
        throw platform::NotSupportedException("Create in resources not supported");
    }

    std::optional<T> Read(int id) override {
        const auto asset = platform::Resources::LoadAsset<T>(_path + this->GetEntityUniqueName(id));
        if (!asset) return std::nullopt;
        return *asset;
    }

    // Every T under the folder and its subfolders, in key order.
    std::vector<T> ReadAll() override {
        std::vector<T> entities;
        for (const auto& asset : platform::Resources::LoadAllAssets<T>(_path))
            entities.push_back(*asset);
        return entities;
    }

    void Update(const T&) override {
        throw platform::NotSupportedException("Update in resources not supported");
    }
    void Delete(const T&) override {
        throw platform::NotSupportedException("Delete in resources not supported");
    }

private:
    std::string _path;
};

}  // namespace framework
