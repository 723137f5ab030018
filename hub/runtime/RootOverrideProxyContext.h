#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"

namespace hub {

// The hub scene's context: names the project-context template to make the
// project context from (when the run has none yet), then installs and starts the
// scene's installers. Main thread only.
class RootOverrideProxyContext {
public:
    using SceneInstaller = std::function<void(platform::DiContainer& scene)>;

    RootOverrideProxyContext(std::string projectContextResourcePath, std::vector<SceneInstaller> installers);
    ~RootOverrideProxyContext();
    RootOverrideProxyContext(const RootOverrideProxyContext&) = delete;
    RootOverrideProxyContext& operator=(const RootOverrideProxyContext&) = delete;

    // ArgumentNullException ("_projectContextResourcePath", "Empty Path") for an
    // empty path, before anything changes. The process-wide path is put back
    // after a normal return.
    void Run();
    // The scene's container; null before Run.
    platform::DiContainer* Container() const { return _scene.get(); }
    // Ends the scene: its disposables are disposed; the project context stays.
    void Dispose();

private:
    std::string _projectContextResourcePath;
    std::vector<SceneInstaller> _installers;
    std::unique_ptr<platform::DiContainer> _scene;
};

}  // namespace hub
