#pragma once

#include <memory>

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

    // Builds and starts the scene; the first boot begins at once.
    explicit HubComposition(bool lite);
    ~HubComposition();
    HubComposition(const HubComposition&) = delete;
    HubComposition& operator=(const HubComposition&) = delete;

    platform::DiContainer& Scene() const { return *context_->Container(); }

private:
    platform::Handle<platform::SceneObject> camera_;
    std::unique_ptr<RootOverrideProxyContext> context_;
};

}  // namespace hub
