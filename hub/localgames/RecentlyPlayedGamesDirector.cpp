#include "hub/localgames/RecentlyPlayedGamesDirector.h"

#include <algorithm>

#include "hub/localgames/LocalSaver.h"

namespace hub {

RecentlyPlayedGamesDirector::RecentlyPlayedGamesDirector() : RecentlyPlayedGamesDirector(UtcNow) {}

RecentlyPlayedGamesDirector::RecentlyPlayedGamesDirector(std::function<UtcDateTime()> utcNow)
    : _utcNow(std::move(utcNow)) {}

std::vector<RecentlyPlayedGamesData>& RecentlyPlayedGamesDirector::LoadAndPrune() {
    if (!_recently) _recently = LocalSaver::LoadList<RecentlyPlayedGamesData>(RecentlyPlayedSaveKey);
    const auto now = _utcNow();
    std::erase_if(*_recently, [now](const RecentlyPlayedGamesData& entry) {
        return now - entry.Timestamp > EntryLifetime;
    });
    return *_recently;
}

void RecentlyPlayedGamesDirector::Store() { LocalSaver::SaveList(RecentlyPlayedSaveKey, *_recently); }

void RecentlyPlayedGamesDirector::Save(const std::string& id) {
    auto& recently = LoadAndPrune();
    std::erase_if(recently, [&id](const RecentlyPlayedGamesData& entry) { return entry.id == id; });
    recently.insert(recently.begin(), RecentlyPlayedGamesData{id, _utcNow()});
    Store();
}

std::vector<std::string> RecentlyPlayedGamesDirector::Get() {
    const auto& recently = LoadAndPrune();
    Store();
    std::vector<std::string> ids;
    ids.reserve(recently.size());
    for (const auto& entry : recently) ids.push_back(entry.id);
    return ids;
}

std::optional<UtcDateTime> RecentlyPlayedGamesDirector::GetTime(const std::string& id) {
    const auto& recently = LoadAndPrune();
    const auto found = std::find_if(recently.begin(), recently.end(),
                                    [&id](const RecentlyPlayedGamesData& entry) { return entry.id == id; });
    if (found == recently.end()) return std::nullopt;
    return found->Timestamp;
}

}  // namespace hub
