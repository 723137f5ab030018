#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/localgames/RecentlyPlayedGamesData.h"
#include "platform/di/Deps.h"

namespace hub {

// Kept in the preferences store, loaded on first use; one entry per id, no
// length limit beyond the expiry. Main thread only.
class RecentlyPlayedGamesDirector final : public IRecentlyPlayedGamesDirector {
public:
    using Interfaces = platform::Implements<IRecentlyPlayedGamesDirector>;

    static constexpr std::string_view RecentlyPlayedSaveKey = "RecentlyPlayedSaveKey";
    // An entry exactly this old is kept; a tick older is dropped.
    static constexpr DateTimeTicks EntryLifetime = std::chrono::days(3);

    RecentlyPlayedGamesDirector();
    // `utcNow` stands in for the system clock.
    explicit RecentlyPlayedGamesDirector(std::function<UtcDateTime()> utcNow);

    void Save(const std::string& id) override;
    std::vector<std::string> Get() override;
    std::optional<UtcDateTime> GetTime(const std::string& id) override;

private:
    std::vector<RecentlyPlayedGamesData>& LoadAndPrune();
    void Store();

    std::function<UtcDateTime()> _utcNow;
    std::optional<std::vector<RecentlyPlayedGamesData>> _recently;
};

}  // namespace hub
