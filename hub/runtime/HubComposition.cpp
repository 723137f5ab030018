#include "hub/runtime/HubComposition.h"

#include <string>
#include <vector>

#include "hub/runtime/MainSceneInstaller.h"
#include "hub/runtime/ProjectInstaller.h"
#include "hub/runtime/ProjectInstallerLite.h"
#include "platform/di/ProjectContext.h"
#include "platform/scene/Camera.h"

namespace hub {

HubComposition::HubComposition(bool lite, std::shared_ptr<ITimerFactory> timerFactory) {
    ProjectInstaller::RegisterTemplates(std::move(timerFactory));
    auto& cameraObject = platform::SceneObject::Create(CameraName);
    auto* camera = &cameraObject.AddComponent<platform::Camera>();
    camera_ = &cameraObject;
    auto installer = std::make_shared<MainSceneInstaller>(camera);
    context_ = std::make_unique<RootOverrideProxyContext>(
        std::string(lite ? ProjectInstallerLite::ResourcePath : ProjectInstaller::ResourcePath),
        std::vector<RootOverrideProxyContext::SceneInstaller>{
            [installer](platform::DiContainer& scene) { installer->InstallBindings(scene); }});
    context_->Run();
}

HubComposition::~HubComposition() {
    context_->Dispose();
    platform::ProjectContext::Reset();
    if (camera_) platform::SceneObject::Destroy(*camera_);
}

}  // namespace hub
