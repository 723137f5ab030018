#pragma once

#include <memory>

#include "platform/di/IInitializable.h"

namespace platform {
class DiContainer;
}

namespace hub {

// A scene with the hub's windows and no state machine; it boots nothing. The
// network watcher needs the state machine, so this scene has none.
class DemoSceneInstaller final : public platform::IInitializable,
                                 public std::enable_shared_from_this<DemoSceneInstaller> {
public:
    void InstallBindings(platform::DiContainer& scene);
    // 60 frames per second.
    void Initialize() override;
};

}  // namespace hub
