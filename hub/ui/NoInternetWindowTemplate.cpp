#include "hub/ui/NoInternetWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(NoInternetWindowTemplate::Key),
                                             &NoInternetWindowTemplate::Build);
const framework::MediatorRegistrar<NoInternetWindowMediatorUI, NoInternetWindowViewUI> paired;

}  // namespace

platform::SceneObject& NoInternetWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<NoInternetWindowViewUI>("NoInternetWindow", parent);
    auto& root = view.Object();
    const auto dialog = kit.Dialog(&root.GetTransform(), "No internet connection", theme.palette.warning,
                                   "Connect to the internet, then tap Refresh.");

    auto& refresh = kit.DialogButton(dialog.card, "RefreshButton", 0.5f, 520);
    view.windowButtons.emplace_back(&kit.ActionButton<NoInternetWindowButtonUI>(
        refresh, NoInternetWindowAction::Refresh, "Refresh", theme.palette.primary, theme.palette.primaryText));
    return root;
}

}  // namespace hub
