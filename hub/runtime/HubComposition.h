#pragma once

#include <memory>

#include "hub/core/ITimerFactory.h"
#include "hub/runtime/RootOverrideProxyContext.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace hub {

// The hub as a program runs it: the hub scene with its menu camera over the
// full project composition, or the reduced one. Ending it disposes the scene,
// then the project context.
class HubComposition {
public:
    static constexpr const char* CameraName = "MenuCamera";

    // Builds and starts the scene; the first boot begins at once. A timer factory,
    // when given, makes the full composition's timers in place of its own, so a
    // test can tick the statistics timer by hand.
    explicit HubComposition(bool lite, std::shared_ptr<ITimerFactory> timerFactory = nullptr);
    ~HubComposition();
    HubComposition(const HubComposition&) = delete;
    HubComposition& operator=(const HubComposition&) = delete;

    platform::DiContainer& Scene() const { return *context_->Container(); }

private:
    platform::Handle<platform::SceneObject> camera_;
    std::unique_ptr<RootOverrideProxyContext> context_;
};

}  // namespace hub
