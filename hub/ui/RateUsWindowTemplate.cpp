/*
 * Builds the rate-us window in code and registers both the builder and the mediator-view pairing
 * at static initialization. Build creates the root with its view, lays a dialog card under it,
 * then adds the two buttons to that card. The view's button list filled here is what the mediator
 * later wraps to receive presses.
 */
#include "hub/ui/RateUsWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(RateUsWindowTemplate::Key), &RateUsWindowTemplate::Build);
const framework::MediatorRegistrar<RateUsWindowMediatorUI, RateUsWindowViewUI> paired;

}  // namespace

platform::SceneObject& RateUsWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<RateUsWindowViewUI>("RateUsWindow", parent);
    auto& root = view.Object();
    const auto dialog = kit.Dialog(&root.GetTransform(), "Enjoying the games?", theme.palette.text,
                                   "Your rating helps us make more games.");

    auto& later = kit.DialogButton(dialog.card, "LaterButton", 0.27f, 360);
    // A button missing from this list would still be drawn, but the mediator would get no action
    // from it.
    view.windowButtons.emplace_back(&kit.ActionButton<RateUsWindowButtonUI>(
        later, RateUsWindowAction::Later, "Later", theme.palette.track, theme.palette.text));
    auto& rate = kit.DialogButton(dialog.card, "RateButton", 0.73f, 360);
    view.windowButtons.emplace_back(&kit.ActionButton<RateUsWindowButtonUI>(
        rate, RateUsWindowAction::Rate, "Rate", theme.palette.primary, theme.palette.primaryText));
    return root;
}

}  // namespace hub
