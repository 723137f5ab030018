#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/engine/Time.h"

namespace tasktest {

// What a test coroutine saw; shared so it outlives the coroutine and the test reads it after.
struct Probe {
    bool resumed = false;
    bool canceled = false;
    std::string failure;
    int frame = -1;
    double realtime = -1.0;
    std::thread::id thread;

    void Resumed() {
        resumed = true;
        frame = platform::Time::FrameCount();
        realtime = platform::Time::RealtimeSinceStartup();
        thread = std::this_thread::get_id();
    }
};

// Counts live instances, to see coroutine frames (and what they hold) go away.
struct Alive {
    explicit Alive(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    ~Alive() { --*count_; }

private:
    std::shared_ptr<int> count_;
};

}  // namespace tasktest
