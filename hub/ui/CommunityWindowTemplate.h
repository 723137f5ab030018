#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "hub/ui/CommunityGameData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace hub {

// The community window's template: a title bar, a grid of the listed apps'
// tiles, the community chat button, the toast and the tab bar.
struct CommunityWindowTemplate {
    static constexpr std::string_view Key = "UI/CommunityWindow";
    static platform::SceneObject& Build(platform::Transform* parent);

    // The apps this build lists, in display order.
    static std::vector<std::shared_ptr<CommunityGameData>> ListedGames();
    // Every entry that gets a tile (one with an Android bundle) needs its icon:
    // InvalidOperationException naming the first entry without one.
    static void CheckListedGames(const std::vector<std::shared_ptr<CommunityGameData>>& games);
};

}  // namespace hub
