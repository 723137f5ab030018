#pragma once

#include "platform/scene/Handle.h"
#include "platform/core/Math.h"

namespace platform {

class EventSystem;
class FrameDriver;
class SceneObject;

// Drives the event system with taps and drags at screen points, for tests.
// Without an event system in the scene it makes one. Given a frame driver it
// runs one frame after every pointer event, so frame-based reactions (scroll
// inertia) see the gesture as it unfolds.
class PointerDriver {
public:
    explicit PointerDriver(FrameDriver* frames = nullptr, EventSystem* system = nullptr);

    EventSystem& System() const;

    void Down(Vector2 position, int pointerId = 0);
    void MoveTo(Vector2 position, int pointerId = 0);
    // Releases where the pointer is.
    void Up(int pointerId = 0);
    void Tap(Vector2 position, int pointerId = 0);
    // Taps the centre of the object's rectangle.
    void Tap(const SceneObject& target, int pointerId = 0);
    // Press at `from`, `steps` equal moves to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int pointerId = 0);

    // The centre of the object's rectangle in screen pixels.
    static Vector2 CenterOf(const SceneObject& target);

private:
    void Frame();

    FrameDriver* frames_;
    Handle<EventSystem> system_;
    Vector2 last_;
};

}  // namespace platform
