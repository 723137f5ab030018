#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The engine's three load stages at which start hooks run.
enum class LoadStage : std::uint8_t {
    SubsystemRegistration,
    BeforeSceneLoad,
    AfterSceneLoad,
};

class StartHooks {
public:
    static void Register(LoadStage stage, std::string name, std::function<void()> hook);
    // Runs the hooks of one stage in registration order.
    static void Run(LoadStage stage);
};

// Defined at namespace scope in a source file: registers its hook at load time.
struct StartHookRegistrar {
    StartHookRegistrar(LoadStage stage, std::string name, std::function<void()> hook) {
        StartHooks::Register(stage, std::move(name), std::move(hook));
    }
};

}  // namespace platform
