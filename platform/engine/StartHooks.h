#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// The engine's three load stages at which start hooks run.
enum class LoadStage : std::uint8_t {
    SubsystemRegistration,
    BeforeSceneLoad,
    AfterSceneLoad,
};

struct StartHook {
    LoadStage stage;
    std::string name;
    std::function<void()> run;
};

class StartHooks {
public:
    static void Register(StartHook hook);
    // Runs the hooks of one stage in registration order.
    static void Run(LoadStage stage);
    // The names of one stage's hooks, in the order Run runs them.
    static std::vector<std::string> Names(LoadStage stage);
};

// A library's start hooks, all in one place: each library defines one list, at
// namespace scope in its <Library>StartHooks.cpp, which registers the hooks in
// the order written when the library loads. A library loads after the libraries
// it uses, so the lists run in library order.
struct StartHookList {
    StartHookList(std::initializer_list<StartHook> hooks) {
        for (const StartHook& hook : hooks) StartHooks::Register(hook);
    }
};

}  // namespace platform
