#include "platform/engine/StartHooks.h"

#include <array>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Hook {
    std::string name;
    std::function<void()> run;
};

struct Registry {
    std::mutex mutex;
    std::array<std::vector<Hook>, 3> stages;
};

Registry& Hooks() {
    static Registry registry;
    return registry;
}

}  // namespace

void StartHooks::Register(LoadStage stage, std::string name, std::function<void()> hook) {
    auto& r = Hooks();
    std::lock_guard lock(r.mutex);
    r.stages[static_cast<std::size_t>(stage)].push_back({std::move(name), std::move(hook)});
}

void StartHooks::Run(LoadStage stage) {
    std::vector<Hook> hooks;
    {
        auto& r = Hooks();
        std::lock_guard lock(r.mutex);
        hooks = r.stages[static_cast<std::size_t>(stage)];
    }
    for (const auto& hook : hooks) hook.run();
}

}  // namespace platform
