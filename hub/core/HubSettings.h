#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hub {

// The values the build supplies (time-outs, addresses, access tokens), read from
// "HubSettings.json" in the resources folder. A member the file leaves out keeps
// the default named beside it. Secrets among them are never logged.
class HubSettings {
public:
    static constexpr std::string_view FileName = "HubSettings.json";

    // FormatException for text that is no JSON object or has a member of the wrong type.
    static HubSettings FromJson(std::string_view json);
    // FileNotFoundException when the file is missing; FormatException as FromJson.
    static HubSettings Load(const std::filesystem::path& file);

    // The settings of this run: the ones set last, else the file of the resources
    // folder, read on first use (defaults, with a warning, when it is missing).
    // Thread-safe; a copy, so a later change does not show in it.
    static HubSettings Current();
    static void SetCurrent(HubSettings settings);
    // Forgets the settings set or read; the next Current reads the file again.
    static void ResetCurrent();

    // Limit of a text or texture download; default 15.
    double DownloadTimeoutSeconds() const { return downloadTimeoutSeconds_; }
    void SetDownloadTimeoutSeconds(double seconds) { downloadTimeoutSeconds_ = seconds; }
    // Limit of a request of the HTTP server providers' clients; default 50.
    double HttpTimeoutSeconds() const { return httpTimeoutSeconds_; }
    void SetHttpTimeoutSeconds(double seconds) { httpTimeoutSeconds_ = seconds; }
    // The public HTTPS page the connectivity probe reads.
    const std::string& ConnectivityProbeUrl() const { return connectivityProbeUrl_; }
    void SetConnectivityProbeUrl(std::string url) { connectivityProbeUrl_ = std::move(url); }
    // The statistics server's bearer token.
    const std::string& StatisticsToken() const { return statisticsToken_; }
    void SetStatisticsToken(std::string token) { statisticsToken_ = std::move(token); }
    // The backend API base addresses that server selection tries, in order.
    const std::vector<std::string>& BackendCandidates() const { return backendCandidates_; }
    void SetBackendCandidates(std::vector<std::string> candidates) { backendCandidates_ = std::move(candidates); }

private:
    double downloadTimeoutSeconds_ = 15.0;
    double httpTimeoutSeconds_ = 50.0;
    std::string connectivityProbeUrl_;
    std::string statisticsToken_;
    std::vector<std::string> backendCandidates_;
};

}  // namespace hub
