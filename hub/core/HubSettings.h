#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hub {

// One of the built-in games of the limited catalog.
struct LimitedGameSetting {
    std::string name;
    std::string gameUrl;
    std::string img;
    std::string bundle;
};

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
    // Bytes a text download (a catalog or category page, a remote file) may
    // have once decoded; default 16 MiB.
    std::uint64_t MaxTextDownloadBytes() const { return maxTextDownloadBytes_; }
    void SetMaxTextDownloadBytes(std::uint64_t bytes) { maxTextDownloadBytes_ = bytes; }
    // Bytes a texture download (an icon) may have once decoded; default 16 MiB.
    std::uint64_t MaxTextureDownloadBytes() const { return maxTextureDownloadBytes_; }
    void SetMaxTextureDownloadBytes(std::uint64_t bytes) { maxTextureDownloadBytes_ = bytes; }
    // Bytes a file download (a game archive) may have; default 1 GiB, the
    // local game cache's unpacking limit.
    std::uint64_t MaxFileDownloadBytes() const { return maxFileDownloadBytes_; }
    void SetMaxFileDownloadBytes(std::uint64_t bytes) { maxFileDownloadBytes_ = bytes; }
    // Limit of a request of the HTTP server providers' clients; default 50.
    double HttpTimeoutSeconds() const { return httpTimeoutSeconds_; }
    void SetHttpTimeoutSeconds(double seconds) { httpTimeoutSeconds_ = seconds; }
    // The public HTTPS page the connectivity probe reads.
    const std::string& ConnectivityProbeUrl() const { return connectivityProbeUrl_; }
    void SetConnectivityProbeUrl(std::string url) { connectivityProbeUrl_ = std::move(url); }
    // The statistics server's bearer token.
    const std::string& StatisticsToken() const { return statisticsToken_; }
    void SetStatisticsToken(std::string token) { statisticsToken_ = std::move(token); }
    // The statistics server's address, without the batch path.
    const std::string& StatisticsHost() const { return statisticsHost_; }
    void SetStatisticsHost(std::string host) { statisticsHost_ = std::move(host); }
    // The attribution service's dev key (22 letters and digits).
    const std::string& AppsFlyerDevKey() const { return appsFlyerDevKey_; }
    void SetAppsFlyerDevKey(std::string key) { appsFlyerDevKey_ = std::move(key); }
    // The backend API base addresses that server selection tries, in order.
    const std::vector<std::string>& BackendCandidates() const { return backendCandidates_; }
    void SetBackendCandidates(std::vector<std::string> candidates) { backendCandidates_ = std::move(candidates); }
    // One server for the backend API, the account server, the statistics server and
    // the remote values (the development backend serves all four).
    void UseOneServer(const std::string& address) {
        backendCandidates_ = {address};
        accountServerUrl_ = address;
        statisticsHost_ = address;
        const bool slash = !address.empty() && address.back() == '/';
        remoteConfigValues_ = address + (slash ? "remote-config.json" : "/remote-config.json");
    }

    // Where the simulated GameAnalytics library takes its remote values from: a file
    // name in the resources folder, or an http(s) address; empty for none.
    const std::string& RemoteConfigValues() const { return remoteConfigValues_; }
    void SetRemoteConfigValues(std::string source) { remoteConfigValues_ = std::move(source); }
    // How long the boot waits for the remote values before the defaults stand; default 10.
    double RemoteConfigReadyTimeoutSeconds() const { return remoteConfigReadyTimeoutSeconds_; }
    void SetRemoteConfigReadyTimeoutSeconds(double seconds) { remoteConfigReadyTimeoutSeconds_ = seconds; }
    // Defaults of the static catalog and category file addresses of remote configuration.
    const std::string& StaticCatalogUrl() const { return staticCatalogUrl_; }
    void SetStaticCatalogUrl(std::string url) { staticCatalogUrl_ = std::move(url); }
    const std::string& StaticCategoryUrl() const { return staticCategoryUrl_; }
    void SetStaticCategoryUrl(std::string url) { staticCategoryUrl_ = std::move(url); }
    // The partner click id that replaces "clid=" in game addresses on Russian devices.
    const std::string& PartnerClickId() const { return partnerClickId_; }
    void SetPartnerClickId(std::string id) { partnerClickId_ = std::move(id); }
    // Whether game and icon addresses may use plain http on hosts other than loopback ones.
    bool AllowPlainHttpContent() const { return allowPlainHttpContent_; }
    void SetAllowPlainHttpContent(bool allow) { allowPlainHttpContent_ = allow; }
    // The three games of the limited catalog, in order.
    const std::vector<LimitedGameSetting>& LimitedGames() const { return limitedGames_; }
    void SetLimitedGames(std::vector<LimitedGameSetting> games) { limitedGames_ = std::move(games); }
    // The account server's base address.
    const std::string& AccountServerUrl() const { return accountServerUrl_; }
    void SetAccountServerUrl(std::string url) { accountServerUrl_ = std::move(url); }
    // Limit of a request of the account server's client; default 50.
    double AccountTimeoutSeconds() const { return accountTimeoutSeconds_; }
    void SetAccountTimeoutSeconds(double seconds) { accountTimeoutSeconds_ = seconds; }
    // The hub's Google OAuth web client id, also the desktop sign-in's client id.
    const std::string& GoogleWebClientId() const { return googleWebClientId_; }
    void SetGoogleWebClientId(std::string id) { googleWebClientId_ = std::move(id); }
    // The desktop sign-in's OAuth client secret.
    const std::string& GoogleDesktopClientSecret() const { return googleDesktopClientSecret_; }
    void SetGoogleDesktopClientSecret(std::string secret) { googleDesktopClientSecret_ = std::move(secret); }
    // The e-mail address the desktop sign-in reports for its user.
    const std::string& GoogleDesktopPlaceholderEmail() const { return googleDesktopPlaceholderEmail_; }
    void SetGoogleDesktopPlaceholderEmail(std::string email) { googleDesktopPlaceholderEmail_ = std::move(email); }
    // The desktop window's size in pixels (portrait); default 540 x 960.
    int WindowWidth() const { return windowWidth_; }
    void SetWindowWidth(int width) { windowWidth_ = width; }
    int WindowHeight() const { return windowHeight_; }
    void SetWindowHeight(int height) { windowHeight_ = height; }

private:
    double downloadTimeoutSeconds_ = 15.0;
    double httpTimeoutSeconds_ = 50.0;
    std::uint64_t maxTextDownloadBytes_ = std::uint64_t{16} << 20;
    std::uint64_t maxTextureDownloadBytes_ = std::uint64_t{16} << 20;
    std::uint64_t maxFileDownloadBytes_ = std::uint64_t{1} << 30;
    std::string connectivityProbeUrl_;
    std::string statisticsToken_;
    std::string statisticsHost_;
    std::string appsFlyerDevKey_;
    std::vector<std::string> backendCandidates_;
    std::string remoteConfigValues_;
    double remoteConfigReadyTimeoutSeconds_ = 10.0;
    std::string staticCatalogUrl_;
    std::string staticCategoryUrl_;
    std::string partnerClickId_;
    bool allowPlainHttpContent_ = false;
    std::vector<LimitedGameSetting> limitedGames_;
    std::string accountServerUrl_;
    double accountTimeoutSeconds_ = 50.0;
    std::string googleWebClientId_;
    std::string googleDesktopClientSecret_;
    std::string googleDesktopPlaceholderEmail_;
    int windowWidth_ = 540;
    int windowHeight_ = 960;
};

}  // namespace hub
