#pragma once

#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace hub {

// One cross-promoted app of the community window.
struct CommunityGameData {
    std::string name;
    std::string androidBundle;
    std::string iosAppId;
    std::shared_ptr<platform::Sprite> icon;
};

}  // namespace hub
