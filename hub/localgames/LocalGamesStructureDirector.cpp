#include "hub/localgames/LocalGamesStructureDirector.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "hub/localgames/FileContent.h"
#include "hub/localgames/GamePageScanner.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/StreamingAssets.h"

namespace hub {

namespace fs = std::filesystem;

namespace {

void CreateFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw platform::IOException("Could not create folder '" + folder.string() +
                                    "': " + error.message());
}

}  // namespace

void LocalGamesStructureDirector::RestructureWebGlGameToHub(const LocalCachedGameData& cachedGameData) {
    CopyPageAssets(cachedGameData);
    ReplacePageByTemplate(cachedGameData);
    PointStyleSheetAtAssets(cachedGameData);
    CopyIcon(cachedGameData);
}

void LocalGamesStructureDirector::CopyPageAssets(const LocalCachedGameData& data) {
    const auto target = fs::path(data.pathToRootFolder) / RootInStreamingAssets;
    CreateFolders(target);
    const std::string prefix = std::string(RootInStreamingAssets) + "/";
    for (const auto& file : platform::StreamingAssets::GetFiles(RootInStreamingAssets)) {
        const auto bytes = platform::StreamingAssets::ReadAllBytes(file);
        const auto destination = target / std::string_view(file).substr(prefix.size());
        CreateFolders(destination.parent_path());
        FileContent::WriteAll(destination, bytes);
    }
}

void LocalGamesStructureDirector::ReplacePageByTemplate(const LocalCachedGameData& data) {
    auto page = platform::StreamingAssets::ReadAllText(TemplatePage);
    const auto gamePage = FileContent::ReadAllText(data.indexHtmlPath);
    const auto loader = GamePageScanner::FindLoaderUrl(gamePage);
    const auto dataUrl = GamePageScanner::FindConfigValue(gamePage, "dataUrl");
    const auto frameworkUrl = GamePageScanner::FindConfigValue(gamePage, "frameworkUrl");
    const auto codeUrl = GamePageScanner::FindConfigValue(gamePage, "codeUrl");

    page = platform::ReplaceAll(std::move(page), LoaderPlaceholder, loader);
    page = platform::ReplaceAll(std::move(page), DataPlaceholder, dataUrl);
    page = platform::ReplaceAll(std::move(page), FrameworkPlaceholder, frameworkUrl);
    page = platform::ReplaceAll(std::move(page), CodePlaceholder, codeUrl);
    for (const auto& [placeholder, value] : FixedValues)
        page = platform::ReplaceAll(std::move(page), placeholder, value);
    FileContent::WriteAll(data.indexHtmlPath, page);
}

void LocalGamesStructureDirector::PointStyleSheetAtAssets(const LocalCachedGameData& data) {
    std::error_code error;
    if (!fs::is_regular_file(data.indexHtmlPath, error)) {
        platform::EngineLogger::Default().Log(platform::LogType::Warning,
                                              "index.html not found: " + data.indexHtmlPath);
        return;
    }
    auto page = FileContent::ReadAllText(data.indexHtmlPath);
    page = platform::ReplaceAll(std::move(page), TemplateStyleSheet, HubStyleSheet);
    FileContent::WriteAll(data.indexHtmlPath, page);
}

void LocalGamesStructureDirector::CopyIcon(const LocalCachedGameData& data) {
    const auto bytes = platform::StreamingAssets::ReadAllBytes(Icon);
    const auto folder = fs::path(data.indexHtmlPath).parent_path();
    if (folder.empty()) return;
    FileContent::WriteAll(folder / Icon, bytes);
}

}  // namespace hub
