#include "hub/ui/PreviewGameItemTemplate.h"

#include <string>

#include "hub/ui/GameItemTemplate.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(PreviewGameItemTemplate::Key), &PreviewGameItemTemplate::Build);

}  // namespace

platform::SceneObject& PreviewGameItemTemplate::Build(platform::Transform* parent) {
    auto& item = GameItemTemplate::Build<PreviewGameItemUI>("PreviewGameItem", parent);
    const TemplateKit kit;
    auto& loader = TemplateKit::Node("Loader", &item._iconArea->Object().GetTransform());
    TemplateKit::Place(loader, {0.5f, 0.5f}, {0, 0}, {96, 96});
    auto& fill = kit.Disc(loader, kit.Theme().palette.primary);
    fill.SetRaycastTarget(false);
    fill.SetType(platform::Image::Type::Filled);
    fill.SetFillMethod(platform::Image::FillMethod::Radial360);
    auto& indicator = loader.AddComponent<LoadingIndicatorUI>();
    indicator.fillImage = &fill;
    item._loader = &indicator;
    return item.Object();
}

}  // namespace hub
