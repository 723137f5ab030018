#include "platform/engine/EngineLog.h"

#include <cstdio>

namespace platform {

void ConsoleLogSink::Write(const LogEntry& entry) {
    std::string line;
    line.reserve(entry.text.size() + 16);
    line.append("[").append(ToString(entry.type)).append("] ").append(entry.text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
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

}  // namespace platform
