#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Sprite.h"

namespace hub {

// Game icons by address, downloaded one at a time, the newest request first, and
// kept in a bounded cache. Main thread only.
class ISpriteLazyLoaderDirector {
public:
    virtual ~ISpriteLazyLoaderDirector() = default;

    // Raised with the address text as requested and its icon (the default icon when
    // it could not be had).
    virtual platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&>& OnSpriteLoaded() = 0;
    // Whether the cache holds the address (a default icon counts).
    virtual bool HasLoadedSprite(const std::string& url) const = 0;
    // KeyNotFoundException "Texture '<url>' not loaded." when it does not.
    virtual std::shared_ptr<platform::Sprite> GetLoadedSprite(const std::string& url) const = 0;
    // Requests the icon; nothing for a cached address.
    virtual void LoadSprite(const std::string& url) = 0;
    // Withdraws a pending request.
    virtual void CancelLoadSprite(const std::string& url) = 0;
};

}  // namespace hub
