#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hub/catalog/GameDataDTO.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/server/IServerLoaderDirector.h"
#include "platform/net/Uri.h"

namespace hub {

// What the catalog and category directors share: game records turned into the shared
// game models (kept in a cache so that a game met again is the same object), the
// platform postfix of server addresses, and the rule that picks the built-in limited
// catalog. Main thread only.
class HubDataDirector {
public:
    // The lines one director writes while deciding on the limited catalog.
    struct LimitedModeTexts {
        std::string_view adsEnabled;
        std::string_view nonOrganic;
        std::string_view installTime;
        // Followed by the referrer and "'".
        std::string_view conditionsMet;
        // Followed by the error's message.
        std::string_view error;
    };

    virtual ~HubDataDirector() = default;

    // "&pl=1"
    static std::string GetPlatformUrlPostfix();

    // The cached model of the record, or a new one that is then cached. Errors as
    // ConvertDTOToModel.
    std::shared_ptr<GamePreviewModel> LoadGameDataOrGetFromBuffer(const GameDataDTO& dto);
    // ArgumentException "Invalid GameUrl: ..." for a game address that is not an
    // allowed absolute address, "Invalid Version: ..." for an unreadable version.
    std::shared_ptr<GamePreviewModel> ConvertDTOToModel(const GameDataDTO& dto) const;
    // On a device in Russian, every "clid=" query part gets the hub's partner click id
    // (the query's other parts kept in order, the fragment dropped); otherwise, and on
    // any failure (with a warning), the address as it was.
    static std::string ModifyGameUrlForRussianLanguage(const std::string& originalUrl);

    // The cache key of a record: its bundle and its id, kept apart so that no two
    // different pairs share a key.
    static std::string CacheKey(const GameDataDTO& dto);
    // An address a game or an icon may come from: https; http only on a loopback host
    // or where the hub setting AllowPlainHttpContent allows it. Anything else
    // (file:, data:, javascript:, intent:, relative or malformed text) is none.
    static std::optional<platform::Uri> ReadContentAddress(std::string_view text);

protected:
    HubDataDirector(std::shared_ptr<IOrientationDirector> orientationDirector,
                    std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                    std::shared_ptr<IServerLoaderDirector> loader);

    // Limited when ads are off by remote configuration (built values only), the
    // install is not paid traffic and it is no more than an hour old. Never fails.
    static bool ShouldUseLimited(const LimitedModeTexts& texts, const IRemoteConfigDirector& remoteConfig);
    // The built-in limited games (hub setting LimitedGames), made new each time.
    static std::vector<std::shared_ptr<GamePreviewModel>> MakeLimitedGames();
    // The record converted, or null (with a warning prefixed by `logTag`) when it
    // cannot be read: one bad record must not stop a whole page.
    std::shared_ptr<GamePreviewModel> TryLoadGameData(const GameDataDTO& dto, std::string_view logTag);

    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    std::shared_ptr<IServerLoaderDirector> _loader;
    std::unordered_map<std::string, std::shared_ptr<GamePreviewModel>> _buffer;
};

}  // namespace hub
