#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform {

enum class LogType : std::uint8_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

template <>
struct EnumNames<LogType> {
    static constexpr std::array<std::pair<LogType, std::string_view>, 5> entries{{
        {LogType::Error, "Error"},
        {LogType::Assert, "Assert"},
        {LogType::Warning, "Warning"},
        {LogType::Log, "Log"},
        {LogType::Exception, "Exception"},
    }};
};

// The object a line is linked to, if any; the engine console only names it.
class SceneObject;

struct LogEntry {
    LogType type;
    std::string text;
    const SceneObject* context;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes each line to standard error, prefixed with its level.
class ConsoleLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

// The engine's default logger: an enabled flag and one sink. Thread-safe.
class EngineLogger {
public:
    static EngineLogger& Default();

    bool LogEnabled() const;
    void SetLogEnabled(bool enabled);

    void Log(LogType type, std::string_view text, const SceneObject* context = nullptr);

    // Installs a sink and returns the previous one.
    std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
    std::shared_ptr<ILogSink> Sink() const;

private:
    mutable std::mutex mutex_;
    bool enabled_ = true;
    std::shared_ptr<ILogSink> sink_ = std::make_shared<ConsoleLogSink>();
};

}  // namespace platform
