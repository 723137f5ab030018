#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/devbackend/DevBackend.h"
#include "hub/analytics/QuorvaneLogData.h"
#include "hub/server/IServerProvider.h"
#include "platform/engine/FrameDriver.h"
#include "tests/support/TempDir.h"

namespace analyticstest {

// The development backend's statistics server on 127.0.0.1, the hub's settings
// pointing at it, and the persistent folder in a temporary folder.
class StatisticsBackend {
public:
    static constexpr const char* Token = "teststatstoken01";

    StatisticsBackend();
    ~StatisticsBackend();

    hub::DevBackend& Backend() { return *backend_; }
    platform::FrameDriver& Frames() { return frames_; }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }
    std::filesystem::path CoreEventsFile() const { return DataFolder() / "CoreEvents.txt"; }
    // The batch endpoint's full address.
    std::string BatchUrl() const;
    // A statistics client of the batch endpoint with its own time-out.
    std::shared_ptr<hub::IServerProvider> Client(double timeoutSeconds = 10.0) const;

    // The event ids of every record the server has received, batch by batch.
    std::vector<std::vector<std::string>> ReceivedIds() const;
    std::set<std::string> ReceivedIdSet() const;

    // Runs frames until `done` (real time bounded, for the network).
    bool RunUntil(const std::function<bool()>& done);

    // A record told apart by its id.
    static hub::QuorvaneLogData Record(const std::string& eventId);
    static std::vector<std::string> IdsOf(const std::vector<hub::QuorvaneLogData>& records);

private:
    platform::FrameDriver frames_;
    testsupport::TempDir data_;
    testsupport::TempDir content_;
    std::unique_ptr<hub::DevBackend> backend_;
};

}  // namespace analyticstest
