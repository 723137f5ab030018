#include "tests/support/WaitingLogCapture.h"

#include <algorithm>

namespace testsupport {

class WaitingLogCapture::Sink final : public platform::ILogSink {
public:
    void Write(const platform::LogEntry& entry) override {
        {
            std::lock_guard lock(mutex);
            entries.push_back(entry);
        }
        written.notify_all();
    }

    bool HasLocked(std::string_view fragment) const {
        return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.text.find(fragment) != std::string::npos;
        });
    }

    mutable std::mutex mutex;
    std::condition_variable written;
    std::vector<platform::LogEntry> entries;
};

WaitingLogCapture::WaitingLogCapture()
    : sink_(std::make_shared<Sink>()),
      previous_(platform::EngineLogger::Default().SetSink(sink_)),
      previousEnabled_(platform::EngineLogger::Default().LogEnabled()) {
    platform::EngineLogger::Default().SetLogEnabled(true);
}

WaitingLogCapture::~WaitingLogCapture() {
    platform::EngineLogger::Default().SetSink(previous_);
    platform::EngineLogger::Default().SetLogEnabled(previousEnabled_);
}

bool WaitingLogCapture::WaitFor(std::string_view fragment, std::chrono::milliseconds timeout) {
    std::unique_lock lock(sink_->mutex);
    return sink_->written.wait_for(lock, timeout, [&] { return sink_->HasLocked(fragment); });
}

bool WaitingLogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(sink_->mutex);
    return sink_->HasLocked(fragment);
}

std::vector<platform::LogEntry> WaitingLogCapture::Entries() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->entries;
}

std::vector<std::string> WaitingLogCapture::Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : Entries()) lines.push_back(entry.text);
    return lines;
}

}  // namespace testsupport
