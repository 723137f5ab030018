#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineLog.h"

namespace testsupport {

// Keeps every line for tests to read.
class CapturingLogSink final : public platform::ILogSink {
public:
    void Write(const platform::LogEntry& entry) override;
    std::vector<platform::LogEntry> Entries() const;
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    std::size_t CountContaining(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<platform::LogEntry> entries_;
};

// Installs a capturing sink for the life of a test and restores the previous one.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink& Sink() { return *capture_; }
    CapturingLogSink* operator->() { return capture_.get(); }

private:
    std::shared_ptr<CapturingLogSink> capture_;
    std::shared_ptr<platform::ILogSink> previous_;
    bool previousEnabled_;
};

}  // namespace testsupport
