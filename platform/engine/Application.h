#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/engine/SystemLanguage.h"

namespace platform {

enum class NetworkReachability : std::uint8_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

template <>
struct EnumNames<NetworkReachability> {
    static constexpr std::array<std::pair<NetworkReachability, std::string_view>, 3> entries{{
        {NetworkReachability::NotReachable, "NotReachable"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
    }};
};

// What the engine reports about the running app and its device. Every value is
// settable (device state for tests and simulations); reads are safe from any thread.
class Application {
public:
    static constexpr std::string_view DefaultIdentifier = "com.brindlecove.hub";
    static constexpr std::string_view DefaultVersion = "1.0.0";
    // The engine's name of the platform this build runs on.
    static constexpr std::string_view PlatformName = "LinuxPlayer";

    static std::string Identifier();
    static void SetIdentifier(std::string identifier);

    static std::string Version();
    static void SetVersion(std::string version);

    // Files that survive restarts. Default: $XDG_DATA_HOME/<identifier>, else
    // ~/.local/share/<identifier>. The folder is created when asked for.
    static std::filesystem::path PersistentDataPath();
    // An empty path returns to the default.
    static void SetPersistentDataPath(std::filesystem::path path);

    // This build never runs inside the engine's editor.
    static bool IsEditor() { return false; }

    static bool IsBatchMode();
    static void SetBatchMode(bool batchMode);

    // -1: the platform's default rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Whether the app has the input focus (true at start). A change raises
    // FocusChanged with the new value on the calling thread.
    static bool IsFocused();
    static void SetFocused(bool focused);
    static Event<bool>& FocusChanged();

    // Asks the program to end after the current frame; the program's main loop reads it.
    static void Quit();
    static bool IsQuitRequested();

    // Raised on the main thread when the system warns that memory runs low;
    // here a simulation raises it (Raise from the main thread).
    static Event<>& LowMemory();

    // The device's language. Default: that of the locale the environment names
    // (LC_ALL, else LC_MESSAGES, else LANG); a language set here wins.
    static platform::SystemLanguage SystemLanguage();
    static void SetSystemLanguage(platform::SystemLanguage language);

    // Files shipped with the app. Default: "assets/streaming" beside the
    // executable, unless the environment variable HUB_STREAMING_ASSETS names
    // another folder; a path set here wins over both.
    static std::filesystem::path StreamingAssetsPath();
    // An empty path returns to the default.
    static void SetStreamingAssetsPath(std::filesystem::path path);

    // Every value back to its default; FocusChanged keeps its handlers.
    static void Reset();
};

}  // namespace platform
