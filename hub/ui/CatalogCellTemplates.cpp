#include "hub/ui/CatalogCellTemplates.h"

#include <string>

#include "hub/ui/CatalogContainerHorizontal.h"
#include "hub/ui/GameItemTemplate.h"
#include "hub/ui/PreviewGameItemTemplate.h"
#include "hub/ui/ScrollerHeader.h"
#include "hub/ui/ScrollerHeaderAbyss.h"
#include "hub/ui/ScrollerHorizontalScroll.h"
#include "hub/ui/TemplateKit.h"
#include "platform/scene/Resources.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace hub {

namespace {

const platform::TemplateRegistrar header(std::string(CatalogCellTemplates::HeaderKey), &CatalogCellTemplates::BuildHeader);
const platform::TemplateRegistrar headerAbyss(std::string(CatalogCellTemplates::HeaderAbyssKey),
                                              &CatalogCellTemplates::BuildHeaderAbyss);
const platform::TemplateRegistrar horizontal(std::string(CatalogCellTemplates::HorizontalScrollKey),
                                             &CatalogCellTemplates::BuildHorizontalScroll);
const platform::TemplateRegistrar container(std::string(CatalogCellTemplates::ContainerKey),
                                            &CatalogCellTemplates::BuildContainer);

PreviewGameItemUI& TileTemplate() {
    auto* tile = platform::Resources::Load(PreviewGameItemTemplate::Key);
    if (!tile) throw platform::InvalidOperationException("Template not found: " + std::string(PreviewGameItemTemplate::Key));
    return *tile->GetComponent<PreviewGameItemUI>();
}

platform::SceneObject& Row(const char* name, platform::Transform* parent, float height) {
    auto& root = TemplateKit::Node(name, parent);
    TemplateKit::Place(root, {0.5f, 1}, {0, 0}, {CatalogCellTemplates::Width, height});
    return root;
}

// The title of a header row, left-aligned past the list's margin.
platform::Label& HeaderTitle(const TemplateKit& kit, platform::SceneObject& row, float rightInset) {
    const auto& theme = kit.Theme();
    auto& title = kit.TextChild("Title", &row.GetTransform(), "", theme.fontSizes.heading, theme.palette.text,
                                platform::TextAnchor::LowerLeft);
    TemplateKit::Stretch(title.Object(), {0, 0}, {1, 1}, {theme.spacing, theme.spacing / 3},
                         {-rightInset, 0});
    title.SetRaycastTarget(false);
    return title;
}

}  // namespace

platform::SceneObject& CatalogCellTemplates::BuildHeader(platform::Transform* parent) {
    const TemplateKit kit;
    auto& row = Row("ScrollerHeader", parent, HeaderHeight);
    auto& cell = row.AddComponent<ScrollerHeader>();
    cell._selfRect = row.GetRectTransform();
    cell._title = &HeaderTitle(kit, row, kit.Theme().spacing);
    return row;
}

platform::SceneObject& CatalogCellTemplates::BuildHeaderAbyss(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& row = Row("ScrollerHeaderAbyss", parent, HeaderHeight);
    // A clear shape so the whole row takes the tap.
    kit.Shape(row, platform::Color::Clear());
    auto& cell = row.AddComponent<ScrollerHeaderAbyss>();
    cell._selfRect = row.GetRectTransform();
    cell._abyssButton = &row.AddComponent<platform::Button>();
    constexpr float moreWidth = 260;
    cell._title = &HeaderTitle(kit, row, moreWidth);
    auto& more = kit.TextChild("More", &row.GetTransform(), "See all", theme.fontSizes.caption, theme.palette.primary,
                               platform::TextAnchor::LowerRight);
    TemplateKit::Stretch(more.Object(), {1, 0}, {1, 1}, {-moreWidth, theme.spacing / 3 + 4}, {-theme.spacing, 0});
    more.SetRaycastTarget(false);
    auto& debug = kit.TextChild("DebugText", &row.GetTransform(), "", theme.fontSizes.caption / 2,
                                theme.palette.textMuted, platform::TextAnchor::UpperLeft);
    debug.SetRaycastTarget(false);
    cell._debugText = &debug;
    return row;
}

platform::SceneObject& CatalogCellTemplates::BuildHorizontalScroll(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& row = Row("ScrollerHorizontalScroll", parent, RowHeight);
    auto& cell = row.AddComponent<ScrollerHorizontalScroll>();
    cell._selfRect = row.GetRectTransform();
    cell._previewTemplate = &TileTemplate();

    auto& nested = TemplateKit::Node("DetailScroller", &row.GetTransform());
    TemplateKit::Stretch(nested);
    // Transparent, so drags anywhere on the row reach the nested list.
    kit.Shape(nested, platform::Color::Clear());
    auto& list = nested.AddComponent<platform::RecyclingListScroller>();
    list.SetScrollDirection(platform::RecyclingListScroller::ScrollDirection::Horizontal);
    list.SetSpacing(theme.spacing);
    const auto margin = static_cast<int>(theme.spacing);
    const auto vertical = static_cast<int>((RowHeight - GameItemTemplate::Size.y) / 2);
    list.SetPadding({margin, margin, vertical, vertical});
    list.GetScrollRect().SetMovementType(platform::ScrollRect::MovementType::Clamped);
    cell._detailScroller = &list;
    return row;
}

platform::SceneObject& CatalogCellTemplates::BuildContainer(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& row = Row("CatalogContainerHorizontal", parent, RowHeight);
    auto& cell = row.AddComponent<CatalogContainerHorizontal>();
    cell._selfRect = row.GetRectTransform();
    cell._previewGameTemplate = &TileTemplate();
    auto& layout = row.AddComponent<platform::HorizontalLayoutGroup>();
    layout.SetSpacing(theme.spacing);
    layout.SetChildAlignment(platform::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (int k = 0; k < 3; ++k) {
        auto* slot = platform::Resources::Instantiate(PreviewGameItemTemplate::Key, &row.GetTransform());
        cell._prepared.emplace_back(slot->GetComponent<PreviewGameItemUI>());
    }
    return row;
}

}  // namespace hub
