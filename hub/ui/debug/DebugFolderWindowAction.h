/*
 * Defines the folder panel's button actions and gives each one a printable name through the
 * platform's EnumNames lookup.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the local folder panel's buttons.
enum class DebugFolderWindowAction : std::uint8_t { Unknown = 0, LoadFolderGame = 1, VerifyFolder = 2, Reset = 3 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::DebugFolderWindowAction> {
    // A new action needs a row here and a larger count; a count without its row would leave an
    // extra Unknown with an empty name.
    static constexpr std::array<std::pair<hub::DebugFolderWindowAction, std::string_view>, 4> entries{{
        {hub::DebugFolderWindowAction::Unknown, "Unknown"},
        {hub::DebugFolderWindowAction::LoadFolderGame, "LoadFolderGame"},
        {hub::DebugFolderWindowAction::VerifyFolder, "VerifyFolder"},
        {hub::DebugFolderWindowAction::Reset, "Reset"},
    }};
};
