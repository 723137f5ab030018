/*
 * Fills a community tile in two steps, first the texts and data, then the icon, and returns the
 * tile so that calls can be chained.
 */
#include "hub/ui/CommunityGameItemUI.h"

#include <utility>

#include "platform/core/Exception.h"

namespace hub {

CommunityGameItemUI& CommunityGameItemUI::InitializeModel(std::shared_ptr<CommunityGameData> data) {
    if (!data) throw platform::ArgumentNullException("data");
    if (auto* name = _name.Get()) name->SetText(data->name);
    if (auto* debug = _debugText.Get()) debug->SetText(data->androidBundle + "\n");
    // Comes last: the move empties `data`, which the lines above still read.
    SetData(std::move(data));
    return *this;
}

CommunityGameItemUI& CommunityGameItemUI::InitializeSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (!sprite) throw platform::ArgumentNullException("sprite");
    if (auto* icon = _icon.Get()) icon->SetSprite(sprite);
    FitIconTo(*sprite);
    return *this;
}

}  // namespace hub
