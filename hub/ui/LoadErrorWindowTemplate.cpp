#include "hub/ui/LoadErrorWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(LoadErrorWindowTemplate::Key), &LoadErrorWindowTemplate::Build);
const framework::MediatorRegistrar<LoadErrorWindowMediatorUI, LoadErrorWindowViewUI> paired;

}  // namespace

platform::SceneObject& LoadErrorWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<LoadErrorWindowViewUI>("LoadErrorWindow", parent);
    auto& root = view.Object();
    const auto dialog = kit.Dialog(&root.GetTransform(), "Something went wrong", theme.palette.error,
                                   "We couldn't load the games. Check your connection and try again.");
    view._description = &dialog.description;

    auto& retry = kit.DialogButton(dialog.card, "RetryButton", 0.5f, 520);
    platform::Label* caption = nullptr;
    view.windowButtons.emplace_back(&kit.ActionButton<LoadErrorWindowButtonUI>(
        retry, LoadErrorWindowAction::Retry, "Retry", theme.palette.primary, theme.palette.primaryText, &caption));
    view._buttonText = caption;
    return root;
}

}  // namespace hub
