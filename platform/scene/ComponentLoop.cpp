#include "platform/scene/ComponentLoop.h"

#include <exception>
#include <new>
#include <string>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

struct Registry {
    std::vector<Component*> slots;
    std::size_t used = 0;
};

// Never destroyed: components held by other statics leave it during exit.
Registry& TheRegistry() {
    alignas(Registry) static unsigned char storage[sizeof(Registry)];
    static Registry* registry = ::new (storage) Registry;
    return *registry;
}

void LogHookFailure(const Component& component, const std::string& kind, const char* what) {
    EngineLogger::Default().Log(LogType::Exception, kind + ": " + what, &component.Object());
}

}  // namespace

void ComponentLoop::Install() {
    auto& loop = Engine::Instance().Loop();
    if (!loop.HasStep(FramePhase::Update, UpdateStepName))
        loop.AppendStep(FramePhase::Update,
                        {std::string(UpdateStepName), &ComponentLoop::RunUpdate});
    if (!loop.HasStep(FramePhase::PreLateUpdate, LateUpdateStepName))
        loop.AppendStep(FramePhase::PreLateUpdate,
                        {std::string(LateUpdateStepName), &ComponentLoop::RunLateUpdate});
}

void ComponentLoop::Invoke(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        LogHookFailure(component, TypeNameOf(e), e.what());
    }
}

bool ComponentLoop::NeedsFrames(const Component& component) {
    return (component.frameHooks_ & (Update | LateUpdate)) != 0 ||
           (!component.started_ && (component.frameHooks_ & Start) != 0);
}

void ComponentLoop::Register(Component& component) {
    if (component.loopSlot_ >= 0 || !NeedsFrames(component)) return;
    Install();
    auto& registry = TheRegistry();
    component.loopSlot_ = static_cast<std::int32_t>(registry.slots.size());
    registry.slots.push_back(&component);
    ++registry.used;
}

void ComponentLoop::Unregister(Component& component) {
    if (component.loopSlot_ < 0) return;
    auto& registry = TheRegistry();
    registry.slots[static_cast<std::size_t>(component.loopSlot_)] = nullptr;
    component.loopSlot_ = -1;
    --registry.used;
}

std::size_t ComponentLoop::RegisteredCount() { return TheRegistry().used; }

void ComponentLoop::Compact() {
    auto& slots = TheRegistry().slots;
    if (TheRegistry().used == slots.size()) return;
    std::size_t kept = 0;
    for (Component* component : slots) {
        if (component == nullptr) continue;
        component->loopSlot_ = static_cast<std::int32_t>(kept);
        slots[kept++] = component;
    }
    slots.resize(kept);
}

// Slots are read by index at every step: a hook may register components (the
// list may grow; they first run next frame) or unregister them (their slots
// empty).
void ComponentLoop::RunUpdate() {
    Compact();
    auto& slots = TheRegistry().slots;
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = slots[i];
        if (c == nullptr || !c->enabledState_ || c->started_) continue;
        c->started_ = true;
        Invoke(*c, &Component::Start);
        if (slots[i] == c && !NeedsFrames(*c)) Unregister(*c);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = slots[i];
        if (c != nullptr && c->enabledState_ && c->started_ && (c->frameHooks_ & Update))
            Invoke(*c, &Component::Update);
    }
}

void ComponentLoop::RunLateUpdate() {
    auto& slots = TheRegistry().slots;
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = slots[i];
        if (c != nullptr && c->enabledState_ && c->started_ && (c->frameHooks_ & LateUpdate))
            Invoke(*c, &Component::LateUpdate);
    }
}

}  // namespace platform
