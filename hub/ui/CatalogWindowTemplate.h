/*
 * Builds a catalog window from code and hands back its view with the handles filled in. Build
 * makes the root first, hangs the list, title bar, bottom bar and toast under it, and stores in
 * the view the parts it needs later. The cell templates are not built here: Cell loads them from
 * the resources, and the list clones them when its source asks for cells.
 */
#pragma once

#include <string>

#include "hub/ui/CatalogCellTemplates.h"
#include "hub/ui/CatalogContainerHorizontal.h"
#include "hub/ui/InformedText.h"
#include "hub/ui/ScrollerHeader.h"
#include "hub/ui/ScrollerHorizontalScroll.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/UserPanelTemplate.h"
#include "platform/scene/Resources.h"
#include "platform/ui/RecyclingListScroller.h"
#include "platform/ui/ScrollRect.h"

namespace hub {

// The frame of the home and the categories windows: a title bar, the catalog
// list between it and the bottom bar, the toast, and the cell templates the
// list clones.
struct CatalogWindowTemplate {
    // Serves both as the bar's height and as the list's top inset, so the two meet without gap or
    // overlap.
    static constexpr float TitleBarHeight = 170;

    // TView must have the handle members assigned below, as the views derived from
    // CatalogWindowViewUI do.
    template <typename TView>
    static TView& Build(const char* name, std::string title, platform::Transform* parent) {
        const TemplateKit kit;
        const auto& theme = kit.Theme();
        auto& view = kit.WindowRoot<TView>(name, parent);
        platform::SceneObject& root = view.Object();
        kit.Shape(root, theme.palette.background);

        auto& list = TemplateKit::Node("ListScroller", &root.GetTransform());
        // Anchored to all four edges, then inset: the bottom bar's height below and 170 above. In
        // a root 1920 high the list ends 170 short of the top.
        TemplateKit::Stretch(list, {0, 0}, {1, 1}, {0, UserPanelTemplate::Height}, {0, -TitleBarHeight});
        kit.Shape(list, platform::Color::Clear());
        auto& scroller = list.AddComponent<platform::RecyclingListScroller>();
        scroller.SetPadding({0, 0, 0, static_cast<int>(theme.spacing)});
        scroller.GetScrollRect().SetInertia(true);
        view._listScroller = &scroller;

        auto& bar = TemplateKit::Node("TitleBar", &root.GetTransform());
        TemplateKit::Stretch(bar, {0, 1}, {1, 1}, {0, -TitleBarHeight}, {0, 0});
        kit.Shape(bar, theme.palette.background);
        auto& heading = kit.TextChild("Title", &bar.GetTransform(), std::move(title), theme.fontSizes.title,
                                      theme.palette.text, platform::TextAnchor::MiddleLeft);
        TemplateKit::Stretch(heading.Object(), {0, 0}, {1, 1}, {theme.spacing, 0}, {-theme.spacing, 0});
        heading.SetRaycastTarget(false);

        view._userPanel = &UserPanelTemplate::Build(&root.GetTransform());

        auto& toast = TemplateKit::Node("Informer", &root.GetTransform());
        TemplateKit::Place(toast, {0.5f, 0.5f}, {0, 0}, {900, 120});
        kit.TextChild("Text", &toast.GetTransform(), "", theme.fontSizes.body, theme.palette.warning)
            .SetRaycastTarget(false);
        auto& informer = toast.AddComponent<InformedText>();
        informer.OnValidate();
        // The toast starts hidden; the view reaches it later through _informer.
        toast.SetActive(false);
        view._informer = &informer;

        view._headerTemplate = Cell<ScrollerHeader>(CatalogCellTemplates::HeaderKey);
        view._horizontalScrollTemplate = Cell<ScrollerHorizontalScroll>(CatalogCellTemplates::HorizontalScrollKey);
        view._containerTemplate = Cell<CatalogContainerHorizontal>(CatalogCellTemplates::ContainerKey);
        return view;
    }

    // The cell template kept by the resources under `key`.
    template <typename TCell>
    static TCell* Cell(std::string_view key) {
        auto* cell = platform::Resources::Load(key);
        // Fails while the window is being built and names the key. The component itself is not
        // checked here; a null template makes TakeCell throw once a row needs that cell.
        if (!cell) throw platform::InvalidOperationException("Template not found: " + std::string(key));
        return cell->GetComponent<TCell>();
    }
};

}  // namespace hub
