#include "hub/runtime/DemoSceneInstaller.h"

#include "hub/runtime/MainSceneInstaller.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Application.h"

namespace hub {

void DemoSceneInstaller::InstallBindings(platform::DiContainer& scene) {
    // Disposed with the scene, closing its windows: an open window holds its conductor.
    scene.Bind<framework::IWindowsManager, platform::IDisposable>()
        .FromMethod(&MainSceneInstaller::WindowsManager)
        .AsSingle();
    scene.Bind<WindowsConductorUI>().AsSingle();
    scene.Bind<platform::IInitializable>().FromInstance(shared_from_this());
}

void DemoSceneInstaller::Initialize() { platform::Application::SetTargetFrameRate(MainSceneInstaller::TargetFrameRate); }

}  // namespace hub
