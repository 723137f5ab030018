/*
 * Fills one list cell with game tiles and passes their taps on. Tiles placed in advance are taken
 * over on waking; Initialize clones more when a row has more games than slots, then rewrites each
 * live tile. A tap goes from the tile through ProcessClickItem to the cell's own event.
 */
#include "hub/ui/CatalogContainerHorizontal.h"

#include <fmt/format.h>

#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"

namespace hub {

void CatalogContainerHorizontal::Awake() {
    _instances.reserve(3);
    for (const auto& slot : _prepared)
        if (auto* alive = slot.Get()) Adopt(*alive);
}

void CatalogContainerHorizontal::Adopt(PreviewGameItemUI& slot) {
    _instances.emplace_back(slot);
    slot.OnClickToItem().Add([this](const std::shared_ptr<GamePreviewModel>& data) { ProcessClickItem(data); });
}

void CatalogContainerHorizontal::FillMissingElements(const std::vector<std::shared_ptr<GamePreviewModel>>& models) {
    while (_instances.size() < models.size()) {
        const auto* slotTemplate = _previewGameTemplate.Get();
        // Checked only when a slot is lacking, so a cell with enough prepared tiles works without
        // a template.
        if (!slotTemplate) throw platform::ArgumentNullException("_previewGameTemplate");
        auto* parent = _selfRect.Get() ? static_cast<platform::Transform*>(_selfRect.Get()) : &GetTransform();
        Adopt(platform::SceneObject::Instantiate(*slotTemplate, parent));
    }
}

CatalogContainerHorizontal& CatalogContainerHorizontal::Initialize(
    const std::vector<std::shared_ptr<GamePreviewModel>>& models) {
    FillMissingElements(models);
    for (std::size_t k = 0; k < _instances.size(); ++k) {
        auto* slot = _instances[k].Get();
        if (!slot) continue;
        // With two games and three slots, k = 2 gets null: that tile turns transparent and is
        // reset, so a reused cell keeps no game from its former row.
        const auto game = k < models.size() ? models[k] : nullptr;
        slot->SetAlpha(game != nullptr);
        slot->Object().SetName(fmt::format("Container Cell [{0}]", k));
        slot->ResetData();
        if (game) slot->InitializeModel(game).InitializeSprite(game->icon);
    }
    return *this;
}

CatalogContainerHorizontal& CatalogContainerHorizontal::ClearEventSubscribers() {
    _onClickToGame.Clear();
    return *this;
}

void CatalogContainerHorizontal::ProcessClickItem(const std::shared_ptr<GamePreviewModel>& data) {
    if (data) _onClickToGame.Raise(data);
}

}  // namespace hub
