#include "hub/runtime/MainSceneInstaller.h"

#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/transitions/EmptyTransition.h"
#include "framework/transitions/GuiInstaller.h"
#include "hub/runtime/ContainerMediatorInstantiator.h"
#include "hub/runtime/ContainerObjectFactory.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/InactivityTrackerDirector.h"
#include "hub/runtime/ScreenBlockerDirector.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Application.h"
#include "platform/sdk/playreview/SimulatedReviewManager.h"

namespace hub {

MainSceneInstaller::MainSceneInstaller(platform::Camera* camera) : _camera(camera) {}

std::shared_ptr<framework::IWindowsManager> MainSceneInstaller::WindowsManager(platform::DiContainer& container) {
    auto self = container.Resolve<platform::DiContainer>();
    auto factory = framework::GuiInstaller::WindowFactory(std::make_shared<ContainerMediatorInstantiator>(self),
                                                          framework::ResourceManagerInstaller::ByKey(),
                                                          std::make_shared<ContainerObjectFactory>(self));
    return framework::GuiInstaller::Manager(factory, std::make_shared<framework::EmptyTransition>(), nullptr);
}

void MainSceneInstaller::InstallBindings(platform::DiContainer& scene) {
    _scene = &scene;
    // Disposed with the scene, closing its windows (an open window holds its
    // conductor); made first so that it goes last, after the states whose work
    // still waits on its windows have been cancelled.
    scene.Bind<framework::IWindowsManager, platform::IDisposable>()
        .FromMethod(&MainSceneInstaller::WindowsManager)
        .AsSingle()
        .NonLazy();
    scene.BindInterfacesAndSelfTo<FSMCore>().AsSingle();
    scene.BindInterfacesAndSelfTo<ScreenBlockerDirector>().AsSingle();
    scene.BindInterfacesTo<InactivityTrackerDirector>().AsSingle();
    scene.Bind<platform::Camera>()
        .FromMethod([camera = _camera](platform::DiContainer&) {
            if (!camera) throw platform::ArgumentNullException("_camera", "The menu camera is missing.");
            // The camera belongs to its scene object.
            return std::shared_ptr<platform::Camera>(std::shared_ptr<platform::Camera>(), camera.Get());
        })
        .AsSingle();
    scene.Bind<WindowsConductorUI>().AsSingle();
    // The rate-us window asks the store's review flow.
    scene.Bind<platform::IReviewManager>().To<platform::SimulatedReviewManager>().AsSingle();
    scene.Bind<platform::IInitializable>().FromInstance(shared_from_this());
}

void MainSceneInstaller::Initialize() {
    platform::Application::SetTargetFrameRate(TargetFrameRate);
    _scene->Resolve<FSMCore>()->Boot();
}

}  // namespace hub
