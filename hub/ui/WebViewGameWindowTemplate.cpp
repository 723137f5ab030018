/*
 * Registers the game window's template and its mediator, and builds the window's objects. Build()
 * creates a background frame with a banner strip, two alternative game areas and a close button,
 * and stores each in the view field through which the mediator reaches it. The areas start
 * disabled, and RecalculateCroppedRects on the mediator fits them later.
 */
#include "hub/ui/WebViewGameWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

// Both registrars do their work in their constructors, during static initialisation, so the
// template is known without an explicit call.
const platform::TemplateRegistrar registered(std::string(WebViewGameWindowTemplate::Key),
                                             &WebViewGameWindowTemplate::Build);
const framework::MediatorRegistrar<WebViewGameWindowMediatorUI, WebViewGameWindowViewUI> paired;

// Layout units kept free for the banner, and above a portrait game for the close button.
constexpr float BannerRoom = 160;
constexpr float CloseRoom = 140;

framework::SafeScreenArea& GameArea(platform::SceneObject& object) {
    auto& area = object.AddComponent<framework::SafeScreenArea>();
    // The area works on its own object's rectangle, which is also what the mediator's BottomRect
    // and CenterRect then return.
    area.rectComponent = object.GetRectTransform();
    // The launch state chooses the edges once it knows the game's orientation.
    area.initialEnable = false;
    return area;
}

}  // namespace

platform::SceneObject& WebViewGameWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<WebViewGameWindowViewUI>("WebViewGameWindow", parent);
    auto& root = view.Object();

    auto& frame = TemplateKit::Node("FakeWindow", &root.GetTransform());
    TemplateKit::Stretch(frame);
    kit.Shape(frame, theme.palette.background);
    auto& banner = TemplateKit::Node("BannerRoom", &frame.GetTransform());
    TemplateKit::Stretch(banner, {0, 0}, {1, 0}, {0, 0}, {0, BannerRoom});
    kit.Shape(banner, theme.palette.surface);
    view._fakeWindowRoot = &frame;

    auto& center = TemplateKit::Node("GameAreaCenter", &root.GetTransform());
    // In the 1920 high design this leaves 1920 - 160 - 140 = 1620 units, between the banner and
    // the close button.
    TemplateKit::Stretch(center, {0, 0}, {1, 1}, {0, BannerRoom}, {0, -CloseRoom});
    view._croppedGameRectCenter = &GameArea(center);

    auto& bottom = TemplateKit::Node("GameAreaBottom", &root.GetTransform());
    // Reaches down to the bottom edge and leaves the 160 units free at the top instead, so its
    // height is 1760.
    TemplateKit::Stretch(bottom, {0, 0}, {1, 1}, {0, 0}, {0, -BannerRoom});
    view._croppedGameRectBottom = &GameArea(bottom);

    auto& closeRoot = TemplateKit::Node("CloseButtonRoot", &root.GetTransform());
    // The button ends 110 units plus half a spacing below the top edge, so it fits into the 140
    // units of CloseRoom up to a spacing of 60.
    TemplateKit::Place(closeRoot, {1, 1}, {-theme.spacing, -theme.spacing / 2}, {110, 110});
    auto& close = TemplateKit::Node("CloseButton", &closeRoot.GetTransform());
    TemplateKit::Stretch(close);
    // The mediator's constructor takes its buttons from this list, so the button has to be in it
    // before the mediator is created.
    view.windowButtons.emplace_back(&kit.ActionButton<WebViewGameWindowButtonUI>(
        close, WebViewGameWindowAction::Close, "\u2715", theme.palette.surface, theme.palette.text));
    view._closeButtonRoot = &closeRoot;
    return root;
}

}  // namespace hub
