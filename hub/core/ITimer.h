/*
 * Declares a disposable timer that callers start, stop and query, with its end raised as an event.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"

namespace hub {

class ITimer : public platform::IDisposable {
public:
    virtual platform::Event<>& OnEnd() = 0;
    virtual bool Running() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace hub
