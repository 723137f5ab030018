#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/catalog/GameProvider.h"
#include "hub/catalog/GameVersion.h"
#include "hub/catalog/Genres.h"
#include "platform/engine/ScreenOrientation.h"

namespace platform {
class Sprite;
}

namespace hub {

// One game of the catalog. Shared: the director that made it, its rows, the windows and
// the game states all hold the same object, so a late icon is seen by every holder.
struct GamePreviewModel {
    std::string name;
    // Absolute address: the build archive of a Native game, else the game's web page.
    std::string GameUri;
    // Absolute address of the preview icon; "about:blank" when the record gave none.
    std::string ImageUri;
    std::shared_ptr<platform::Sprite> icon;
    std::string bundle;
    std::optional<GameVersion> Version;
    GameProvider provider = GameProvider::Unknown;
    platform::ScreenOrientation orientation = platform::ScreenOrientation::Unknown;
    Genres genres = Genres::Unknown;

    // bundle "@" version: the key of the local build cache and the recently played list.
    std::string Id() const;
};

}  // namespace hub
