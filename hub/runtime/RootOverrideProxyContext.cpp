#include "hub/runtime/RootOverrideProxyContext.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/di/ProjectContext.h"

namespace hub {

RootOverrideProxyContext::RootOverrideProxyContext(std::string projectContextResourcePath,
                                                   std::vector<SceneInstaller> installers)
    : _projectContextResourcePath(std::move(projectContextResourcePath)), _installers(std::move(installers)) {}

RootOverrideProxyContext::~RootOverrideProxyContext() { Dispose(); }

void RootOverrideProxyContext::Run() {
    if (_projectContextResourcePath.empty())
        throw platform::ArgumentNullException("_projectContextResourcePath", "Empty Path");
    const std::string kept = platform::ProjectContext::ResourcePath();
    platform::ProjectContext::SetResourcePath(_projectContextResourcePath);
    auto& project = platform::ProjectContext::EnsureInstance();
    _scene = std::make_unique<platform::DiContainer>(project);
    for (const auto& install : _installers) install(*_scene);
    _scene->Start();
    platform::ProjectContext::SetResourcePath(kept);
}

void RootOverrideProxyContext::Dispose() {
    if (_scene && !_scene->IsDisposed()) _scene->Dispose();
}

}  // namespace hub
