#pragma once

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/repositories/BaseRepositoryManager.h"
#include "framework/repositories/IRepository.h"
#include "framework/repositories/RepositoryFolder.h"
#include "framework/storage/ISaveFile.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"

namespace framework {

// One file per entity in one folder of its own, written and read through a
// saver: the entity with id n lives in the folder's file named
// GetEntityUniqueName(n) plus the saver's extension. Ids are handed out one
// above the highest stored one. Building the repository creates a missing
// folder or deletes the foreign files (names without the type's full name) of
// an existing one; see RepositoryFolder for which folders it refuses. Nothing is
// kept in memory: every read goes to the file. One thread at a time.
template <RepositoryEntity T>
    requires SaveEntity<T>
class FileRepositoryManager : public BaseRepositoryManager<T>, public IRepository<T> {
public:
    FileRepositoryManager(std::string_view path, std::shared_ptr<ISaveFile> saveFile)
        : _path(RepositoryFolder::DedicatedPath(path)), _saveFile(std::move(saveFile)) {
        if (!_saveFile) throw platform::ArgumentNullException("saveFile");
        PrepareDirectory(true);
    }

    int Create(T& entity) override {
        const int id = GetFreFileId();
        CreateFileById(id, entity);
        return id;
    }

    void CreateById(T& entity) override { CreateFileById(entity.Id(), entity); }

    std::optional<T> Read(int id) override {
        if (!IsFileExists(id)) return std::nullopt;
        return _saveFile->Read<T>(FileOf(id));
    }

    // The stored ids are taken from the folder's file names rather than counted
    // up to the highest, so a single large id costs nothing.
    std::vector<T> ReadAll() override {
        std::set<int> ids;
        for (const auto& name : RepositoryFolder::FileNames(_path))
            if (const auto id = IdOf(name); id && *id <= std::numeric_limits<int>::max())
                ids.insert(static_cast<int>(*id));
        std::vector<T> entities;
        for (const int id : ids)
            if (IsFileExists(id)) entities.push_back(_saveFile->Read<T>(FileOf(id)));
        return entities;
    }

    // Replaces the stored file in one atomic write, so a failed write keeps the
    // previous entity.
    void Update(const T& entity) override {
        if (!IsFileExists(entity)) {
            Log::Warning(fmt::format("Cannot find file with id={0}. Update skipped", entity.Id()));
            return;
        }
        _saveFile->Write(FileOf(entity.Id()), entity, platform::FileMode::Create);
    }

    void Delete(const T& entity) override {
        if (!IsFileExists(entity)) {
            Log::Warning(fmt::format("Cannot find file with id={0}. Delete skipped", entity.Id()));
            return;
        }
        _saveFile->Delete(FileOf(entity.Id()));
    }

    // A stored id is never overwritten: that is logged and skipped, leaving the
    // entity's Id as it was.
    void CreateFileById(int id, T& entity) {
        if (IsFileExists(id)) {
            Log::Errored(fmt::format("File {0} with id={1} already exist. File creation skipped!",
                                     this->GetEntityUniqueName(id), id));
            return;
        }
        entity.SetId(id);
        _saveFile->Write(FileOf(id), entity, platform::FileMode::Create);
    }

    // One above the id of the last matching file by name length, then name; 0
    // for an empty folder. When files are there but none matches, that is
    // logged ("Cannot find free file ID") and 0 is given, since no entity is
    // stored. InvalidOperationException when the highest id leaves none free.
    int GetFreFileId() {
        const auto names = RepositoryFolder::FileNames(_path);
        if (names.empty()) return 0;
        if (!_filesRegex) _filesRegex.emplace(this->FileRegexPattern());
        const std::string* last = nullptr;
        for (const auto& name : names) {
            if (!std::regex_match(name, *_filesRegex)) continue;
            if (!last || name.size() > last->size() ||
                (name.size() == last->size() && name > *last))
                last = &name;
        }
        if (!last) {
            Log::Errored("Cannot find free file ID");
            return 0;
        }
        const auto id = IdOf(*last);
        if (!id || *id >= std::numeric_limits<int>::max()) {
            Log::Errored("Cannot find free file ID");
            throw platform::InvalidOperationException("Cannot find free file ID");
        }
        return static_cast<int>(*id) + 1;
    }

    void PrepareDirectory(bool deleteExistingFiles) {
        RepositoryFolder::Prepare(_path, platform::FullTypeName<T>(), deleteExistingFiles);
    }

    bool IsFileExists(const T& entity) { return IsFileExists(entity.Id()); }
    bool IsFileExists(int id) { return _saveFile->IsFileExist(FileOf(id)); }
    // A name holding a separator would leave the folder: no such file.
    bool IsFileExists(std::string_view fileName) {
        if (fileName.find('/') != std::string_view::npos || fileName == "..") return false;
        return _saveFile->IsFileExist(_path + std::string(fileName));
    }

private:
    std::string FileOf(int id) const { return _path + this->GetEntityUniqueName(id); }

    // The id in a file name that matches the naming rule; none when it has too
    // many digits to be an id.
    std::optional<long long> IdOf(const std::string& name) {
        if (!_filesRegex) _filesRegex.emplace(this->FileRegexPattern());
        if (!std::regex_match(name, *_filesRegex)) return std::nullopt;
        const auto prefix = platform::FullTypeName<T>().size();
        const auto digits = std::string_view(name).substr(prefix, name.rfind('.') - prefix);
        long long id = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error != std::errc{}) return std::nullopt;
        return id;
    }

    std::string _path;
    std::shared_ptr<ISaveFile> _saveFile;
    std::optional<std::regex> _filesRegex;
};

}  // namespace framework
