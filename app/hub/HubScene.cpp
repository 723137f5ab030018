/*
 * Starts the network watcher, then makes the event system and the composition and hands both out
 * as one shared_ptr<void>, whose stored deleter still runs the struct's destructor.
 */
#include "app/hub/HubScene.h"

#include "hub/runtime/HubComposition.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/webview/GioNetworkReachability.h"

namespace hub {

namespace {

struct HubScene {
    platform::Handle<platform::SceneObject> events;
    std::unique_ptr<HubComposition> composition;

    ~HubScene() {
        composition.reset();
        if (events) platform::SceneObject::Destroy(*events);
    }
};

}  // namespace

std::shared_ptr<void> BuildHubScene(const HubOptions& options) {
    // The network watcher reads what the system's network monitor says.
    platform::GioNetworkReachability::Start();
    auto scene = std::make_shared<HubScene>();
    auto& events = platform::SceneObject::Create("EventSystem");
    events.AddComponent<platform::EventSystem>();
    // Stored before the composition is made: if that constructor throws, the destructor above
    // still removes the event system.
    scene->events = &events;
    scene->composition = std::make_unique<HubComposition>(options.lite);
    return scene;
}

}  // namespace hub
