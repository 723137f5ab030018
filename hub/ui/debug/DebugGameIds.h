#pragma once

#include <string_view>

namespace hub {

// The game the debug panels prepare: the cache entry of the test folder.
struct DebugGameIds {
    static constexpr std::string_view DebugBundle = "com.debug.folder";
    static constexpr std::string_view DebugVersion = "tested";
    static constexpr std::string_view DebugFolderId = "com.debug.folder@tested";
};

}  // namespace hub
