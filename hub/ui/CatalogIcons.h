#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "platform/ui/Sprite.h"

namespace hub {

// The icon rule of the catalog lists: the loaded icon, or a load request and none.
std::shared_ptr<platform::Sprite> GetOrRequestToLoadSprite(ISpriteLazyLoaderDirector& loader,
                                                           const std::string& urlId);

// Writes each game's icon by that rule into the game itself, so that every
// cell showing the game later finds it there.
template <typename TGames>
void RefreshIcons(ISpriteLazyLoaderDirector& loader, const TGames& games) {
    for (const auto& game : games)
        if (game) game->icon = GetOrRequestToLoadSprite(loader, game->ImageUri);
}

}  // namespace hub
