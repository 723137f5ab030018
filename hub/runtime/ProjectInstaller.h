#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "hub/core/ITimerFactory.h"
#include "hub/runtime/IRoutineRunner.h"
#include "hub/runtime/RoutineRunner.h"

namespace platform {
class DiContainer;
}

namespace hub {

// The full hub's project composition; also the app's routine runner, whose
// routines live as long as the project context.
class ProjectInstaller final : public IRoutineRunner, public std::enable_shared_from_this<ProjectInstaller> {
public:
    static constexpr std::string_view ResourcePath = "ProjectContext";

    // Registers both project compositions as project-context templates; the full
    // one binds `timerFactory` as its timer factory when one is given.
    static void RegisterTemplates(std::shared_ptr<ITimerFactory> timerFactory = nullptr);

    explicit ProjectInstaller(std::shared_ptr<ITimerFactory> timerFactory = nullptr)
        : timerFactory_(std::move(timerFactory)) {}

    void InstallBindings(platform::DiContainer& container);

    RoutineHandle StartRoutine(Routine routine) override { return runner_.StartRoutine(std::move(routine)); }
    void StopRoutine(RoutineHandle handle) override { runner_.StopRoutine(handle); }
    void StopAllRoutines() override { runner_.StopAllRoutines(); }

private:
    void BindUtils(platform::DiContainer& container);
    void BindFactories(platform::DiContainer& container);
    static void BindDirectories(platform::DiContainer& container);
    static void BindProviders(platform::DiContainer& container);

    RoutineRunner runner_;
    std::shared_ptr<ITimerFactory> timerFactory_;
};

}  // namespace hub
