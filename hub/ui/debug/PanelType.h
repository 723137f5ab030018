#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The panels of the debug panel host.
enum class PanelType : std::uint8_t { LocalFolder = 0, RemoteGameUrl = 1, RemoteGameZip = 2, RemoteDemoZip = 3 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::PanelType> {
    static constexpr std::array<std::pair<hub::PanelType, std::string_view>, 4> entries{{
        {hub::PanelType::LocalFolder, "LocalFolder"},
        {hub::PanelType::RemoteGameUrl, "RemoteGameUrl"},
        {hub::PanelType::RemoteGameZip, "RemoteGameZip"},
        {hub::PanelType::RemoteDemoZip, "RemoteDemoZip"},
    }};
};
