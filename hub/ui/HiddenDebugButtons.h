#pragma once

#include <string_view>

#include "platform/scene/Transform.h"

namespace hub {

// The testers' hidden buttons that window templates carry. The debug tools
// register a template for each key; a window template asks for them by key, so
// a build without those tools simply gets none.
struct HiddenDebugButtons {
    static constexpr std::string_view OpenDebugWindowKey = "UI/HubDebug/OpenDebugWindowButton";
    static constexpr std::string_view AdsDebugKey = "UI/HubDebug/AdsDebugButton";
    static constexpr std::string_view RateUsDebugKey = "UI/HubDebug/RateUsDebugButton";
    static constexpr std::string_view SpyOnLoadKey = "UI/HubDebug/WebViewSpyOnLoadDebugButton";
    static constexpr std::string_view EditorCloseKey = "UI/HubDebug/WebViewEditorCloseDebugButton";

    // The button of `key`, when registered, under `parent`, filling it.
    static void Place(platform::Transform* parent, std::string_view key);
};

}  // namespace hub
