#include "platform/engine/EngineLog.h"

#include <cstdio>

namespace platform {

void ConsoleLogSink::Write(const LogEntry& entry) {
    std::string line;
    line.reserve(entry.text.size() + 16);
    line.append("[").append(ToString(entry.type)).append("] ").append(entry.text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void CapturingLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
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

EngineLogger& EngineLogger::Default() {
    static EngineLogger logger;
    return logger;
}

bool EngineLogger::LogEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void EngineLogger::SetLogEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void EngineLogger::Log(LogType type, std::string_view text, const SceneObject* context) {
    std::shared_ptr<ILogSink> sink;
    {
        std::lock_guard lock(mutex_);
        if (!enabled_) return;
        sink = sink_;
    }
    if (sink) sink->Write({type, std::string(text), context});
}

std::shared_ptr<ILogSink> EngineLogger::SetSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(mutex_);
    std::swap(sink_, sink);
    return sink;
}

std::shared_ptr<ILogSink> EngineLogger::Sink() const {
    std::lock_guard lock(mutex_);
    return sink_;
}

ScopedLogCapture::ScopedLogCapture()
    : capture_(std::make_shared<CapturingLogSink>()),
      previous_(EngineLogger::Default().SetSink(capture_)),
      previousEnabled_(EngineLogger::Default().LogEnabled()) {
    EngineLogger::Default().SetLogEnabled(true);
}

ScopedLogCapture::~ScopedLogCapture() {
    EngineLogger::Default().SetSink(previous_);
    EngineLogger::Default().SetLogEnabled(previousEnabled_);
}

}  // namespace platform
