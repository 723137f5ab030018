#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/EngineLog.h"
#include "platform/tasks/Task.h"

namespace framework {

// A development aid: sends log lines as plain-text HTTP POSTs to port 8009 of a
// machine on the local network whose IP address a tester types into an input
// overlay. Switched off (Disable) at every start of the app; while off, every
// operation returns at once without effect. Only an IPv4 or IPv6 address literal
// is accepted from the tester, so typed text can choose the machine but never
// the port or the path. The receiver speaks plain HTTP and must answer each POST
// with a 2xx status and a non-empty body, or the sink drops it. The static state
// is shared by every thread that logs (the statistics timer thread among them);
// prompting always happens on the main thread.
//
// Instances forward the calls of a logger to Info; each ignores the log type,
// tag and context, and only stores the handler, enabled flag and filter.
class LogRemote {
public:
    static constexpr std::int32_t InputIPAttempt = 2;
    static constexpr int DefaultPort = 8009;

    static bool Disable();
    static void SetDisable(bool disable);

    // Prompts for the address, checks that it answers a ping and makes it the
    // endpoint; `helloMessage`, unless empty, is posted first as it is. False at
    // once while switched off or while an endpoint exists. A failure of the
    // overlay fails the task.
    static platform::Task<bool> SetupEndPoint(std::string helloMessage = {});
    // Fire-and-forget: posts "[HH:mm:ss.fff] message" (local time), setting up an
    // endpoint first when none exists and prompts are left (InputIPAttempt per
    // run, counting SetupEndPoint's).
    static void Info(std::string_view message);
    static void ResetAttemptCount();
    // Switched off, no endpoint, no attempt made, the default port. Runs at the
    // first load stage of every start.
    static void ResetStatic();

    // For tests only: the port of the receiver (DefaultPort until changed).
    static int EndpointPort();
    static void SetEndpointPort(int port);

    // "http://<address>:<port>/" (IPv6 in brackets) for an IPv4 or IPv6 address
    // literal exactly as typed; none for any other text.
    static std::optional<std::string> EndpointUrl(std::string_view typedText);
    // "[HH:mm:ss.fff] message" with `time` in local time, hours 00-23.
    static std::string FormatLine(std::chrono::system_clock::time_point time, std::string_view message);

    LogRemote() = default;

    const std::shared_ptr<platform::ILogSink>& LogHandler() const { return logHandler; }
    void SetLogHandler(std::shared_ptr<platform::ILogSink> handler) { logHandler = std::move(handler); }
    bool LogEnabled() const { return logEnabled; }
    void SetLogEnabled(bool enabled) { logEnabled = enabled; }
    platform::LogType FilterLogType() const { return filterLogType; }
    void SetFilterLogType(platform::LogType logType) { filterLogType = logType; }
    bool IsLogTypeAllowed(platform::LogType) const { return true; }

    using Context = const platform::SceneObject*;

    void Log(platform::LogType logType, std::string_view message, Context context = nullptr);
    void Log(platform::LogType logType, std::string_view tag, std::string_view message, Context context = nullptr);
    void Log(std::string_view message);
    void Log(std::string_view tag, std::string_view message, Context context = nullptr);
    void LogWarning(std::string_view tag, std::string_view message, Context context = nullptr);
    void LogError(std::string_view tag, std::string_view message, Context context = nullptr);
    // The format text goes as it is; the arguments are not applied.
    template <typename... Args>
    void LogFormat(platform::LogType, std::string_view format, const Args&...) {
        Info(format);
    }
    template <typename... Args>
    void LogFormat(platform::LogType, Context, std::string_view format, const Args&...) {
        Info(format);
    }
    void LogException(const std::exception& exception, Context context = nullptr);

private:
    std::shared_ptr<platform::ILogSink> logHandler;
    bool logEnabled = true;
    platform::LogType filterLogType = platform::LogType::Error;
};

}  // namespace framework
