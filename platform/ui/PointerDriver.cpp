#include "platform/ui/PointerDriver.h"

#include "platform/core/Exception.h"
#include "platform/engine/FrameDriver.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace platform {

PointerDriver::PointerDriver(FrameDriver* frames, EventSystem* system) : frames_(frames) {
    if (!system) system = EventSystem::Current();
    if (!system) system = &SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    system_ = system;
}

EventSystem& PointerDriver::System() const {
    EventSystem* system = system_.Get();
    if (!system)
        throw InvalidOperationException("The pointer driver's event system has been destroyed.");
    return *system;
}

void PointerDriver::Frame() {
    if (frames_) frames_->Step();
}

void PointerDriver::Down(Vector2 position, int pointerId) {
    last_ = position;
    System().PointerDown(pointerId, position);
    Frame();
}

void PointerDriver::MoveTo(Vector2 position, int pointerId) {
    last_ = position;
    System().PointerMove(pointerId, position);
    Frame();
}

void PointerDriver::Up(int pointerId) {
    System().PointerUp(pointerId, last_);
    Frame();
}

void PointerDriver::Tap(Vector2 position, int pointerId) {
    Down(position, pointerId);
    Up(pointerId);
}

void PointerDriver::Tap(const SceneObject& target, int pointerId) {
    Tap(CenterOf(target), pointerId);
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    if (steps < 1) steps = 1;
    Down(from, pointerId);
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)),
               pointerId);
    Up(pointerId);
}

Vector2 PointerDriver::CenterOf(const SceneObject& target) {
    const RectTransform* rect = target.GetRectTransform();
    if (!rect) return target.GetTransform().Position().ToVector2();
    return rect->WorldRect().Center();
}

}  // namespace platform
