#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/CurlMulti.h"

namespace platform {

// Runs transfers started away from the main thread on a thread of its own, with
// its own multi handle, so they need no frame loop. Finished callbacks run on
// that thread. One per process, started on first use, stopped at exit.
class NetworkWorker {
public:
    static NetworkWorker& Instance();
    ~NetworkWorker();
    NetworkWorker(const NetworkWorker&) = delete;
    NetworkWorker& operator=(const NetworkWorker&) = delete;

    // Thread-safe.
    void Start(std::shared_ptr<CurlTransfer> transfer);
    // Thread-safe: makes the worker look at cancellation requests now.
    void Wakeup();

private:
    NetworkWorker();
    void Run();

    CurlMulti multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<CurlTransfer>> incoming_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
