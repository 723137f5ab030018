#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/accounts/IAuthDirector.h"
#include "hub/analytics/EventCore.h"
#include "hub/analytics/EventNamingBinder.h"
#include "hub/analytics/EventsCatcher.h"
#include "hub/analytics/QuorvaneLogData.h"
#include "hub/core/AdInfo.h"
#include "hub/core/AdPlace.h"
#include "hub/core/AdType.h"
#include "hub/core/ISessionDirector.h"
#include "hub/core/ITimerFactory.h"
#include "hub/core/ShowBundleStatistics.h"
#include "platform/core/IDisposable.h"

namespace hub {

// The hub's own statistics: turns reports into records and hands them to the
// batching sender, which keeps them in "CoreEvents" until the statistics server
// (the hub setting StatisticsHost) has them. Frame-rate samples gather in one
// open record and impressions in a count table; both become records just before
// each batch, on the sender's timer thread. One lock guards the pending list and
// its file, the count table, the open record and the samples.
class QuorvaneAnalyticsProvider final : public platform::IDisposable {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr QuorvanePlatformType Platform = QuorvanePlatformType::Android;
    static constexpr std::string_view BatchPath = "/api/v1/collectbatch";
    static constexpr std::int32_t IntervalSeconds = 20;

    // Starts batching at once. `clock` gives the UTC time of the records.
    QuorvaneAnalyticsProvider(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IAuthDirector> authDirector,
                              std::shared_ptr<ISessionDirector> sessionDirector,
                              Clock clock = &std::chrono::system_clock::now);
    ~QuorvaneAnalyticsProvider() override;
    QuorvaneAnalyticsProvider(const QuorvaneAnalyticsProvider&) = delete;
    QuorvaneAnalyticsProvider& operator=(const QuorvaneAnalyticsProvider&) = delete;

    void LogOpenGame(const std::string& gameName);
    void LogAD(AdType adType, AdPlace adPlace, const AdInfo& adInfo, const std::string& gameBundle,
               const std::string& version);
    // `jsonFPSAnalyticsData` exactly as the game sent it.
    void LogFPS(const std::string& jsonFPSAnalyticsData, const std::string& gameBundle, const std::string& version);
    void LogMenuShowBundle(const std::string& bundle);
    // LogMenuShowBundle unless the bundle was counted since the last batch; true when counted.
    bool LogMenuShowBundleOnce(const std::string& bundle);
    // The live table itself, emptied at every batch.
    std::shared_ptr<ShowBundleStatistics> GetShowBundleStatistics() const { return _showBundle; }
    void LogPlaytimeReport(const std::string& gameBundle, const std::string& version);
    void LogStartSession();

    // No batch and no batch hook after this; later records wait in the file for the next run.
    void Dispose() override;

    // Millionths of the ad's revenue, to the nearest one (saturated to 32 bits).
    static std::int32_t ConvertRevenueToServerLogData(const AdInfo& adInfo);

    // What waits for the server.
    std::vector<QuorvaneLogData> Pending() const { return _analyticsEvents->Pending(); }

private:
    QuorvaneLogData NewRecord(EventType type, const std::string& bundle, const std::string& gameVersion) const;
    void TrackEvent(QuorvaneLogData record);
    void RefreshUser();

    void PrepareEventDataToSend();
    void FinalizeActiveFpsEvents();
    void FinalizeActiveMenuShowBundleEvents();

    std::shared_ptr<std::recursive_mutex> _lock;
    std::shared_ptr<IAuthDirector> _authDirector;
    std::shared_ptr<ISessionDirector> _sessionDirector;
    std::unique_ptr<EventCore<QuorvaneLogData>> _analyticsEvents;
    std::unique_ptr<EventsCatcher<std::string>> _fpsCatcher;
    EventNamingBinder _eventNaming;
    std::shared_ptr<ShowBundleStatistics> _showBundle;
    std::string deviceId;
    std::string identifier;
    Clock _clock;
    // Absent until the first playtime report.
    std::optional<std::chrono::system_clock::time_point> _playTimeLastEventSnapshotTime;
    std::optional<QuorvaneLogData> _fpsEvent;
    // The current user's id, kept for records made on the timer thread.
    std::optional<std::string> _userId;
    platform::Subscription _authSubscription = 0;
    platform::Subscription _hookSubscription = 0;
    bool _disposed = false;
};

}  // namespace hub
