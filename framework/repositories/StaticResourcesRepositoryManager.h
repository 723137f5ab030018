#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/repositories/BaseRepositoryManager.h"
#include "framework/repositories/IRepository.h"
#include "framework/storage/ISaveFile.h"
#include "platform/core/Exception.h"
#include "platform/scene/EngineObject.h"
#include "platform/scene/Resources.h"

namespace framework {

// Read-only: entities kept as files of the built-in resources, each turned
// into a T by a saver's Deserialize. The entity with id n is the file at the
// folder's path followed by GetEntityUniqueName(n), with any extension the
// resources accept. The path is used as given, so it should end with "/".
// Every write raises NotSupportedException; saver errors reach the caller.
template <RepositoryEntity T>
    requires SaveEntity<T>
class StaticResourcesRepositoryManager : public BaseRepositoryManager<T>, public IRepository<T> {
public:
    // NotSupportedException when T is an engine object (platform::EngineObject);
    // ArgumentNullException without a saver.
    StaticResourcesRepositoryManager(std::string_view path, std::shared_ptr<ISaveFile> saveFile)
        : _path(path), _saveFile(std::move(saveFile)) {
        if constexpr (platform::EngineObjectType<T>)
            throw platform::NotSupportedException(
                "Engine objects are not supported in this repository.");
        if (!_saveFile) throw platform::ArgumentNullException("saveFile");
    }

    int Create(T&) override {
        throw platform::NotSupportedException("Create in resources not supported");
    }
    void CreateById(T&) override {
        throw platform::NotSupportedException("Create in resources not supported");
    }

    std::optional<T> Read(int id) override {
        const auto bytes = platform::Resources::LoadBytes(_path + this->GetEntityUniqueName(id));
        if (!bytes) return std::nullopt;
        return _saveFile->Deserialize<T>(*bytes);
    }

    // Every file under the folder and its subfolders, in path order.
    std::vector<T> ReadAll() override {
        std::vector<T> entities;
        for (const auto& file : platform::Resources::ListFiles(_path))
            if (const auto bytes = platform::Resources::LoadBytes(file))
                entities.push_back(_saveFile->Deserialize<T>(*bytes));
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
    std::shared_ptr<ISaveFile> _saveFile;
};

}  // namespace framework
