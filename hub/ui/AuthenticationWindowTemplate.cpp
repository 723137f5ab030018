#include "hub/ui/AuthenticationWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/AuthenticationWindowMediatorUI.h"
#include "hub/ui/HiddenDebugButtons.h"
#include "hub/ui/InformerTemplate.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/UserPanelTemplate.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(AuthenticationWindowTemplate::Key),
                                             &AuthenticationWindowTemplate::Build);
const framework::MediatorRegistrar<AuthenticationWindowMediatorUI, AuthenticationWindowViewUI> paired;

constexpr float TitleBarHeight = 200;
constexpr float PartWidth = 900;

// One of the two parts: a card with a line of text over its button.
platform::SceneObject& Part(const TemplateKit& kit, AuthenticationWindowViewUI& view, const std::string& name,
                            const std::string& text, AuthenticationWindowAction action, const std::string& caption) {
    const auto& theme = kit.Theme();
    auto& part = TemplateKit::Node(name, &view.Object().GetTransform());
    TemplateKit::Place(part, {0.5f, 0.5f}, {0, 250}, {PartWidth, 460});
    kit.RoundedShape(part, theme.palette.surface);
    auto& line = kit.TextChild("Text", &part.GetTransform(), text, theme.fontSizes.body, theme.palette.text);
    TemplateKit::Stretch(line.Object(), {0, 0.45f}, {1, 1}, {theme.spacing, 0}, {-theme.spacing, -theme.spacing});
    line.SetRaycastTarget(false);
    auto& button = TemplateKit::Node(name + "Button", &part.GetTransform());
    TemplateKit::Place(button, {0.5f, 0}, {0, theme.spacing + TemplateKit::ButtonHeight / 2},
                       {PartWidth - 2 * theme.spacing, TemplateKit::ButtonHeight});
    view.windowButtons.emplace_back(&kit.ActionButton<AuthenticationWindowButtonUI>(
        button, action, caption, theme.palette.primary, theme.palette.primaryText));
    return part;
}

// A corner of the title bar that takes taps without showing anything.
void HiddenCorner(platform::SceneObject& bar, const std::string& name, float anchorX, std::string_view key) {
    auto& corner = TemplateKit::Node(name, &bar.GetTransform());
    TemplateKit::Stretch(corner, {anchorX, 0}, {anchorX + 0.2f, 1});
    HiddenDebugButtons::Place(&corner.GetTransform(), key);
}

}  // namespace

platform::SceneObject& AuthenticationWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<AuthenticationWindowViewUI>("AuthenticationWindow", parent);
    auto& root = view.Object();
    kit.Shape(root, theme.palette.background);

    auto& bar = TemplateKit::Node("TitleBar", &root.GetTransform());
    TemplateKit::Stretch(bar, {0, 1}, {1, 1}, {0, -TitleBarHeight}, {0, 0});
    auto& heading = kit.TextChild("Title", &bar.GetTransform(), "Settings", theme.fontSizes.title, theme.palette.text,
                                  platform::TextAnchor::MiddleLeft);
    TemplateKit::Stretch(heading.Object(), {0, 0}, {1, 1}, {theme.spacing, 0}, {-theme.spacing, 0});
    heading.SetRaycastTarget(false);
    HiddenCorner(bar, "DebugCorner", 0.8f, HiddenDebugButtons::OpenDebugWindowKey);
    HiddenCorner(bar, "AdsCorner", 0.6f, HiddenDebugButtons::AdsDebugKey);
    HiddenCorner(bar, "RateUsCorner", 0.4f, HiddenDebugButtons::RateUsDebugKey);

    view._signUpRoot = &Part(kit, view, "SignUp", "Playing as a guest. Sign in with Google to keep your progress.",
                             AuthenticationWindowAction::SignUp, "Sign in with Google");
    auto& logOut = Part(kit, view, "LogOut", "Signed in with Google.", AuthenticationWindowAction::LogOut, "Log out");
    logOut.SetActive(false);
    view._logOutRoot = &logOut;

    auto& discord = TemplateKit::Node("DiscordButton", &root.GetTransform());
    TemplateKit::Place(discord, {0.5f, 0.5f}, {0, -150}, {PartWidth, TemplateKit::ButtonHeight});
    view.windowButtons.emplace_back(&kit.ActionButton<AuthenticationWindowButtonUI>(
        discord, AuthenticationWindowAction::Discord, "Join us on Discord", theme.palette.track, theme.palette.text));

    view._informedText = &InformerTemplate::Build(&root.GetTransform());
    view._userPanel = &UserPanelTemplate::Build(&root.GetTransform());
    return root;
}

}  // namespace hub
