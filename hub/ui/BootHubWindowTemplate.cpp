#include "hub/ui/BootHubWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/TemplateKit.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(BootHubWindowTemplate::Key), &BootHubWindowTemplate::Build);
const framework::MediatorRegistrar<BootHubWindowMediatorUI, BootHubWindowViewUI> paired;

}  // namespace

platform::SceneObject& BootHubWindowTemplate::Build(platform::Transform* parent) {
    const TemplateKit kit;
    const auto& theme = kit.Theme();
    auto& view = kit.WindowRoot<BootHubWindowViewUI>("BootHubWindow", parent);
    auto& root = view.Object();
    kit.Shape(root, theme.palette.background);

    auto& title = TemplateKit::Node("Title", &root.GetTransform());
    TemplateKit::Place(title, {0.5f, 0.5f}, {0, 160}, {900, 120});
    kit.Text(title, "Quorvane", theme.fontSizes.title, theme.palette.text);

    auto& subtitle = TemplateKit::Node("Subtitle", &root.GetTransform());
    TemplateKit::Place(subtitle, {0.5f, 0.5f}, {0, 40}, {900, 80});
    kit.Text(subtitle, "Getting the games ready", theme.fontSizes.body, theme.palette.textMuted);

    auto& bar = TemplateKit::Node("ProgressBar", &root.GetTransform());
    TemplateKit::Place(bar, {0.5f, 0.5f}, {0, -120}, {720, 28});
    view._slider = &kit.ProgressBar(bar);
    return root;
}

}  // namespace hub
