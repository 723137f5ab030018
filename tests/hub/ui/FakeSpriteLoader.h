#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "platform/core/Exception.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace uitest {

// The icon loader as the catalog lists see it: requests are recorded, icons
// arrive when the test delivers them.
class FakeSpriteLoader final : public hub::ISpriteLazyLoaderDirector {
public:
    platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&>& OnSpriteLoaded() override {
        return loaded_;
    }
    bool HasLoadedSprite(const std::string& url) const override { return sprites.count(url) > 0; }
    std::shared_ptr<platform::Sprite> GetLoadedSprite(const std::string& url) const override {
        const auto it = sprites.find(url);
        if (it == sprites.end()) throw platform::KeyNotFoundException("Texture '" + url + "' not loaded.");
        return it->second;
    }
    void LoadSprite(const std::string& url) override { requests.push_back(url); }
    void CancelLoadSprite(const std::string&) override {}

    // Stores the icon and raises the event, as a finished download does.
    std::shared_ptr<platform::Sprite> Deliver(const std::string& url, int width = 64, int height = 64) {
        auto sprite = platform::Sprite::Create(std::make_shared<platform::Texture2D>(width, height));
        sprites[url] = sprite;
        loaded_.Raise(url, sprite);
        return sprite;
    }
    std::size_t Listeners() const { return loaded_.Count(); }

    std::map<std::string, std::shared_ptr<platform::Sprite>> sprites;
    std::vector<std::string> requests;

private:
    platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&> loaded_;
};

}  // namespace uitest
