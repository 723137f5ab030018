/*
 * Builds the game-loading window in code and registers it in two steps: the template under its
 * key, and the mediator type together with its view type. The builder makes the view first, hangs
 * the title and bar under it, and hands the bar to the view as its slider.
 */
#include "hub/ui/GameLoadingWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/HiddenDebugButtons.h"
#include "hub/ui/TemplateKit.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(GameLoadingWindowTemplate::Key),
                                             &GameLoadingWindowTemplate::Build);
const framework::MediatorRegistrar<GameLoadingWindowMediator, GameLoadingWindowViewUI> paired;

}  // namespace

platform::SceneObject& GameLoadingWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<GameLoadingWindowViewUI>("GameLoadingWindow", parent);
    auto& root = view.Object();
    kit.Shape(root, theme.palette.background);

    auto& title = TemplateKit::Node("Title", &root.GetTransform());
    // Title and bar share the centre anchor and differ in their vertical offset, 100 above and 40
    // below the middle.
    TemplateKit::Place(title, {0.5f, 0.5f}, {0, 100}, {900, 100});
    kit.Text(title, "Loading game", theme.fontSizes.heading, theme.palette.text);

    auto& bar = TemplateKit::Node("ProgressBar", &root.GetTransform());
    TemplateKit::Place(bar, {0.5f, 0.5f}, {0, -40}, {720, 28});
    view._slider = &kit.ProgressBar(bar);

    // A testers' corner: see through the view of the game being loaded.
    auto& spy = TemplateKit::Node("SpyCorner", &root.GetTransform());
    TemplateKit::Place(spy, {1, 1}, {0, 0}, {200, 200});
    // The pivot is moved to the same corner as the anchor, so the 200 by 200 area lies wholly
    // inside the window. With a centred pivot, only a quarter of it would be inside.
    spy.GetRectTransform()->SetPivot({1, 1});
    HiddenDebugButtons::Place(&spy.GetTransform(), HiddenDebugButtons::SpyOnLoadKey);
    return root;
}

}  // namespace hub
