/*
 * Builds HubSettings from JSON and keeps one set for the whole process behind a mutex. Current
 * fills that slot on first use through Load and FromJson, or with defaults when there is no file,
 * and hands out copies; SetCurrent replaces the slot and ResetCurrent empties it. A failed read
 * throws and leaves the slot empty.
 */
#include "hub/core/HubSettings.h"

#include "platform/scene/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"

namespace hub {

namespace {

namespace fs = std::filesystem;

// An empty optional means nothing has been set or read yet. The mutex guards it and is not
// recursive, so code running under the lock must not call Current, SetCurrent or ResetCurrent.
struct CurrentState {
    std::mutex mutex;
    std::optional<HubSettings> settings;
};

CurrentState& State() {
    // Built on the first call, which the language makes thread-safe.
    static CurrentState state;
    return state;
}

// Leaves the target alone when the key is missing, which is how defaults survive. A key holding
// null counts as present and, for the types read here, throws.
template <typename T>
void Read(const nlohmann::json& json, const char* key, T& target) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    try {
        target = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw platform::FormatException(std::string("The hub setting \"") + key + "\" has the wrong type.");
    }
}

void ReadLimitedGames(const nlohmann::json& json, std::vector<LimitedGameSetting>& target) {
    const auto found = json.find("LimitedGames");
    if (found == json.end()) return;
    const auto wrongType = [] {
        return platform::FormatException("The hub setting \"LimitedGames\" has the wrong type.");
    };
    if (!found->is_array()) throw wrongType();
    // A present list replaces the old one whole, so [] empties it; a missing key has already
    // returned above.
    target.clear();
    for (const auto& entry : *found) {
        if (!entry.is_object()) throw wrongType();
        LimitedGameSetting game;
        // Members left out stay empty strings; a wrong type is reported under the inner name, such
        // as "img".
        Read(entry, "name", game.name);
        Read(entry, "gameUrl", game.gameUrl);
        Read(entry, "img", game.img);
        Read(entry, "bundle", game.bundle);
        target.push_back(std::move(game));
    }
}

}  // namespace

HubSettings HubSettings::FromJson(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the check below covers both.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) throw platform::FormatException("The hub settings are not a JSON object.");
    HubSettings settings;
    Read(document, "DownloadTimeoutSeconds", settings.downloadTimeoutSeconds_);
    Read(document, "HttpTimeoutSeconds", settings.httpTimeoutSeconds_);
    Read(document, "MaxTextDownloadBytes", settings.maxTextDownloadBytes_);
    Read(document, "MaxTextureDownloadBytes", settings.maxTextureDownloadBytes_);
    Read(document, "MaxFileDownloadBytes", settings.maxFileDownloadBytes_);
    Read(document, "ConnectivityProbeUrl", settings.connectivityProbeUrl_);
    Read(document, "StatisticsToken", settings.statisticsToken_);
    Read(document, "StatisticsHost", settings.statisticsHost_);
    Read(document, "AppsFlyerDevKey", settings.appsFlyerDevKey_);
    Read(document, "BackendCandidates", settings.backendCandidates_);
    Read(document, "RemoteConfigValues", settings.remoteConfigValues_);
    Read(document, "RemoteConfigReadyTimeoutSeconds", settings.remoteConfigReadyTimeoutSeconds_);
    Read(document, "StaticCatalogUrl", settings.staticCatalogUrl_);
    Read(document, "StaticCategoryUrl", settings.staticCategoryUrl_);
    Read(document, "PartnerClickId", settings.partnerClickId_);
    Read(document, "AllowPlainHttpContent", settings.allowPlainHttpContent_);
    ReadLimitedGames(document, settings.limitedGames_);
    Read(document, "AccountServerUrl", settings.accountServerUrl_);
    Read(document, "AccountTimeoutSeconds", settings.accountTimeoutSeconds_);
    Read(document, "GoogleWebClientId", settings.googleWebClientId_);
    Read(document, "GoogleDesktopClientSecret", settings.googleDesktopClientSecret_);
    Read(document, "GoogleDesktopPlaceholderEmail", settings.googleDesktopPlaceholderEmail_);
    Read(document, "WindowWidth", settings.windowWidth_);
    Read(document, "WindowHeight", settings.windowHeight_);
    // Checked after conversion to int, which truncates: 0.5 becomes 0 and is refused.
    if (settings.windowWidth_ <= 0 || settings.windowHeight_ <= 0)
        throw platform::FormatException("The hub settings' window size must be positive.");
    return settings;
}

HubSettings HubSettings::Load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::FileNotFoundException("Could not find file '" + file.string() + "'.");
    return FromJson(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

HubSettings HubSettings::Current() {
    auto& state = State();
    // Held while the file is read, so threads arriving together load it once, and until the
    // returned copy is made.
    std::lock_guard lock(state.mutex);
    if (!state.settings) {
        const auto file = platform::Resources::Folder() / FileName;
        std::error_code error;
        // The error_code overload answers false instead of throwing when the path cannot be
        // queried. A file that exists but does not parse still throws from Load.
        if (fs::is_regular_file(file, error)) {
            state.settings = Load(file);
        } else {
            platform::EngineLogger::Default().Log(
                platform::LogType::Warning, "[HubSettings] No settings file at " + file.string() + "; defaults used.");
            // Storing the defaults keeps later calls from looking for the file and warning again
            // until ResetCurrent.
            state.settings = HubSettings();
        }
    }
    return *state.settings;
}

void HubSettings::SetCurrent(HubSettings settings) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.settings = std::move(settings);
}

void HubSettings::ResetCurrent() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.settings.reset();
}


}  // namespace hub
