#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "platform/net/CurlTransfer.h"

namespace platform {

// A libcurl multi handle and the transfers it runs. Used from one thread at a
// time, except Wakeup. Connections are kept and reused across its transfers.
// Destroying it drops the running transfers without finishing them.
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    void Add(std::shared_ptr<CurlTransfer> transfer);
    // Stops a running transfer without finishing it; false when it is not running here.
    bool Remove(const CurlTransfer& transfer);
    bool Contains(const CurlTransfer& transfer) const;
    std::size_t Count() const { return transfers_.size(); }

    // Moves every transfer on as far as it can go without blocking, then finishes
    // the ones that ended or whose cancellation was requested. Finished callbacks
    // run after the multi handle is done with them, so they may add or remove transfers.
    void Perform();
    // Blocks until a transfer has something to do, Wakeup is called or `timeout` passes.
    void Wait(std::chrono::milliseconds timeout);
    // Thread-safe: ends a Wait early.
    void Wakeup();

private:
    std::shared_ptr<CurlTransfer> Detach(const CurlTransfer& transfer);

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<CurlTransfer>> transfers_;
};

}  // namespace platform
