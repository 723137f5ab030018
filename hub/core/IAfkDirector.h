#pragma once

#include "platform/core/Event.h"

namespace hub {

// Whether the player has left the device untouched for longer than the remote
// idle delay.
class IAfkDirector {
public:
    virtual ~IAfkDirector() = default;

    virtual platform::Event<>& OnBecameAfk() = 0;
    virtual platform::Event<>& OnReturnedFromAfk() = 0;
    virtual bool IsAfk() const = 0;
    // The remote idle delay, read anew at every use.
    virtual int AfkThresholdSeconds() const = 0;
    virtual float InactiveTime() const = 0;
    virtual void StartTracking() = 0;
    // The flag keeps its value.
    virtual void StopTracking() = 0;
};

}  // namespace hub
