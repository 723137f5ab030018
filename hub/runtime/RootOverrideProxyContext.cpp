#include "hub/runtime/RootOverrideProxyContext.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/di/ProjectContext.h"

namespace hub {

RootOverrideProxyContext::RootOverrideProxyContext(std::string projectContextResourcePath,
                                                   std::vector<SceneInstaller> installers)
    : _projectContextResourcePath(std::move(projectContextResourcePath)), installers_(std::move(installers)) {}

RootOverrideProxyContext::~RootOverrideProxyContext() { Dispose(); }

void RootOverrideProxyContext::Run() {
    if (_projectContextResourcePath.empty())
        throw platform::ArgumentNullException("_projectContextResourcePath", "Empty Path");
    const std::string kept = platform::ProjectContext::ResourcePath();
    platform::ProjectContext::SetResourcePath(_projectContextResourcePath);
    auto& project = platform::ProjectContext::EnsureInstance();
    scene_ = std::make_unique<platform::DiContainer>(project);
    for (const auto& install : installers_) install(*scene_);
    scene_->Start();
    platform::ProjectContext::SetResourcePath(kept);
}

void RootOverrideProxyContext::Dispose() {
    if (scene_ && !scene_->IsDisposed()) scene_->Dispose();
}

}  // namespace hub
