#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Component;

// Drives the per-frame hooks of enabled components from two frame-loop steps:
// Start (once) then Update in the update phase, LateUpdate in the pre-late-update
// phase. The steps are put back whenever they are missing (the engine's loop may
// have been reset).
class ComponentLoop {
public:
    static constexpr std::string_view UpdateStepName = "SceneObject.Update";
    static constexpr std::string_view LateUpdateStepName = "SceneObject.LateUpdate";

    static void Install();

    // Calls a hook; an exception is logged with the object as context.
    static void Invoke(Component& component, void (Component::*hook)());

    static void Register(Component& component);
    static void Unregister(Component& component);
    static std::size_t RegisteredCount();

private:
    static void RunUpdate();
    static void RunLateUpdate();
    static std::vector<std::shared_ptr<Component>> Snapshot();
};

}  // namespace platform
