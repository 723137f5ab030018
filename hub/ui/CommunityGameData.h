#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace hub {

// One cross-promoted app of the community window.
struct CommunityGameData {
    std::string name;
    std::string androidBundle;
    std::int64_t iosAppId = 0;
    std::shared_ptr<platform::Sprite> icon;
};

}  // namespace hub
