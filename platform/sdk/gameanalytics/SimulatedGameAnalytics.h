#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/gameanalytics/IGameAnalytics.h"

namespace platform {

// One event handed to the simulated library, as recorded.
struct GameAnalyticsEvent {
    std::string kind;  // "design" or "ad"
    std::string eventId;
    std::optional<float> value;
    std::uint8_t adAction = 0;
    std::uint8_t adType = 0;
    std::string adSdkName;
    std::string adPlacement;
    std::int64_t duration = 0;
    GameAnalyticsFields customFields;
};

// A deterministic GameAnalytics library. Start-up and the arrival of the remote
// values each answer after a set number of frames, or never; the values come from
// a table, a JSON file or an HTTP address (a JSON object whose members are the keys;
// a text member is the value itself, any other member its JSON text). Every call is
// recorded by name. Main thread only.
class SimulatedGameAnalytics final : public IGameAnalytics {
public:
    // How the library answers: after `frames` frames, or never when absent.
    struct Answer {
        std::optional<int> frames = 0;
        static Answer Never() { return {std::nullopt}; }
        static Answer AfterFrames(int frames) { return {frames}; }
    };

    SimulatedGameAnalytics();
    ~SimulatedGameAnalytics() override;
    SimulatedGameAnalytics(const SimulatedGameAnalytics&) = delete;
    SimulatedGameAnalytics& operator=(const SimulatedGameAnalytics&) = delete;

    // Start-up answers with OnInitialized(`flag`) as `answer` says; default: at once, true.
    void SetInitializeAnswer(Answer answer, bool flag = true);
    // The values from the table become ready as `answer` says, counted from Initialize;
    // default: at once. Ignored while an address is the source.
    void SetRemoteAnswer(Answer answer);
    void SetRemoteValues(std::map<std::string, std::string> values);
    // FormatException when the file is no JSON object; FileNotFoundException when missing.
    void LoadRemoteValuesFile(const std::filesystem::path& file);
    // The values are fetched from `url` at Initialize and become ready when they
    // arrive; a failed fetch leaves them not ready, with a warning.
    void FetchRemoteValuesFrom(std::string url);
    // FormatException for a text that is no JSON object.
    static std::map<std::string, std::string> ParseRemoteValues(std::string_view json);

    std::vector<std::string> Calls() const;
    std::vector<GameAnalyticsEvent> Events() const;

    bool IsInitializeRequested() const override;
    Event<bool>& OnInitialized() override;
    Event<>& OnRemoteConfigsUpdated() override;
    void SetEnabledInfoLog(bool enabled) override;
    void SubscribeMaxImpressions() override;
    void Initialize() override;
    bool IsRemoteConfigsReady() const override;
    std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key) const override;
    void NewDesignEvent(const std::string& eventId, std::optional<float> value,
                        const GameAnalyticsFields& customFields) override;
    void NewAdEvent(std::uint8_t adAction, std::uint8_t adType, const std::string& adSdkName,
                    const std::string& adPlacement, std::int64_t duration,
                    const GameAnalyticsFields& customFields) override;
    void StartTimer(const std::string& key) override;
    std::int64_t StopTimer(const std::string& key) override;

    // Shared with the frame waits and fetches still running, which may outlive the library.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
