#pragma once

#include <array>
#include <string>

#include "hub/remoteconfig/RemoteConfig.h"

namespace hub {

// The hub's sixteen tunable values, each from its built-in default unless the remote
// configuration had a text for its key. Built once per boot, read-only afterwards.
class HubRemoteConfig {
public:
    static constexpr std::size_t ValueCount = 16;

    // Every value at its default; the two file addresses default to the hub settings
    // StaticCatalogUrl and StaticCategoryUrl.
    HubRemoteConfig();
    HubRemoteConfig(const HubRemoteConfig&) = delete;
    HubRemoteConfig& operator=(const HubRemoteConfig&) = delete;

    IntRemoteConfig AdDelay{"ad_delay", 60};
    IntRemoteConfig FirstAdDelay{"first_s_ad_del", 0};
    IntRemoteConfig AnyAdDelay{"any_s_ad_del", 0};
    IntRemoteConfig AfkAdDelay{"afk_ad_delay", 15};
    IntRemoteConfig MenuAdDelay{"menu_ad_delay", 60};
    BoolRemoteConfig MenuAdOnEnter{"menu_int_on_ent", false};
    IntRemoteConfig PlaygamaAdDelay{"playgama_ad_del", 60};
    BoolRemoteConfig PlaygamaAdOnEnter{"pg_int_on_enter", false};
    IntRemoteConfig PlayhopAdDelay{"playhop_ad_del", 60};
    BoolRemoteConfig PlayhopAdOnEnter{"ph_int_on_enter", false};
    BoolRemoteConfig PlayhopBannerView{"ph_banner", false};
    BoolRemoteConfig NativeGameBannerView{"banner_sdk", false};
    BoolRemoteConfig IsAdEnabled{"is_ad_enabled", true};
    // "null" means no tested group.
    StringRemoteConfig UserTestedGroup{"test_group", "null"};
    StringRemoteConfig ConfigLink;
    StringRemoteConfig CategoryLink;

    // The sixteen values in reading order (not declaration order), as the debug
    // window lists them.
    std::array<IRemoteValue*, ValueCount> GetRemoteValues();
    std::array<const IRemoteValue*, ValueCount> GetRemoteValues() const;

    // "<Field>=<value's ToString>" for each field in declaration order, joined by "; ".
    std::string ToString() const;
};

}  // namespace hub
