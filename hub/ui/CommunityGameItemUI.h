#pragma once

#include <memory>

#include "hub/ui/CommunityGameData.h"
#include "hub/ui/GameItemUI.h"

namespace hub {

// The tile of a cross-promoted app; its icon is always there.
class CommunityGameItemUI : public GameItemUI<std::shared_ptr<CommunityGameData>> {
public:
    // A missing entry: ArgumentNullException.
    CommunityGameItemUI& InitializeModel(std::shared_ptr<CommunityGameData> data) override;
    // A missing sprite: ArgumentNullException.
    CommunityGameItemUI& InitializeSprite(std::shared_ptr<platform::Sprite> sprite) override;
};

}  // namespace hub
