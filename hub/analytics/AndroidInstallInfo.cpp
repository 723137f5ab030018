/*
 * Reads the install and update times of the running app through the Java bridge. Both getters go
 * through PackageTime, which turns failures into an absent value, and the elapsed time and the
 * one-hour test build on the first install time.
 */
#include "hub/analytics/AndroidInstallInfo.h"

#include <cstdint>
#include <exception>
#include <string>

#include "framework/log/Log.h"
#include "platform/sdk/android/AndroidJavaClass.h"
#include "platform/sdk/android/JavaObjectRef.h"

namespace hub {

namespace {

// The field is the Java name of a long in PackageInfo; the warning is a prefix to which the error
// text is added.
std::optional<AndroidInstallInfo::UtcTime> PackageTime(const std::string& field, const std::string& warning) {
    try {
        const platform::AndroidJavaClass player{std::string(platform::EnginePlayerClassName)};
        const platform::JavaObjectRef activity(
            player.GetStatic<platform::AndroidJavaObject>(std::string(platform::CurrentActivityField)));
        const auto packageManager = activity.CallObject("getPackageManager");
        const auto packageName = activity.Call<std::string>("getPackageName");
        // A null from Java is thrown as an exception so that it ends in the same catch as a failed
        // call.
        if (!packageManager) throw platform::NullReferenceException();
        // Flags of 0 ask for the basic package data, which already includes both times.
        const auto packageInfo = packageManager->CallObject("getPackageInfo", packageName, std::int32_t{0});
        if (!packageInfo) throw platform::NullReferenceException();
        // Java gives milliseconds since the Unix epoch, so 86400000 becomes exactly one day after
        // it.
        const auto milliseconds = packageInfo->Get<std::int64_t>(field);
        return AndroidInstallInfo::UtcTime(std::chrono::milliseconds(milliseconds));
    } catch (const std::exception& error) {
        framework::Log::Warning(warning + error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<AndroidInstallInfo::UtcTime> AndroidInstallInfo::GetFirstInstallUtc() {
    return PackageTime("firstInstallTime", "[AndroidInstallInfo] Failed to get first install time: ");
}

std::optional<AndroidInstallInfo::UtcTime> AndroidInstallInfo::GetLastUpdateUtc() {
    return PackageTime("lastUpdateTime", "[AndroidInstallInfo] Failed to get last update time: ");
}

std::optional<std::chrono::milliseconds> AndroidInstallInfo::GetTimeSinceInstall(UtcTime now) {
    const auto installed = GetFirstInstallUtc();
    if (!installed) return std::nullopt;
    // Negative when the device clock now stands before the install time.
    return now - *installed;
}

bool AndroidInstallInfo::IsInstalledMoreThanOneHour(UtcTime now) {
    const auto span = GetTimeSinceInstall(now);
    if (!span) {
        // This follows the warning PackageTime has already logged, so an unknown time leaves two
        // lines.
        framework::Log::Warning("[AndroidInstallInfo] Cannot determine install time, assuming > 1 hour");
        return true;
    }
    // Compared in milliseconds: 3600000 gives false, 3600001 true, and a negative span false.
    return *span > std::chrono::hours(1);
}

AndroidInstallInfo::UtcTime AndroidInstallInfo::Now() {
    // The system clock may tick finer than UtcTime, and such a value does not convert without the
    // cast.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace hub
