#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/GameItemUI.h"
#include "hub/ui/LoadingIndicatorUI.h"
#include "platform/core/Math.h"

namespace hub {

// The tile of a catalog game: grey with a loading indicator until its icon arrives.
class PreviewGameItemUI : public GameItemUI<std::shared_ptr<GamePreviewModel>> {
public:
    // The icon's tint while no icon is loaded.
    platform::Color _loadedColor{0.6f, 0.6f, 0.6f, 1};
    platform::Handle<LoadingIndicatorUI> _loader;

    // A missing game: ArgumentNullException.
    PreviewGameItemUI& InitializeModel(std::shared_ptr<GamePreviewModel> data) override;
    // The sprite may be none: the loading look.
    PreviewGameItemUI& InitializeSprite(std::shared_ptr<platform::Sprite> sprite) override;
    PreviewGameItemUI& ResetData();
};

}  // namespace hub
