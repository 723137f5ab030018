#include "tests/hub/analytics/StatisticsBackend.h"

#include "hub/core/HubSettings.h"
#include "hub/server/QuorvaneStatisticsHttpServerProvider.h"
#include "platform/engine/Application.h"
#include "platform/net/HttpClient.h"
#include "tests/support/LocalHttpServer.h"

namespace analyticstest {

StatisticsBackend::StatisticsBackend() {
    platform::Application::SetPersistentDataPath(data_.Path());
    hub::DevBackendOptions options;
    options.contentFolder = content_.Path();
    options.statisticsToken = Token;
    backend_ = std::make_unique<hub::DevBackend>(std::move(options));
    backend_->Start(0);
    hub::HubSettings settings;
    settings.SetStatisticsToken(Token);
    settings.SetStatisticsHost(backend_->Address());
    hub::HubSettings::SetCurrent(settings);
}

StatisticsBackend::~StatisticsBackend() {
    backend_->Stop();
    hub::HubSettings::ResetCurrent();
    platform::Application::SetPersistentDataPath({});
}

std::string StatisticsBackend::BatchUrl() const { return backend_->Address() + "/api/v1/collectbatch"; }

std::shared_ptr<hub::IServerProvider> StatisticsBackend::Client(double timeoutSeconds) const {
    return std::make_shared<hub::QuorvaneStatisticsHttpServerProvider>(
        BatchUrl(), std::make_shared<const platform::HttpClient>(timeoutSeconds));
}

std::vector<std::vector<std::string>> StatisticsBackend::ReceivedIds() const {
    std::vector<std::vector<std::string>> batches;
    for (const auto& batch : backend_->Statistics().Batches()) {
        auto& ids = batches.emplace_back();
        for (const auto& record : batch) ids.push_back(record.value("event_id", ""));
    }
    return batches;
}

std::set<std::string> StatisticsBackend::ReceivedIdSet() const {
    std::set<std::string> ids;
    for (const auto& batch : ReceivedIds()) ids.insert(batch.begin(), batch.end());
    return ids;
}

bool StatisticsBackend::RunUntil(const std::function<bool()>& done) {
    return testsupport::RunFramesUntil(frames_, done);
}

hub::QuorvaneLogData StatisticsBackend::Record(const std::string& eventId) {
    hub::QuorvaneLogData record;
    record.showTime = 1767000000;
    record.eventId = eventId;
    record.eventType = "start_session";
    record.quorvanePlatform = hub::QuorvanePlatformType::Android;
    record.app = "com.brindlecove.hub";
    record.platform = "LinuxPlayer";
    record.deviceId = "device-1";
    record.bundle = "com.brindlecove.hub";
    record.sessionId = "session-1";
    record.adType = "undefined";
    record.hubVersion = "1.0.0";
    record.gameVersion = "1.0.0";
    return record;
}

std::vector<std::string> StatisticsBackend::IdsOf(const std::vector<hub::QuorvaneLogData>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record.eventId);
    return ids;
}

}  // namespace analyticstest
