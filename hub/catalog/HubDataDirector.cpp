#include "hub/catalog/HubDataDirector.h"

#include <arpa/inet.h>

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/extensions/EnumExtensions.h"
#include "framework/log/Log.h"
#include "hub/analytics/AndroidInstallInfo.h"
#include "hub/analytics/PlayInstallReferrerManager.h"
#include "hub/core/HubSettings.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"

namespace hub {

using framework::Log;

namespace {

constexpr std::size_t kModelCacheCapacity = 1024;

// An address literal, read as one: "127.example.net" is a name, not the loopback.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::vector<std::string> SplitQuery(std::string_view query) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = query.find('&', start);
        parts.emplace_back(query.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

HubDataDirector::HubDataDirector(std::shared_ptr<IOrientationDirector> orientationDirector,
                                 std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                 std::shared_ptr<IServerLoaderDirector> loader)
    : _orientationDirector(std::move(orientationDirector)),
      _analyticsDirector(std::move(analyticsDirector)),
      _loader(std::move(loader)) {
    _buffer.reserve(kModelCacheCapacity);
}

std::string HubDataDirector::GetPlatformUrlPostfix() { return fmt::format("&pl={}", 1); }

std::string HubDataDirector::CacheKey(const GameDataDTO& dto) {
    const std::string bundle = dto.bundle.value_or("");
    return std::to_string(bundle.size()) + ":" + bundle + dto.id.value_or("");
}

std::optional<platform::Uri> HubDataDirector::ReadContentAddress(std::string_view text) {
    auto address = platform::Uri::TryCreate(text);
    if (!address || address->Host().empty()) return std::nullopt;
    if (address->Scheme() == "https") return address;
    if (address->Scheme() == "http" &&
        (IsLoopbackHost(address->Host()) || HubSettings::Current().AllowPlainHttpContent()))
        return address;
    return std::nullopt;
}

std::shared_ptr<GamePreviewModel> HubDataDirector::LoadGameDataOrGetFromBuffer(const GameDataDTO& dto) {
    std::string key = CacheKey(dto);
    if (const auto found = _buffer.find(key); found != _buffer.end()) return found->second;
    auto model = ConvertDTOToModel(dto);
    _buffer.emplace(std::move(key), model);
    return model;
}

std::shared_ptr<GamePreviewModel> HubDataDirector::TryLoadGameData(const GameDataDTO& dto, std::string_view logTag) {
    try {
        return LoadGameDataOrGetFromBuffer(dto);
    } catch (const platform::ArgumentException& error) {
        Log::Warning(std::string(logTag) + " Skipped an unreadable game record (bundle '" + dto.bundle.value_or("") +
                     "', id '" + dto.id.value_or("") + "'): " + error.Message());
        return nullptr;
    }
}

std::shared_ptr<GamePreviewModel> HubDataDirector::ConvertDTOToModel(const GameDataDTO& dto) const {
    const std::string gameText = ModifyGameUrlForRussianLanguage(dto.gameUrl.value_or(""));
    auto gameUri = ReadContentAddress(gameText);
    if (!gameUri)
        throw platform::ArgumentException("Invalid GameUrl: '" + gameText + "' is not a valid absolute URI.");
    auto imageUri = ReadContentAddress(dto.img.value_or(""));
    const auto version = GameVersion::TryParse(dto.version.value_or(""));
    if (!version)
        throw platform::ArgumentException("Invalid Version: '" + dto.version.value_or("") +
                                          "' is not a valid version string.");
    const auto orientation = _orientationDirector->CorrectByDefaultValue(
        dto.isPortrait ? platform::ScreenOrientation::Portrait : platform::ScreenOrientation::LandscapeLeft);

    auto model = std::make_shared<GamePreviewModel>();
    model->name = dto.name.value_or("");
    model->GameUri = std::move(*gameUri).AbsoluteUri();
    model->ImageUri = imageUri ? std::move(*imageUri).AbsoluteUri() : "about:blank";
    model->Version = version;
    model->bundle = dto.bundle.value_or("");
    model->provider = framework::EnumExtensions::ToEnum<GameProvider>(dto.provider.value_or(""), GameProvider::Unknown);
    model->orientation = orientation;
    return model;
}

std::string HubDataDirector::ModifyGameUrlForRussianLanguage(const std::string& originalUrl) {
    // The address first: reading the language reads the environment, once per game.
    if (originalUrl.find("clid=") == std::string::npos ||
        platform::Application::SystemLanguage() != platform::SystemLanguage::Russian)
        return originalUrl;
    try {
        const platform::Uri address(originalUrl);
        std::string_view query = address.Query();
        while (query.starts_with('?')) query.remove_prefix(1);
        if (query.empty()) return originalUrl;
        std::vector<std::string> parts = SplitQuery(query);
        bool replaced = false;
        for (std::string& part : parts) {
            if (!part.starts_with("clid=")) continue;
            part = "clid=" + HubSettings::Current().PartnerClickId();
            replaced = true;
        }
        if (!replaced) return originalUrl;
        std::string result = address.Scheme() + "://";
        if (!address.UserInfo().empty()) result += address.UserInfo() + "@";
        result += address.Authority() + address.AbsolutePath() + "?";
        for (std::size_t i = 0; i < parts.size(); ++i) result += (i == 0 ? "" : "&") + parts[i];
        return result;
    } catch (const std::exception& error) {
        Log::Warning(std::string("[HubDataDirector] Failed to modify URL clid parameter: ") + error.what() +
                     ". Using original URL: " + originalUrl);
        return originalUrl;
    }
}

bool HubDataDirector::ShouldUseLimited(const LimitedModeTexts& texts, const IRemoteConfigDirector& remoteConfig) {
    try {
        const auto config = remoteConfig.RemoteConfig();
        if (!config || config->IsAdEnabled.Value) {
            Log::Write(texts.adsEnabled);
            return false;
        }
        const PlayInstallReferrerManager* manager = PlayInstallReferrerManager::Instance();
        if (manager != nullptr && manager->HasReferrer()) {
            Log::Write(texts.nonOrganic);
            return false;
        }
        if (AndroidInstallInfo::IsInstalledMoreThanOneHour()) {
            Log::Write(texts.installTime);
            return false;
        }
        const std::string referrer = manager != nullptr ? manager->ReferrerUrl() : "unknown";
        Log::Write(std::string(texts.conditionsMet) + referrer + "'");
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(texts.error) + error.what());
        return false;
    }
}

std::vector<std::shared_ptr<GamePreviewModel>> HubDataDirector::MakeLimitedGames() {
    std::vector<std::shared_ptr<GamePreviewModel>> games;
    const HubSettings settings = HubSettings::Current();
    for (const LimitedGameSetting& game : settings.LimitedGames()) {
        auto model = std::make_shared<GamePreviewModel>();
        model->name = game.name;
        model->GameUri = game.gameUrl;
        model->ImageUri = game.img;
        model->bundle = game.bundle;
        model->Version = GameVersion::TryParse("0.5");
        model->provider = GameProvider::Native;
        model->orientation = platform::ScreenOrientation::LandscapeLeft;
        games.push_back(std::move(model));
    }
    return games;
}

}  // namespace hub
