#include "platform/engine/Application.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace platform {

namespace {

struct State {
    std::string identifier{Application::DefaultIdentifier};
    std::string version{Application::DefaultVersion};
    std::filesystem::path persistentDataPath;
    bool batchMode = false;
    int targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool focused = true;
    std::filesystem::path streamingAssetsPath;
    std::optional<platform::SystemLanguage> systemLanguage;
    bool quitRequested = false;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

State& Current() {
    static State state;
    return state;
}

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The user's data directory as the desktop conventions define it; a relative
// XDG_DATA_HOME is invalid there and ignored.
std::filesystem::path UserDataFolder() {
    if (const auto xdg = EnvPath("XDG_DATA_HOME"); xdg.is_absolute()) return xdg;
    if (const auto home = EnvPath("HOME"); !home.empty()) return home / ".local" / "share";
    return std::filesystem::temp_directory_path();
}

// The locale whose messages the user reads, by the POSIX precedence.
std::string_view MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    return {};
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return exe.parent_path();
}

}  // namespace

std::string Application::Identifier() {
    std::lock_guard lock(Mutex());
    return Current().identifier;
}

void Application::SetIdentifier(std::string identifier) {
    std::lock_guard lock(Mutex());
    Current().identifier = std::move(identifier);
}

std::string Application::Version() {
    std::lock_guard lock(Mutex());
    return Current().version;
}

void Application::SetVersion(std::string version) {
    std::lock_guard lock(Mutex());
    Current().version = std::move(version);
}

std::filesystem::path Application::PersistentDataPath() {
    std::filesystem::path path;
    {
        std::lock_guard lock(Mutex());
        const auto& state = Current();
        path = state.persistentDataPath.empty() ? UserDataFolder() / state.identifier
                                                : state.persistentDataPath;
    }
    // A folder that cannot be made shows up as the error of the first file
    // written into it, where the caller can report it.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    std::lock_guard lock(Mutex());
    Current().persistentDataPath = std::move(path);
}

bool Application::IsBatchMode() {
    std::lock_guard lock(Mutex());
    return Current().batchMode;
}

void Application::SetBatchMode(bool batchMode) {
    std::lock_guard lock(Mutex());
    Current().batchMode = batchMode;
}

int Application::TargetFrameRate() {
    std::lock_guard lock(Mutex());
    return Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int frameRate) {
    std::lock_guard lock(Mutex());
    Current().targetFrameRate = frameRate;
}

NetworkReachability Application::InternetReachability() {
    std::lock_guard lock(Mutex());
    return Current().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    std::lock_guard lock(Mutex());
    Current().reachability = reachability;
}

std::filesystem::path Application::StreamingAssetsPath() {
    {
        std::lock_guard lock(Mutex());
        if (!Current().streamingAssetsPath.empty()) return Current().streamingAssetsPath;
    }
    if (auto fromEnv = EnvPath("HUB_STREAMING_ASSETS"); !fromEnv.empty()) return fromEnv;
    return ExecutableFolder() / "assets" / "streaming";
}

void Application::SetStreamingAssetsPath(std::filesystem::path path) {
    std::lock_guard lock(Mutex());
    Current().streamingAssetsPath = std::move(path);
}

platform::SystemLanguage Application::SystemLanguage() {
    {
        std::lock_guard lock(Mutex());
        if (Current().systemLanguage) return *Current().systemLanguage;
    }
    return SystemLanguageOfLocale(MessagesLocale());
}

void Application::SetSystemLanguage(platform::SystemLanguage language) {
    std::lock_guard lock(Mutex());
    Current().systemLanguage = language;
}

bool Application::IsFocused() {
    std::lock_guard lock(Mutex());
    return Current().focused;
}

void Application::SetFocused(bool focused) {
    {
        std::lock_guard lock(Mutex());
        if (Current().focused == focused) return;
        Current().focused = focused;
    }
    FocusChanged().Raise(focused);
}

Event<bool>& Application::FocusChanged() {
    static Event<bool> focusChanged;
    return focusChanged;
}

void Application::Quit() {
    std::lock_guard lock(Mutex());
    Current().quitRequested = true;
}

bool Application::IsQuitRequested() {
    std::lock_guard lock(Mutex());
    return Current().quitRequested;
}

Event<>& Application::LowMemory() {
    static Event<> lowMemory;
    return lowMemory;
}

void Application::Reset() {
    std::lock_guard lock(Mutex());
    Current() = State{};
}

}  // namespace platform
