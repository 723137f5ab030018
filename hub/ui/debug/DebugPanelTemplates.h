#pragma once

#include <string_view>

namespace hub {

// The templates of the four debug panels, each filling the host's root above
// its tab bar.
struct DebugPanelTemplates {
    static constexpr std::string_view FolderKey = "UI/DebugFolderWindowMediator";
    static constexpr std::string_view RemoteGameKey = "UI/DebugRemoteGameWindowMediator";
    static constexpr std::string_view RemoteZipGameKey = "UI/DebugRemoteZipGameWindowMediator";
    static constexpr std::string_view RemoteDemoZipKey = "UI/DebugRemoteDemoZipWindowMediator";
};

}  // namespace hub
