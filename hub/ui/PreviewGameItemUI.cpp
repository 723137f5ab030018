#include "hub/ui/PreviewGameItemUI.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"

namespace hub {

PreviewGameItemUI& PreviewGameItemUI::InitializeModel(std::shared_ptr<GamePreviewModel> data) {
    if (!data) throw platform::ArgumentNullException("data");
    if (auto* name = _name.Get()) name->SetText(data->name);
    if (auto* debug = _debugText.Get())
        debug->SetText(fmt::format("{0}\n{1}\n{2}", data->bundle, platform::ToString(data->provider),
                                   platform::ToString(data->orientation)));
    SetData(std::move(data));
    return *this;
}

PreviewGameItemUI& PreviewGameItemUI::InitializeSprite(std::shared_ptr<platform::Sprite> sprite) {
    const bool loaded = sprite != nullptr;
    if (auto* icon = _icon.Get()) {
        icon->SetColor(loaded ? platform::Color::White() : _loadedColor);
        icon->SetSprite(sprite);
    }
    if (auto* loader = _loader.Get()) loader->AnimatedSetActive(!loaded);
    if (loaded) FitIconTo(*sprite);
    return *this;
}

PreviewGameItemUI& PreviewGameItemUI::ResetData() {
    SetData(nullptr);
    return *this;
}

}  // namespace hub
