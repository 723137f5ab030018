/*
 * Builds the debug tab bar in code: a strip along the parent's bottom edge, a centred row inside
 * it, and a button with icon and name for each of four panels. BuildBar does the work and hands
 * over the switcher component; Build wraps it for the template registry and returns the scene
 * object. The parts are stored in the switcher's configuration as they are made, since that is
 * where the switcher later finds them.
 */
#include "hub/ui/debug/ControlPanelSwitcherTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "hub/ui/TemplateKit.h"
#include "platform/scene/Resources.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ShapeSprites.h"
#include "platform/ui/Texture2D.h"

namespace hub {

namespace {

// Registered during static initialization, so the key is known without any call from other code.
const platform::TemplateRegistrar registered(std::string(ControlPanelSwitcherTemplate::Key),
                                             &ControlPanelSwitcherTemplate::Build);

constexpr float IconSide = 64;

}  // namespace

platform::SceneObject& ControlPanelSwitcherTemplate::Build(platform::Transform* parent) {
    return BuildBar(parent).Object();
}

ControlPanelSwitcher& ControlPanelSwitcherTemplate::BuildBar(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& bar = TemplateKit::Node("TabSwitcher", parent);
    // Both vertical anchors are on the bottom edge, so the bar is 160 units high whatever the
    // parent's height, and as wide as the parent.
    auto& barRect = TemplateKit::Stretch(bar, {0, 0}, {1, 0}, {0, 0}, {0, Height});
    kit.Shape(bar, theme.palette.surface);
    auto& switcher = bar.AddComponent<ControlPanelSwitcher>();
    switcher._selfRect = &barRect;

    // A reference, not a copy: everything below is written straight into the component.
    auto& configuration = switcher._switcherConfiguration;
    configuration._selectableTab = platform::MakeRoundedRectSprite(static_cast<int>(theme.radius));
    configuration._inactiveTab = platform::Sprite::Create(std::make_shared<platform::Texture2D>(1, 1));
    configuration._settings._selectableWidth = SelectableWidth;
    configuration._settings._inactiveWidth = InactiveWidth;
    configuration._settings._heightOffset = IconLifted;
    configuration._settings._normalHeight = IconLowered;

    auto& row = TemplateKit::Node("Tabs", &bar.GetTransform());
    configuration._rootTabs = &TemplateKit::Stretch(row);
    auto& layout = row.AddComponent<platform::HorizontalLayoutGroup>();
    layout.SetChildAlignment(platform::TextAnchor::MiddleCenter);
    // The layout only positions the tabs and leaves their sizes to the switcher. With one tab at
    // 420 and three at 200 the row takes 1020 units.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    const std::array<std::pair<PanelType, std::string>, 4> tabs{{
        {PanelType::LocalFolder, "Folder"},
        {PanelType::RemoteGameUrl, "Game URL"},
        {PanelType::RemoteGameZip, "Game zip"},
        {PanelType::RemoteDemoZip, "Demo zip"},
    }};
    for (const auto& [type, title] : tabs) {
        SwitcherConfiguration<PanelType>::Tab tab;
        tab._tabType = type;
        auto& root = TemplateKit::Node(std::string(platform::ToString(type)) + "Tab", &row.GetTransform());
        // Each tab starts at the inactive width and is 140 units high, 20 less than the bar.
        tab._root = &TemplateKit::Place(root, {0.5f, 0.5f}, {0, 0}, {InactiveWidth, Height - 20});
        auto& background = kit.Shape(root, theme.palette.primary);
        background.SetType(platform::Image::Type::Sliced);
        background.SetSprite(configuration._inactiveTab);
        tab._background = &background;
        tab._button = &root.AddComponent<platform::Button>();

        auto& icon = TemplateKit::Node("Icon", &root.GetTransform());
        // At -10 the 64-unit icon spans 28 to 92 in the 140-unit tab and overlaps the name's
        // strip, the lowest 44. At 25 it would span 63 to 127 and clear it.
        tab._icon = &TemplateKit::Place(icon, {0.5f, 0.5f}, {0, IconLowered}, {IconSide, IconSide});
        auto& mainIcon = kit.Disc(icon, theme.palette.primaryText);
        // Icon and name take no taps, so a tap on them reaches the tab root, which carries the
        // button.
        mainIcon.SetRaycastTarget(false);
        tab._mainIcon = &mainIcon;

        auto& text = TemplateKit::Node("Name", &root.GetTransform());
        TemplateKit::Stretch(text, {0, 0}, {1, 0}, {0, 0}, {0, 44});
        auto& group = text.AddComponent<platform::CanvasGroup>();
        // The name starts invisible, in keeping with the narrow width and lowered icon of an
        // unselected tab.
        group.SetAlpha(0);
        tab._canvasGroupText = &group;
        auto& name = kit.Text(text, title, theme.fontSizes.caption, theme.palette.primaryText);
        name.SetRaycastTarget(false);
        tab._name = &name;
        configuration._tabs.push_back(std::move(tab));
    }
    return switcher;
}

}  // namespace hub
