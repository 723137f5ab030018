#pragma once

#include <chrono>
#include <optional>

namespace hub {

// The app's install times from the Android package manager, asked again at every call.
// A time that cannot be had is absent (with a warning).
struct AndroidInstallInfo {
    using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static std::optional<UtcTime> GetFirstInstallUtc();
    static std::optional<UtcTime> GetLastUpdateUtc();
    // From the first install to `now`.
    static std::optional<std::chrono::milliseconds> GetTimeSinceInstall(UtcTime now = Now());
    // More than one hour since the first install (exactly one hour is not more); true,
    // with a warning, when the install time is unknown.
    static bool IsInstalledMoreThanOneHour(UtcTime now = Now());

    static UtcTime Now();
};

}  // namespace hub
