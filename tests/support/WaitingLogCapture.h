#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineLog.h"

namespace testsupport {

// Captures engine log lines written from any thread and lets a test wait, with a
// bound, for a line that another thread is about to write.
class WaitingLogCapture {
public:
    WaitingLogCapture();
    ~WaitingLogCapture();
    WaitingLogCapture(const WaitingLogCapture&) = delete;
    WaitingLogCapture& operator=(const WaitingLogCapture&) = delete;

    bool WaitFor(std::string_view fragment,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool Contains(std::string_view fragment) const;
    std::vector<platform::LogEntry> Entries() const;
    std::vector<std::string> Lines() const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<platform::ILogSink> previous_;
    bool previousEnabled_;
};

}  // namespace testsupport
