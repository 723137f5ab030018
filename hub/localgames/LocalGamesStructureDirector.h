#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "hub/localgames/ILocalGamesStructureDirector.h"
#include "platform/di/Deps.h"

namespace hub {

// Replaces a cached game's "index.html" by the hub's page template from the
// streaming assets, filled with the loader, data, framework and code names of
// the game's own page, and copies the template's assets and icon beside it.
// Stateless; main thread.
class LocalGamesStructureDirector final : public ILocalGamesStructureDirector {
public:
    using Interfaces = platform::Implements<ILocalGamesStructureDirector>;

    static constexpr std::string_view RootInStreamingAssets = "BrindlecoveHtmlAssets";
    static constexpr std::string_view TemplatePage = "index.html";
    static constexpr std::string_view Icon = "favicon.ico";
    static constexpr std::string_view TemplateStyleSheet = "TemplateData/style.css";
    static constexpr std::string_view HubStyleSheet = "BrindlecoveHtmlAssets/style.css";

    static constexpr std::string_view LoaderPlaceholder = "/{{{ LOADER_FILENAME }}}";
    static constexpr std::string_view DataPlaceholder = "/{{{ DATA_FILENAME }}}";
    static constexpr std::string_view FrameworkPlaceholder = "/{{{ FRAMEWORK_FILENAME }}}";
    static constexpr std::string_view CodePlaceholder = "/{{{ CODE_FILENAME }}}";
    // The fixed replacements, applied after the four taken from the game's page.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> FixedValues{{
        {"QUORVANE_PLATFORM_TYPE", "is_android"},
        {"{{{ COMPANY_NAME }}}", "Mossfern LLC"},
        {"{{{ PRODUCT_NAME }}}", "Quorvane"},
        {"{{{ PRODUCT_VERSION }}}", "1.0.0"},
    }};

    void RestructureWebGlGameToHub(const LocalCachedGameData& cachedGameData) override;

private:
    static void CopyPageAssets(const LocalCachedGameData& data);
    static void ReplacePageByTemplate(const LocalCachedGameData& data);
    static void PointStyleSheetAtAssets(const LocalCachedGameData& data);
    static void CopyIcon(const LocalCachedGameData& data);
};

}  // namespace hub
