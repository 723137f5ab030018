#pragma once

#include <memory>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/CatalogScrollerItem.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RecyclingListCellView.h"

namespace hub {

// Up to three game tiles side by side. The slots are kept for the cell's life
// and only ever added; slots without a game turn transparent in place.
class CatalogContainerHorizontal : public platform::RecyclingListCellView, public CatalogScrollerItem {
public:
    platform::Handle<platform::RectTransform> _selfRect;
    platform::Handle<PreviewGameItemUI> _previewGameTemplate;
    std::vector<platform::Handle<PreviewGameItemUI>> _prepared;

    platform::Event<std::shared_ptr<GamePreviewModel>>& OnClickToGame() { return _onClickToGame; }
    const std::vector<platform::Handle<PreviewGameItemUI>>& Instances() const { return _instances; }
    platform::Vector2 Size() const { return SizeOf(_selfRect); }

    CatalogContainerHorizontal& Initialize(const std::vector<std::shared_ptr<GamePreviewModel>>& models);
    void FillMissingElements(const std::vector<std::shared_ptr<GamePreviewModel>>& models);
    CatalogContainerHorizontal& ClearEventSubscribers();
    // Taps on a slot without a game are dropped.
    void ProcessClickItem(const std::shared_ptr<GamePreviewModel>& data);
    void CancelView() override {}

protected:
    void Awake() override;

private:
    void Adopt(PreviewGameItemUI& slot);

    platform::Event<std::shared_ptr<GamePreviewModel>> _onClickToGame;
    std::vector<platform::Handle<PreviewGameItemUI>> _instances;
};

}  // namespace hub
