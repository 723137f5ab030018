/*
 * Returns a loaded sprite at once; otherwise asks the loader for it and returns null, without
 * waiting.
 */
#include "hub/ui/CatalogIcons.h"

namespace hub {

std::shared_ptr<platform::Sprite> GetOrRequestToLoadSprite(ISpriteLazyLoaderDirector& loader,
                                                           const std::string& urlId) {
    if (loader.HasLoadedSprite(urlId)) return loader.GetLoadedSprite(urlId);
    loader.LoadSprite(urlId);
    return nullptr;
}

}  // namespace hub
