#include "hub/remoteconfig/HubRemoteConfig.h"

#include <utility>

#include "hub/core/HubSettings.h"

namespace hub {

HubRemoteConfig::HubRemoteConfig()
    : ConfigLink("config_link_7", HubSettings::Current().StaticCatalogUrl()),
      CategoryLink("category_link_1", HubSettings::Current().StaticCategoryUrl()) {}

std::array<IRemoteValue*, HubRemoteConfig::ValueCount> HubRemoteConfig::GetRemoteValues() {
    return {&AdDelay,         &FirstAdDelay,      &AnyAdDelay,           &AfkAdDelay,
            &MenuAdDelay,     &MenuAdOnEnter,     &PlaygamaAdDelay,      &PlaygamaAdOnEnter,
            &NativeGameBannerView, &IsAdEnabled,  &ConfigLink,           &CategoryLink,
            &PlayhopAdDelay,  &PlayhopAdOnEnter,  &PlayhopBannerView,    &UserTestedGroup};
}

std::array<const IRemoteValue*, HubRemoteConfig::ValueCount> HubRemoteConfig::GetRemoteValues() const {
    const auto values = const_cast<HubRemoteConfig*>(this)->GetRemoteValues();
    std::array<const IRemoteValue*, ValueCount> result{};
    for (std::size_t i = 0; i < ValueCount; ++i) result[i] = values[i];
    return result;
}

std::string HubRemoteConfig::ToString() const {
    const std::pair<const char*, const IRemoteValue*> fields[] = {
        {"AdDelay", &AdDelay},
        {"FirstAdDelay", &FirstAdDelay},
        {"AnyAdDelay", &AnyAdDelay},
        {"AfkAdDelay", &AfkAdDelay},
        {"MenuAdDelay", &MenuAdDelay},
        {"MenuAdOnEnter", &MenuAdOnEnter},
        {"PlaygamaAdDelay", &PlaygamaAdDelay},
        {"PlaygamaAdOnEnter", &PlaygamaAdOnEnter},
        {"PlayhopAdDelay", &PlayhopAdDelay},
        {"PlayhopAdOnEnter", &PlayhopAdOnEnter},
        {"PlayhopBannerView", &PlayhopBannerView},
        {"NativeGameBannerView", &NativeGameBannerView},
        {"IsAdEnabled", &IsAdEnabled},
        {"UserTestedGroup", &UserTestedGroup},
        {"ConfigLink", &ConfigLink},
        {"CategoryLink", &CategoryLink},
    };
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += "; ";
        text += std::string(name) + "=" + value->ToString();
    }
    return text;
}

}  // namespace hub
