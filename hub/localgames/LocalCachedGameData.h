#pragma once

#include <cstdint>
#include <string>

#include "hub/localgames/LocalGameFolder.h"

namespace hub {

// A cached game build as the game states and the page rewriting see it.
struct LocalCachedGameData {
    std::string id;
    // The folder's absolute path joined with "index.html".
    std::string indexHtmlPath;
    // The folder's absolute path.
    std::string pathToRootFolder;
    std::string folderName;
    // Bytes, as measured when the folder was recorded.
    std::int64_t size = 0;

    static LocalCachedGameData From(const LocalGameFolder& folder);

    bool operator==(const LocalCachedGameData&) const = default;
};

}  // namespace hub
