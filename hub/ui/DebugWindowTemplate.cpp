/*
 * Builds the debug window: a scrim, and over it a card with a title, a text area and a close
 * button. Static initialisation registers the builder and pairs the view with its mediator, which
 * adds the configuration lines when the window opens.
 */
#include "hub/ui/DebugWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/DebugWindowMediatorUI.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(DebugWindowTemplate::Key), &DebugWindowTemplate::Build);
const framework::MediatorRegistrar<DebugWindowMediatorUI, DebugWindowViewUI> paired;

constexpr platform::Vector2 CardSize{960, 1500};

}  // namespace

platform::SceneObject& DebugWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<DebugWindowViewUI>("DebugWindow", parent);
    auto& root = view.Object();
    kit.Scrim(&root.GetTransform());
    auto& card = kit.Card(&root.GetTransform(), CardSize);

    auto& heading = TemplateKit::Node("Title", &card.GetTransform());
    // The width leaves one spacing on either side: with a spacing of 40 it would be 960 - 80 =
    // 880.
    TemplateKit::Place(heading, {0.5f, 1}, {0, -theme.spacing}, {CardSize.x - 2 * theme.spacing, 100});
    kit.Text(heading, "Remote configuration", theme.fontSizes.heading, theme.palette.text);

    // Starts empty, as the values are not known at build time.
    auto& listing = kit.TextChild("ConfigValue", &card.GetTransform(), "", theme.fontSizes.caption,
                                  theme.palette.text, platform::TextAnchor::UpperLeft);
    // The insets keep the text clear of the close button below and the 100-unit title above, each
    // with two spacings added.
    TemplateKit::Stretch(listing.Object(), {0, 0}, {1, 1},
                         {theme.spacing, 2 * theme.spacing + TemplateKit::ButtonHeight},
                         {-theme.spacing, -2 * theme.spacing - 100});
    listing.SetRaycastTarget(false);
    view._configValue = &listing;

    auto& close = kit.DialogButton(card, "CloseButton", 0.5f, 400);
    view._windowButtons.emplace_back(&kit.ActionButton<DebugWindowButtonUI>(
        close, DebugWindowAction::CloseSelfWindow, "Close", theme.palette.primary, theme.palette.primaryText));
    return root;
}

}  // namespace hub
