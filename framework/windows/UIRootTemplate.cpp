#include "framework/windows/UIRootTemplate.h"

#include <string>

#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace framework {

namespace {

const platform::TemplateRegistrar registered(std::string(UIRootTemplate::Key), &UIRootTemplate::Build);

}  // namespace

platform::SceneObject& UIRootTemplate::Build(platform::Transform* parent) {
    auto& root = platform::SceneObject::CreateUI("UIRoot", parent);
    root.AddComponent<platform::Canvas>().SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    auto& scaler = root.AddComponent<platform::CanvasScaler>();
    scaler.SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetMatchWidthOrHeight(0.5f);
    return root;
}

}  // namespace framework
