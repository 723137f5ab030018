#include "hub/core/AdInfo.h"

#include <fmt/format.h>

#include "platform/core/DotNetText.h"

namespace hub {

std::string ToString(const AdInfo& info) {
    const auto text = [](const std::optional<std::string>& value) -> std::string_view {
        return value ? std::string_view(*value) : std::string_view();
    };
    return fmt::format(
        "AdInfo {{ AdPlatform = {}, NetworkName = {}, AdUnitIdentifier = {}, Placement = {}, "
        "Currency = {}, Revenue = {}, AdFormat = {} }}",
        text(info.AdPlatform), text(info.NetworkName), text(info.AdUnitIdentifier),
        text(info.Placement), text(info.Currency), platform::FloatText(info.Revenue),
        text(info.AdFormat));
}

}  // namespace hub
