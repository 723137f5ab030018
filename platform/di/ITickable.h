#pragma once

namespace platform {

// Per-frame hook, run from the frame loop's update phase while its context lives.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Per-frame hook run after every update, from the pre-late-update phase.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace platform
