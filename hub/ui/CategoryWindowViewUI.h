#pragma once

#include <string>

#include "hub/ui/CatalogWindowViewUI.h"
#include "hub/ui/CategoryWindowAction.h"
#include "hub/ui/CategoryWindowButtonUI.h"
#include "hub/ui/LoadingIndicatorUI.h"
#include "hub/ui/ScrollerHeaderAbyss.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hub {

// The categories window: the overview of all categories or one category in
// full (its top panel over rows of three) on one list.
class CategoryWindowViewUI : public CatalogWindowViewUI<CategoryWindowAction, CategoryWindowButtonUI> {
public:
    platform::Handle<platform::SceneObject> _categoryToPanelRoot;
    platform::Handle<platform::Label> _categoryHeader;
    platform::Handle<LoadingIndicatorUI> _loadingIndicator;
    platform::Handle<ScrollerHeaderAbyss> _headerAbyssTemplate;

    const ScrollerHeaderAbyss* HeaderAbyssTemplate() const { return _headerAbyssTemplate.Get(); }

    void SetActiveCategoryTopPanel(bool value) {
        if (auto* panel = _categoryToPanelRoot.Get()) panel->SetActive(value);
    }
    void SetCategoryHeaderName(std::string value) {
        if (auto* header = _categoryHeader.Get()) header->SetText(std::move(value));
    }
    void SetActiveLoaderIndicator(bool value) {
        if (auto* indicator = _loadingIndicator.Get()) value ? indicator->Show() : indicator->Hide();
    }
};

}  // namespace hub
