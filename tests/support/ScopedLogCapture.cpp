#include "tests/support/ScopedLogCapture.h"

namespace testsupport {

void CapturingLogSink::Write(const platform::LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<platform::LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CapturingLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const auto& e : entries_) lines.push_back(e.text);
    return lines;
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    return CountContaining(fragment) > 0;
}

std::size_t CapturingLogSink::CountContaining(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) ++count;
    return count;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

ScopedLogCapture::ScopedLogCapture()
    : capture_(std::make_shared<CapturingLogSink>()),
      previous_(platform::EngineLogger::Default().SetSink(capture_)),
      previousEnabled_(platform::EngineLogger::Default().LogEnabled()) {
    platform::EngineLogger::Default().SetLogEnabled(true);
}

ScopedLogCapture::~ScopedLogCapture() {
    platform::EngineLogger::Default().SetSink(previous_);
    platform::EngineLogger::Default().SetLogEnabled(previousEnabled_);
}

}  // namespace testsupport
