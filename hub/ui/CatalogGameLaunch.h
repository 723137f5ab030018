#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/ui/IHubGameLoader.h"

namespace hub {

// A tapped game of a catalog window: loaded when web games run on this
// device, else the toast says why not.
template <typename TView>
void OpenCatalogGame(IWebGameProvider& webGameProvider, IHubGameLoader& fsm, TView* view,
                     std::shared_ptr<GamePreviewModel> data) {
    if (webGameProvider.IsPlatformSupported())
        fsm.LoadGame(std::move(data));
    else if (view)
        view->ShowInformerText("Unsupported Platform!");
}

}  // namespace hub
