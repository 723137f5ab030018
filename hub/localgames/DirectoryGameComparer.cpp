#include "hub/localgames/DirectoryGameComparer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "hub/localgames/CachedGameExceptions.h"
#include "hub/localgames/GameFolderMoves.h"
#include "hub/localgames/LocalSaver.h"
#include "hub/localgames/RelativeDirectoryStructureService.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"

namespace hub {

namespace fs = std::filesystem;

namespace {

void LogError(const std::string& line) {
    platform::EngineLogger::Default().Log(platform::LogType::Error, line);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

DirectoryGameComparer::DirectoryGameComparer()
    : DirectoryGameComparer(std::make_shared<RelativeDirectoryStructureService>()) {}

DirectoryGameComparer::DirectoryGameComparer(
    std::shared_ptr<IRelativeDirectoryStructureService> relativeDirectory)
    : _cachedGames(LocalSaver::LoadList<LocalGameFolder>(CacheGamesSaveKey)),
      _relativeDirectory(std::move(relativeDirectory)) {}

bool DirectoryGameComparer::IsFolderId(std::string_view id) {
    return !id.empty() && id != "." && id != ".." &&
           id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void DirectoryGameComparer::RequireFolderId(const std::string& id) {
    if (!IsFolderId(id))
        throw platform::ArgumentException("A game id must name one folder: " + id, "id");
}

std::string DirectoryGameComparer::WorkingDirectoryAbsolutePath() {
    return _relativeDirectory->GetAbsolutePath("");
}

void DirectoryGameComparer::Validate() {
    bool removed = false;
    for (auto index = _cachedGames.size(); index-- > 0;) {
        const auto& folder = _cachedGames[index];
        if (IsFolder(folder.absolutePath)) continue;
        LogError(fmt::format(
            "[DirectoryGameComparer] Local folder not found and removed from cache: id={}, path={}",
            folder.id, folder.absolutePath));
        _cachedGames.erase(_cachedGames.begin() + static_cast<std::ptrdiff_t>(index));
        removed = true;
    }
    if (removed) Save();
}

bool DirectoryGameComparer::Has(const std::string& id) { return TryGet(id).has_value(); }

std::optional<LocalGameFolder> DirectoryGameComparer::TryGet(const std::string& id) {
    Validate();
    const auto found = std::find_if(_cachedGames.begin(), _cachedGames.end(),
                                    [&](const LocalGameFolder& folder) { return folder.id == id; });
    if (found == _cachedGames.end()) return std::nullopt;
    return *found;
}

LocalGameFolder DirectoryGameComparer::Get(const std::string& id) {
    auto folder = TryGet(id);
    if (!folder) throw platform::KeyNotFoundException("No game folder with id=" + id + " found.");
    return std::move(*folder);
}

void DirectoryGameComparer::Delete(const std::string& id) {
    RequireFolderId(id);
    const auto folder = Get(id);
    try {
        _relativeDirectory->Delete(folder.relativePath);
        const auto found = std::find_if(_cachedGames.begin(), _cachedGames.end(),
                                        [&](const LocalGameFolder& entry) { return entry.id == id; });
        if (found != _cachedGames.end()) _cachedGames.erase(found);
        Save();
    } catch (const std::exception& e) {
        LogError(fmt::format("Failed to delete game with id={}: {}: {}", id, platform::TypeNameOf(e),
                             e.what()));
    }
}

LocalGameFolder DirectoryGameComparer::ExtractZipAndSave(const std::string& id,
                                                         const std::string& zipAbsolutePath) {
    return Install(PrepareZip(id, zipAbsolutePath, {}));
}

PreparedGameFolder DirectoryGameComparer::PrepareZip(const std::string& id,
                                                     const std::string& zipAbsolutePath,
                                                     const platform::CancellationToken& token) {
    if (id.empty()) throw platform::ArgumentNullException("id");
    RequireFolderId(id);
    if (zipAbsolutePath.empty()) throw ZipSourcePathException("Null zip path");
    std::error_code error;
    if (!fs::is_regular_file(zipAbsolutePath, error))
        throw platform::FileNotFoundException("Zip file not found: " + zipAbsolutePath);

    const auto incoming =
        GameFolderMoves::IncomingFolderFor(_relativeDirectory->GetAbsolutePath(id)).filename().string();
    // Left by an earlier attempt that did not finish.
    if (_relativeDirectory->Has(incoming)) _relativeDirectory->Delete(incoming);
    _relativeDirectory->ExtractAndDeleteZip(zipAbsolutePath, incoming, token);
    return {id, _relativeDirectory->GetAbsolutePath(incoming),
            _relativeDirectory->GetDirectorySize(incoming)};
}

LocalGameFolder DirectoryGameComparer::Install(const PreparedGameFolder& prepared) {
    RequireFolderId(prepared.id);
    const auto target = _relativeDirectory->GetAbsolutePath(prepared.id);
    std::optional<fs::path> old;
    try {
        old = GameFolderMoves::SwapIn(prepared.absolutePath, target);
    } catch (...) {
        Discard(prepared);
        throw;
    }
    auto folder = Record(prepared.id, prepared.id, prepared.size);
    // The file's fsync would hold up the frame that puts the game in place.
    LocalSaver::SaveListInBackground(CacheGamesSaveKey, _cachedGames);
    if (old) {
        try {
            GameFolderMoves::Remove(*old);
        } catch (const std::exception& e) {
            // The start-up sweep removes it.
            LogError(fmt::format("Failed to remove the old copy of game id={}: {}", prepared.id,
                                 e.what()));
        }
    }
    return folder;
}

void DirectoryGameComparer::Discard(const PreparedGameFolder& prepared) {
    std::error_code error;
    if (!fs::exists(prepared.absolutePath, error)) return;
    try {
        GameFolderMoves::Remove(prepared.absolutePath);
    } catch (const std::exception& e) {
        LogError(fmt::format("Failed to remove the unpacked copy of game id={}: {}", prepared.id,
                             e.what()));
    }
}

void DirectoryGameComparer::SweepAtStart() {
    GameFolderMoves::SweepLeftovers(WorkingDirectoryAbsolutePath());
    bool dropped = false;
    for (auto index = _cachedGames.size(); index-- > 0;) {
        const auto& folder = _cachedGames[index];
        std::error_code error;
        if (fs::is_regular_file(fs::path(folder.absolutePath) / "index.html", error)) continue;
        LogError(fmt::format(
            "[DirectoryGameComparer] Incomplete local folder removed from cache: id={}, path={}",
            folder.id, folder.absolutePath));
        if (IsFolder(folder.absolutePath) && _relativeDirectory->Has(folder.relativePath)) {
            try {
                _relativeDirectory->Delete(folder.relativePath);
            } catch (const std::exception& e) {
                LogError(fmt::format("Failed to delete game with id={}: {}", folder.id, e.what()));
            }
        }
        _cachedGames.erase(_cachedGames.begin() + static_cast<std::ptrdiff_t>(index));
        dropped = true;
    }
    if (dropped) Save();
}

LocalGameFolder DirectoryGameComparer::CreateFolder(const std::string& id,
                                                    const std::string& relativePath) {
    RequireFolderId(id);
    const auto path = relativePath.empty() ? id : (fs::path(relativePath) / id).string();
    if (_relativeDirectory->Has(path))
        throw platform::ArgumentException("Folder already exists: " + path);
    _relativeDirectory->Create(path);
    auto folder = Record(id, path, _relativeDirectory->GetDirectorySize(path));
    Save();
    return folder;
}

LocalGameFolder DirectoryGameComparer::Record(const std::string& id, const std::string& relativePath,
                                              std::int64_t size) {
    const auto absolutePath = _relativeDirectory->GetAbsolutePath(relativePath);
    if (!IsFolder(absolutePath))
        throw platform::DirectoryNotFoundException("Path not found: " + absolutePath);

    LocalGameFolder folder;
    folder.id = id;
    folder.absolutePath = absolutePath;
    folder.relativePath = relativePath;
    folder.folderName = fs::path(absolutePath).filename().string();
    folder.size = size;

    const auto found = std::find_if(_cachedGames.begin(), _cachedGames.end(),
                                    [&](const LocalGameFolder& entry) { return entry.id == id; });
    if (found != _cachedGames.end())
        *found = folder;
    else
        _cachedGames.push_back(folder);
    return folder;
}

const LocalGameFolder& DirectoryGameComparer::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count())
        throw platform::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the "
                     "collection.");
    return _cachedGames[static_cast<std::size_t>(index)];
}

void DirectoryGameComparer::Save() { LocalSaver::SaveList(CacheGamesSaveKey, _cachedGames); }

}  // namespace hub
