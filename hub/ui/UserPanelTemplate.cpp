/*
 * Builds the tab bar as a strip along the parent's bottom edge and fills it with equally wide
 * tabs. A tab consists of a clear tap area, a highlight, a caption and a toggle that shows the
 * highlight while it is on. The toggles are listed in the panel's _panels, from which UserPanelUI
 * later attaches its listeners and sets the current tab.
 */
#include "hub/ui/UserPanelTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "hub/ui/TemplateKit.h"

namespace hub {

UserPanelUI& UserPanelTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& bar = TemplateKit::Node("UserPanel", parent);
    TemplateKit::Stretch(bar, {0, 0}, {1, 0}, {0, 0}, {0, Height});
    kit.Shape(bar, theme.palette.surface);
    auto& panel = bar.AddComponent<UserPanelUI>();

    // This is the order from left to right, which differs from the order of the enum values.
    const std::array<std::pair<UserPanelType, std::string>, 4> tabs{{
        {UserPanelType::Home, "Home"},
        {UserPanelType::Categories, "Categories"},
        {UserPanelType::Community, "Community"},
        {UserPanelType::Settings, "Settings"},
    }};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const auto& [type, title] = tabs[i];
        // Tab 1 of 4 spans 0.25 to 0.5 of the width, and tab 2 starts exactly where it ends.
        const float from = static_cast<float>(i) / static_cast<float>(tabs.size());
        const float to = static_cast<float>(i + 1) / static_cast<float>(tabs.size());
        auto& tab = TemplateKit::Node(title + "Tab", &bar.GetTransform());
        TemplateKit::Stretch(tab, {from, 0}, {to, 1});
        // A clear shape so the whole tab takes the tap.
        kit.Shape(tab, platform::Color::Clear());
        auto& highlight = TemplateKit::Node("Highlight", &tab.GetTransform());
        TemplateKit::Stretch(highlight, {0.2f, 1}, {0.8f, 1}, {0, -10}, {0, 0});
        auto& mark = kit.Shape(highlight, theme.palette.primary);
        mark.SetRaycastTarget(false);
        kit.TextChild("Text", &tab.GetTransform(), title, theme.fontSizes.caption, theme.palette.text)
            .SetRaycastTarget(false);
        auto& toggle = tab.AddComponent<platform::Toggle>();
        toggle.SetGraphic(&mark);
        panel._panels.push_back({&toggle, type});
    }
    return panel;
}

}  // namespace hub
