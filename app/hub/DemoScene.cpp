#include "app/hub/DemoScene.h"

#include "hub/ui/BootHubWindowTemplate.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace hub {

std::shared_ptr<void> BuildDemoScene(const HubOptions&) {
    auto& events = platform::SceneObject::Create("EventSystem");
    events.AddComponent<platform::EventSystem>();
    auto& stack = platform::SceneObject::CreateUI("WindowsStack");
    // The templates are laid out for the 1080 x 1920 design.
    auto& scaler = stack.AddComponent<platform::CanvasScaler>();
    scaler.SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    stack.AddComponent<platform::Canvas>();
    if (!platform::Resources::Instantiate(BootHubWindowTemplate::Key, &stack.GetTransform()))
        throw platform::InvalidOperationException("The boot window's template is not registered.");
    return std::shared_ptr<void>(nullptr, [&events, &stack](void*) {
        platform::SceneObject::Destroy(stack);
        platform::SceneObject::Destroy(events);
    });
}

}  // namespace hub
