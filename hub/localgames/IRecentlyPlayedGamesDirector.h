#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hub/localgames/UtcDateTime.h"

namespace hub {

// The games opened in the last three days, newest first.
class IRecentlyPlayedGamesDirector {
public:
    virtual ~IRecentlyPlayedGamesDirector() = default;

    // Records that the game was opened now and stores the list.
    virtual void Save(const std::string& id) = 0;
    // The ids of the unexpired entries, newest first; stores the pruned list.
    virtual std::vector<std::string> Get() = 0;
    // When the game was last opened, or none; stores nothing.
    virtual std::optional<UtcDateTime> GetTime(const std::string& id) = 0;
};

}  // namespace hub
