#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace platform {

class Component;

// Drives the per-frame hooks of enabled components from two frame-loop steps:
// Start (once) then Update in the update phase, LateUpdate in the pre-late-update
// phase. The steps are put back whenever they are missing (the engine's loop may
// have been reset).
//
// Only components whose class overrides Start, Update or LateUpdate take part,
// and one that overrides only Start leaves once it has started, so a screen of
// still widgets costs nothing per frame. The loop holds plain pointers in
// registration order; leaving empties a slot in constant time and the gaps are
// closed at the start of the next update. Pointers never dangle: a component
// leaves when it is disabled or destroyed, and at the latest when it goes.
class ComponentLoop {
public:
    static constexpr std::string_view UpdateStepName = "SceneObject.Update";
    static constexpr std::string_view LateUpdateStepName = "SceneObject.LateUpdate";

    enum Hook : std::uint8_t { Start = 1, Update = 2, LateUpdate = 4, AllHooks = 7 };

    // The frame hooks T overrides. An override the loop cannot see (not public)
    // is an override too.
    template <typename T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; })
            hooks |= Start;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            hooks |= Update;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
                      })
            hooks |= LateUpdate;
        return hooks;
    }

    static void Install();

    // Calls a hook; an exception is logged with the object as context.
    static void Invoke(Component& component, void (Component::*hook)());

    static void Register(Component& component);
    static void Unregister(Component& component);
    // The components the loop holds.
    static std::size_t RegisteredCount();

private:
    static void RunUpdate();
    static void RunLateUpdate();
    static void Compact();
    static bool NeedsFrames(const Component& component);
};

}  // namespace platform
