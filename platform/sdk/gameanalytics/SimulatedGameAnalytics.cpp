#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpExceptions.h"
#include "platform/tasks/FrameAwaiters.h"

namespace platform {

struct SimulatedGameAnalytics::State {
    bool alive = true;
    bool initializeRequested = false;
    Answer initializeAnswer;
    bool initializeFlag = true;
    Answer remoteAnswer;
    std::optional<std::string> remoteUrl;
    std::map<std::string, std::string> values;
    bool remoteReady = false;
    Event<bool> onInitialized;
    Event<> onRemoteConfigsUpdated;
    std::vector<std::string> calls;
    std::vector<GameAnalyticsEvent> events;
    std::map<std::string, double> timers;
};

namespace {

using StatePtr = std::shared_ptr<SimulatedGameAnalytics::State>;

Task<> RaiseInitialized(StatePtr state, int frames) {
    co_await DelayFrame(frames);
    if (state->alive) state->onInitialized.Raise(state->initializeFlag);
}

Task<> BecomeReady(StatePtr state, int frames) {
    co_await DelayFrame(frames);
    if (!state->alive) co_return;
    state->remoteReady = true;
    state->onRemoteConfigsUpdated.Raise();
}

Task<> Fetch(StatePtr state, std::string url) {
    try {
        const HttpClient client;
        const HttpResponseMessage response = co_await client.GetAsync(url);
        if (!response.IsSuccessStatusCode())
            throw HttpRequestException("Response status code does not indicate success: " + std::to_string(response.statusCode) + ".");
        auto values = SimulatedGameAnalytics::ParseRemoteValues(response.content);
        if (!state->alive) co_return;
        state->values = std::move(values);
        state->remoteReady = true;
        state->onRemoteConfigsUpdated.Raise();
    } catch (const std::exception& error) {
        EngineLogger::Default().Log(LogType::Warning, "[GameAnalytics] Remote configuration from " + url +
                                                          " not available: " + error.what());
    }
}

}  // namespace

SimulatedGameAnalytics::SimulatedGameAnalytics() : state_(std::make_shared<State>()) {}

SimulatedGameAnalytics::~SimulatedGameAnalytics() { state_->alive = false; }

void SimulatedGameAnalytics::SetInitializeAnswer(Answer answer, bool flag) {
    state_->initializeAnswer = answer;
    state_->initializeFlag = flag;
}

void SimulatedGameAnalytics::SetRemoteAnswer(Answer answer) { state_->remoteAnswer = answer; }

void SimulatedGameAnalytics::SetRemoteValues(std::map<std::string, std::string> values) {
    state_->values = std::move(values);
}

void SimulatedGameAnalytics::LoadRemoteValuesFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileNotFoundException("Could not find file '" + file.string() + "'.");
    SetRemoteValues(ParseRemoteValues(std::string(std::istreambuf_iterator<char>(in), {})));
}

void SimulatedGameAnalytics::FetchRemoteValuesFrom(std::string url) { state_->remoteUrl = std::move(url); }

std::map<std::string, std::string> SimulatedGameAnalytics::ParseRemoteValues(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) throw FormatException("The remote configuration values are not a JSON object.");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

std::vector<std::string> SimulatedGameAnalytics::Calls() const { return state_->calls; }

std::vector<GameAnalyticsEvent> SimulatedGameAnalytics::Events() const { return state_->events; }

bool SimulatedGameAnalytics::IsInitializeRequested() const { return state_->initializeRequested; }

Event<bool>& SimulatedGameAnalytics::OnInitialized() { return state_->onInitialized; }

Event<>& SimulatedGameAnalytics::OnRemoteConfigsUpdated() { return state_->onRemoteConfigsUpdated; }

void SimulatedGameAnalytics::SetEnabledInfoLog(bool enabled) {
    state_->calls.push_back(std::string("SetEnabledInfoLog:") + (enabled ? "True" : "False"));
}

void SimulatedGameAnalytics::SubscribeMaxImpressions() { state_->calls.push_back("SubscribeMaxImpressions"); }

void SimulatedGameAnalytics::Initialize() {
    state_->calls.push_back("Initialize");
    if (state_->initializeRequested) return;
    state_->initializeRequested = true;
    if (state_->initializeAnswer.frames) RaiseInitialized(state_, *state_->initializeAnswer.frames).Forget();
    if (state_->remoteUrl)
        Fetch(state_, *state_->remoteUrl).Forget();
    else if (state_->remoteAnswer.frames)
        BecomeReady(state_, *state_->remoteAnswer.frames).Forget();
}

bool SimulatedGameAnalytics::IsRemoteConfigsReady() const { return state_->remoteReady; }

std::optional<std::string> SimulatedGameAnalytics::GetRemoteConfigsValueAsString(const std::string& key) const {
    if (!state_->remoteReady) return std::nullopt;
    const auto found = state_->values.find(key);
    if (found == state_->values.end()) return std::nullopt;
    return found->second;
}

void SimulatedGameAnalytics::NewDesignEvent(const std::string& eventId, std::optional<float> value,
                                            const GameAnalyticsFields& customFields) {
    state_->calls.push_back("NewDesignEvent:" + eventId);
    GameAnalyticsEvent event;
    event.kind = "design";
    event.eventId = eventId;
    event.value = value;
    event.customFields = customFields;
    state_->events.push_back(std::move(event));
}

void SimulatedGameAnalytics::NewAdEvent(std::uint8_t adAction, std::uint8_t adType, const std::string& adSdkName,
                                        const std::string& adPlacement, std::int64_t duration,
                                        const GameAnalyticsFields& customFields) {
    state_->calls.push_back("NewAdEvent:" + adPlacement);
    GameAnalyticsEvent event;
    event.kind = "ad";
    event.adAction = adAction;
    event.adType = adType;
    event.adSdkName = adSdkName;
    event.adPlacement = adPlacement;
    event.duration = duration;
    event.customFields = customFields;
    state_->events.push_back(std::move(event));
}

void SimulatedGameAnalytics::StartTimer(const std::string& key) {
    state_->calls.push_back("StartTimer:" + key);
    state_->timers[key] = Time::RealtimeSinceStartup();
}

std::int64_t SimulatedGameAnalytics::StopTimer(const std::string& key) {
    state_->calls.push_back("StopTimer:" + key);
    const auto found = state_->timers.find(key);
    if (found == state_->timers.end()) return 0;
    const double elapsed = Time::RealtimeSinceStartup() - found->second;
    state_->timers.erase(found);
    return static_cast<std::int64_t>(std::llround(elapsed * 1000.0));
}

}  // namespace platform
