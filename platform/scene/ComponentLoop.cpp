#include "platform/scene/ComponentLoop.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

struct Entry {
    Component* key;
    std::weak_ptr<Component> component;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> registry;
    return registry;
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

void ComponentLoop::Register(Component& component) {
    if (!component.frameHooks_) return;
    Install();
    Registry().push_back({&component, component.weak_from_this()});
}

void ComponentLoop::Unregister(Component& component) {
    if (!component.frameHooks_) return;
    auto& registry = Registry();
    const auto it = std::find_if(registry.begin(), registry.end(),
                                 [&](const Entry& e) { return e.key == &component; });
    if (it != registry.end()) registry.erase(it);
}

std::size_t ComponentLoop::RegisteredCount() { return Registry().size(); }

std::vector<std::shared_ptr<Component>> ComponentLoop::Snapshot() {
    std::vector<std::shared_ptr<Component>> snapshot;
    snapshot.reserve(Registry().size());
    for (const auto& entry : Registry())
        if (auto c = entry.component.lock()) snapshot.push_back(std::move(c));
    return snapshot;
}

void ComponentLoop::RunUpdate() {
    const auto snapshot = Snapshot();
    for (const auto& c : snapshot) {
        if (!c->enabledState_ || c->started_) continue;
        c->started_ = true;
        Invoke(*c, &Component::Start);
    }
    for (const auto& c : snapshot)
        if (c->enabledState_ && c->started_) Invoke(*c, &Component::Update);
}

void ComponentLoop::RunLateUpdate() {
    const auto snapshot = Snapshot();
    for (const auto& c : snapshot)
        if (c->enabledState_ && c->started_) Invoke(*c, &Component::LateUpdate);
}

}  // namespace platform
