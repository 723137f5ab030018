#include "hub/localgames/LocalGamesPersistentStorageDirector.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "hub/localgames/CacheWorker.h"
#include "hub/localgames/DirectoryGameComparer.h"
#include "platform/core/DotNetText.h"
#include "platform/core/File.h"
#include "platform/engine/EngineLog.h"

namespace hub {

LocalGamesPersistentStorageDirector::LocalGamesPersistentStorageDirector(
    std::shared_ptr<ILocalGamesStructureDirector> localGamesStructureDirector,
    std::shared_ptr<IAnalyticsDirector> analyticsDirector)
    : _gameDirectory(std::make_shared<DirectoryGameComparer>()),
      _settings{3, 104857600},
      _localGamesStructureDirector(std::move(localGamesStructureDirector)),
      _analyticsDirector(std::move(analyticsDirector)) {
    _gameDirectory->SweepAtStart();
    platform::File::SweepTemporaryFiles(_gameDirectory->WorkingDirectoryAbsolutePath());
}

LocalGamesPersistentStorageDirector::~LocalGamesPersistentStorageDirector() {
    _lifetime.Cancel();
    _lifetime.Dispose();
}

LocalCachedGameData LocalGamesPersistentStorageDirector::SaveZip(const std::string& id,
                                                                 const std::string& zipSourcePath,
                                                                 const std::string&) {
    return Complete(
        Prepare(*_gameDirectory, *_localGamesStructureDirector, id, zipSourcePath, {}));
}

platform::Task<LocalCachedGameData> LocalGamesPersistentStorageDirector::SaveZipAsync(
    std::string id, std::string zipSourcePath, std::string, platform::CancellationToken token) {
    return SaveInBackground(this, std::move(id), std::move(zipSourcePath), std::move(token));
}

PreparedGameFolder LocalGamesPersistentStorageDirector::Prepare(
    IDirectoryGameComparer& gameDirectory, ILocalGamesStructureDirector& structureDirector,
    const std::string& id, const std::string& zipSourcePath,
    const platform::CancellationToken& token) {
    const auto prepared = gameDirectory.PrepareZip(id, zipSourcePath, token);
    try {
        token.ThrowIfCancellationRequested();
        LocalGameFolder incoming{prepared.id, prepared.absolutePath, prepared.id, prepared.id,
                                 prepared.size};
        structureDirector.RestructureWebGlGameToHub(LocalCachedGameData::From(incoming));
    } catch (...) {
        gameDirectory.Discard(prepared);
        throw;
    }
    return prepared;
}

LocalCachedGameData LocalGamesPersistentStorageDirector::Complete(const PreparedGameFolder& prepared) {
    const auto folder = _gameDirectory->Install(prepared);
    UpdateCachedGamesBySetting(folder.id);
    auto data = LocalCachedGameData::From(folder);
    _analyticsDirector->TechAnalytics(fmt::format("save_zip_code_{}", -1));
    return data;
}

// The job holds what it uses, so it may outlive the director.
platform::Task<PreparedGameFolder> LocalGamesPersistentStorageDirector::PrepareInBackground(
    std::shared_ptr<IDirectoryGameComparer> gameDirectory,
    std::shared_ptr<ILocalGamesStructureDirector> structureDirector, std::string id,
    std::string zipSourcePath, platform::CancellationToken token) {
    return CacheWorker().RunAsync<PreparedGameFolder>(
        [gameDirectory = std::move(gameDirectory), structureDirector = std::move(structureDirector),
         id = std::move(id), zipSourcePath = std::move(zipSourcePath), token = std::move(token)] {
            return Prepare(*gameDirectory, *structureDirector, id, zipSourcePath, token);
        });
}

platform::Task<LocalCachedGameData> LocalGamesPersistentStorageDirector::SaveInBackground(
    LocalGamesPersistentStorageDirector* self, std::string id, std::string zipSourcePath,
    platform::CancellationToken token) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource(token, self->_lifetime.Token());
    const auto stop = linked.Token();
    auto gameDirectory = self->_gameDirectory;
    PreparedGameFolder prepared;
    try {
        auto work = PrepareInBackground(gameDirectory, self->_localGamesStructureDirector,
                                        std::move(id), std::move(zipSourcePath), stop);
        prepared = co_await work;
    } catch (...) {
        linked.Dispose();
        throw;
    }
    linked.Dispose();
    if (stop.IsCancellationRequested()) {
        // Cancelled after the work was done: nothing of it stays.
        gameDirectory->Discard(prepared);
        throw platform::OperationCanceledException();
    }
    co_return self->Complete(prepared);
}

std::optional<LocalCachedGameData> LocalGamesPersistentStorageDirector::TryGetCachedGameData(
    const std::string& id) {
    const auto folder = _gameDirectory->TryGet(id);
    if (!folder) return std::nullopt;
    return LocalCachedGameData::From(*folder);
}

LocalCachedGameData LocalGamesPersistentStorageDirector::GetCachedGameData(const std::string& id) {
    return LocalCachedGameData::From(_gameDirectory->Get(id));
}

void LocalGamesPersistentStorageDirector::UpdateCachedGamesBySetting(std::string_view keepId) {
    std::int64_t total = 0;
    std::int32_t count = 0;
    for (const auto& folder : *_gameDirectory) {
        total += folder.size;
        ++count;
    }
    const bool sizeOver = total > _settings.MaxAvailableStorageMemory;
    const bool countOver = count > _settings.MaxLocalGames;
    const auto details =
        fmt::format("MaxSize={} ({}|{}); ", platform::BoolText(sizeOver), total,
                    _settings.MaxAvailableStorageMemory) +
        fmt::format("MaxCountCachedGames={} ({}|{}); ", platform::BoolText(countOver), count,
                    _settings.MaxLocalGames) +
        "DebugSize=" + GetDebugSizeInfo() + " ";

    auto& logger = platform::EngineLogger::Default();
    if ((sizeOver || countOver) && count > 1) {
        logger.Log(platform::LogType::Log, "Delete cache game: " + details);
        // A game re-saved under the id recorded first would otherwise be
        // deleted right after unpacking.
        const auto earliest = std::find_if(
            _gameDirectory->begin(), _gameDirectory->end(),
            [keepId](const LocalGameFolder& folder) { return folder.id != keepId; });
        if (earliest != _gameDirectory->end()) _gameDirectory->Delete(std::string(earliest->id));
    } else {
        logger.Log(platform::LogType::Log, "Skip Delete cache game: " + details);
    }
}

std::string LocalGamesPersistentStorageDirector::GetDebugSizeInfo() const {
    std::string info;
    for (const auto& folder : *_gameDirectory) info += fmt::format("{{{}={}}}", folder.id, folder.size);
    return info;
}

}  // namespace hub
