#pragma once

#include <memory>

#include "framework/windows/IWindowsManager.h"
#include "platform/di/IInitializable.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Handle.h"

namespace platform {
class DiContainer;
}

namespace hub {

// The hub scene's composition: the state machine, the two watchers, the menu
// camera, the windows and their conductor. Its start hook runs last: 60 frames
// per second, then the first boot.
class MainSceneInstaller final : public platform::IInitializable,
                                 public std::enable_shared_from_this<MainSceneInstaller> {
public:
    static constexpr int TargetFrameRate = 60;

    explicit MainSceneInstaller(platform::Camera* camera);

    // `scene` is the scene's context; its parent holds the project's bindings.
    void InstallBindings(platform::DiContainer& scene);
    void Initialize() override;

    // The scene's windows manager: mediators and template copies built by the
    // container, templates found by key, no transition.
    static std::shared_ptr<framework::IWindowsManager> WindowsManager(platform::DiContainer& container);

private:
    platform::Handle<platform::Camera> _camera;
    platform::DiContainer* _scene = nullptr;
};

}  // namespace hub
