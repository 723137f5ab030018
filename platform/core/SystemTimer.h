#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace platform {

// A repeating (or one-shot) timer whose Elapsed event is raised on its own worker
// thread, never on the caller's. Ticks of one timer are raised one after another.
class SystemTimer {
public:
    explicit SystemTimer(double intervalMilliseconds);
    ~SystemTimer();
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;

    Event<>& Elapsed();

    double Interval() const;
    bool AutoReset() const;
    void SetAutoReset(bool autoReset);
    bool Enabled() const;

    void Start();
    void Stop();
    // Stops for good; safe from inside an Elapsed handler.
    void Dispose();

private:
    struct State;
    // Shared with the worker thread, which may outlive the timer by one tick
    // when the timer is disposed from its own handler.
    std::shared_ptr<State> state_;
};

}  // namespace platform
