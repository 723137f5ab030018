#include "hub/localgames/LocalCachedGameData.h"

#include <filesystem>

namespace hub {

LocalCachedGameData LocalCachedGameData::From(const LocalGameFolder& folder) {
    LocalCachedGameData data;
    data.id = folder.id;
    data.indexHtmlPath = (std::filesystem::path(folder.absolutePath) / "index.html").string();
    data.pathToRootFolder = folder.absolutePath;
    data.folderName = folder.folderName;
    data.size = folder.size;
    return data;
}

}  // namespace hub
