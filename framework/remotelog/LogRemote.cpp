#include "framework/remotelog/LogRemote.h"

#include <arpa/inet.h>

#include <atomic>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

#include "framework/remotelog/HttpSender.h"
#include "framework/remotelog/OverlayIpConformer.h"
#include "platform/tasks/MainThreadSwitch.h"

namespace framework {

namespace {

// Shared by every thread that logs; the endpoint is swapped under the lock.
struct SharedState {
    std::atomic<bool> disable{true};
    std::atomic<std::int32_t> _attemptConnect{0};
    std::atomic<int> port{LogRemote::DefaultPort};
    std::mutex mutex;
    std::shared_ptr<HttpSender> _server;
};

SharedState& State() {
    static SharedState state;
    return state;
}

std::shared_ptr<HttpSender> CurrentServer() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state._server;
}

void SetServer(std::shared_ptr<HttpSender> server) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state._server = std::move(server);
}

// Only the endpoint that failed goes: another set-up may have replaced it meanwhile.
void DropServer(const std::shared_ptr<HttpSender>& server) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state._server == server) state._server.reset();
}

void Warn(std::string_view text) { platform::EngineLogger::Default().Log(platform::LogType::Warning, text); }

platform::Task<bool> AutomaticSetup() {
    if (CurrentServer()) co_return true;
    if (State()._attemptConnect.load() >= LogRemote::InputIPAttempt) co_return false;
    co_return co_await LogRemote::SetupEndPoint();
}

platform::Task<> Send(std::string message) {
    if (!co_await AutomaticSetup()) co_return;
    const auto server = CurrentServer();
    if (!server) co_return;
    const auto line = LogRemote::FormatLine(std::chrono::system_clock::now(), message);
    const auto reply = co_await server->SendAsync(line);
    if (reply.empty()) DropServer(server);
}

}  // namespace

bool LogRemote::Disable() { return State().disable.load(); }

void LogRemote::SetDisable(bool disable) { State().disable.store(disable); }

platform::Task<bool> LogRemote::SetupEndPoint(std::string helloMessage) {
    if (Disable() || CurrentServer()) co_return false;
    State()._attemptConnect.fetch_add(1);
    // The overlay and its receiver object belong to the main thread.
    co_await platform::SwitchToMainThread();

    OverlayIpConformer conformer;
    const auto text = co_await conformer.GetInputText();
    if (text.empty()) {
        Warn("[RemoteDebug] Null input ip not allowed!");
        co_return false;
    }
    const auto url = EndpointUrl(text);
    if (!url) {
        Warn("[RemoteDebug] Not an IP address: " + text);
        co_return false;
    }
    const auto server = std::make_shared<HttpSender>(*url, "POST");
    SetServer(server);
    if (!co_await server->Ping(HttpSender::DefaultPingTimeoutMilliseconds)) {
        Warn("[RemoteDebug] Server not response! " + *url);
        DropServer(server);
        co_return false;
    }
    if (!helloMessage.empty()) co_await server->SendAsync(helloMessage);
    co_return true;
}

void LogRemote::Info(std::string_view message) {
    if (Disable()) return;
    Send(std::string(message)).Forget();
}

void LogRemote::ResetAttemptCount() { State()._attemptConnect.store(0); }

void LogRemote::ResetStatic() {
    SetServer(nullptr);
    State()._attemptConnect.store(0);
    State().port.store(DefaultPort);
    SetDisable(true);
}

int LogRemote::EndpointPort() { return State().port.load(); }

void LogRemote::SetEndpointPort(int port) { State().port.store(port); }

std::optional<std::string> LogRemote::EndpointUrl(std::string_view typedText) {
    const std::string text(typedText);
    unsigned char address[sizeof(in6_addr)];
    if (inet_pton(AF_INET, text.c_str(), address) == 1) return fmt::format("http://{}:{}/", text, EndpointPort());
    if (inet_pton(AF_INET6, text.c_str(), address) == 1) return fmt::format("http://[{}]:{}/", text, EndpointPort());
    return std::nullopt;
}

std::string LogRemote::FormatLine(std::chrono::system_clock::time_point time, std::string_view message) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const std::time_t stamp = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&stamp, &local);
    return fmt::format("[{:02}:{:02}:{:02}.{:03}] {}", local.tm_hour, local.tm_min, local.tm_sec, milliseconds,
                       message);
}

void LogRemote::Log(platform::LogType, std::string_view message, Context) { Info(message); }

void LogRemote::Log(platform::LogType, std::string_view, std::string_view message, Context) { Info(message); }

void LogRemote::Log(std::string_view message) { Info(message); }

void LogRemote::Log(std::string_view, std::string_view message, Context) { Info(message); }

void LogRemote::LogWarning(std::string_view, std::string_view message, Context) { Info(message); }

void LogRemote::LogError(std::string_view, std::string_view message, Context) { Info(message); }

void LogRemote::LogException(const std::exception& exception, Context) { Info(exception.what()); }

}  // namespace framework
