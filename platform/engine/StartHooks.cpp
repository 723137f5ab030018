#include "platform/engine/StartHooks.h"

#include <array>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    std::array<std::vector<StartHook>, 3> stages;
};

Registry& Hooks() {
    static Registry registry;
    return registry;
}

}  // namespace

void StartHooks::Register(StartHook hook) {
    auto& r = Hooks();
    std::lock_guard lock(r.mutex);
    r.stages[static_cast<std::size_t>(hook.stage)].push_back(std::move(hook));
}

void StartHooks::Run(LoadStage stage) {
    std::vector<StartHook> hooks;
    {
        auto& r = Hooks();
        std::lock_guard lock(r.mutex);
        hooks = r.stages[static_cast<std::size_t>(stage)];
    }
    for (const auto& hook : hooks) hook.run();
}

std::vector<std::string> StartHooks::Names(LoadStage stage) {
    auto& r = Hooks();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& hook : r.stages[static_cast<std::size_t>(stage)]) names.push_back(hook.name);
    return names;
}

}  // namespace platform
