#pragma once

#include <memory>
#include <string_view>

#include "hub/runtime/IRoutineRunner.h"
#include "hub/runtime/RoutineRunner.h"

namespace platform {
class DiContainer;
}

namespace hub {

// The reduced project composition: no-op ads, analytics and sign-in; the rest as
// the full hub, as far as the hub scene's states need it.
class ProjectInstallerLite final : public IRoutineRunner, public std::enable_shared_from_this<ProjectInstallerLite> {
public:
    static constexpr std::string_view ResourcePath = "ProjectContextLite";

    void InstallBindings(platform::DiContainer& container);

    RoutineHandle StartRoutine(Routine routine) override { return runner_.StartRoutine(std::move(routine)); }
    void StopRoutine(RoutineHandle handle) override { runner_.StopRoutine(handle); }
    void StopAllRoutines() override { runner_.StopAllRoutines(); }

private:
    void BindUtils(platform::DiContainer& container);
    static void BindFactories(platform::DiContainer& container);
    static void BindDirectories(platform::DiContainer& container);
    static void BindStubs(platform::DiContainer& container);
    static void BindProviders(platform::DiContainer& container);

    RoutineRunner runner_;
};

}  // namespace hub
