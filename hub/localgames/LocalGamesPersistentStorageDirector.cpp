#include "hub/localgames/LocalGamesPersistentStorageDirector.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "hub/localgames/DirectoryGameComparer.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/EngineLog.h"

namespace hub {

LocalGamesPersistentStorageDirector::LocalGamesPersistentStorageDirector(
    std::shared_ptr<ILocalGamesStructureDirector> localGamesStructureDirector,
    std::shared_ptr<IAnalyticsDirector> analyticsDirector)
    : _gameDirectory(std::make_unique<DirectoryGameComparer>()),
      _settings{3, 104857600},
      _localGamesStructureDirector(std::move(localGamesStructureDirector)),
      _analyticsDirector(std::move(analyticsDirector)) {}

LocalCachedGameData LocalGamesPersistentStorageDirector::SaveZip(const std::string& id,
                                                                 const std::string& zipSourcePath,
                                                                 const std::string&) {
    const auto folder = _gameDirectory->ExtractZipAndSave(id, zipSourcePath);
    UpdateCachedGamesBySetting(folder.id);
    auto data = LocalCachedGameData::From(folder);
    _localGamesStructureDirector->RestructureWebGlGameToHub(data);
    _analyticsDirector->TechAnalytics(fmt::format("save_zip_code_{}", -1));
    return data;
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
