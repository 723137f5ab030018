/*
 * Builds the categories window on the shared catalog window and adds a top strip for a single
 * category, with a back button, a name and a loading indicator. Static initialisation registers
 * the builder under its key and pairs the mediator with the view. The builder stores the parts in
 * the view's handles, and the view's setters reach them from there.
 */
#include "hub/ui/CategoryWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/CatalogWindowTemplate.h"
#include "hub/ui/CategoryWindowMediatorUI.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(CategoryWindowTemplate::Key), &CategoryWindowTemplate::Build);
const framework::MediatorRegistrar<CategoryWindowMediatorUI, CategoryWindowViewUI> paired;

}  // namespace

platform::SceneObject& CategoryWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = CatalogWindowTemplate::Build<CategoryWindowViewUI>("CategoryWindow", "Categories", parent);
    view._headerAbyssTemplate = CatalogWindowTemplate::Cell<ScrollerHeaderAbyss>(CatalogCellTemplates::HeaderAbyssKey);
    auto& root = view.Object();

    // Covers the title bar while one category is shown.
    auto& panel = TemplateKit::Node("CategoryTopPanel", &root.GetTransform());
    // Both anchors lie on the top edge, so the strip spans the full width and reaches 170 units
    // down from it.
    TemplateKit::Stretch(panel, {0, 1}, {1, 1}, {0, -TopPanelHeight}, {0, 0});
    kit.Shape(panel, theme.palette.background);
    view._categoryToPanelRoot = &panel;

    constexpr float backWidth = 150;
    auto& back = TemplateKit::Node("ExitCategoryButton", &panel.GetTransform());
    auto& backRect = TemplateKit::Place(back, {0, 0.5f}, {theme.spacing / 2, 0}, {backWidth, 110});
    // With the pivot on its left edge the button runs from spacing / 2 to spacing / 2 + 150; the
    // name starts at 150 + spacing, leaving a gap of spacing / 2.
    backRect.SetPivot({0, 0.5f});
    view._windowButtons.emplace_back(&kit.ActionButton<CategoryWindowButtonUI>(
        back, CategoryWindowAction::ExitCategory, "<", theme.palette.surface, theme.palette.text));

    auto& name = kit.TextChild("CategoryHeader", &panel.GetTransform(), "", theme.fontSizes.title, theme.palette.text,
                               platform::TextAnchor::MiddleLeft);
    // The right inset of spacing + 140 keeps the name clear of the 96-unit indicator at that end.
    TemplateKit::Stretch(name.Object(), {0, 0}, {1, 1}, {backWidth + theme.spacing, 0}, {-theme.spacing - 140, 0});
    name.SetRaycastTarget(false);
    view._categoryHeader = &name;

    auto& loader = TemplateKit::Node("LoadingIndicator", &panel.GetTransform());
    TemplateKit::Place(loader, {1, 0.5f}, {-theme.spacing, 0}, {96, 96});
    auto& fill = kit.Shape(loader, theme.palette.primary);
    fill.SetRaycastTarget(false);
    fill.SetType(platform::Image::Type::Filled);
    fill.SetFillMethod(platform::Image::FillMethod::Radial360);
    auto& indicator = loader.AddComponent<LoadingIndicatorUI>();
    indicator.fillImage = &fill;
    view._loadingIndicator = &indicator;
    // Left active so the indicator wakes (and hides itself) with the window;
    // the overview hides the panel when it is shown.
    return root;
}

}  // namespace hub
