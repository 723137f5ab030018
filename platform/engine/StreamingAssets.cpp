#include "platform/engine/StreamingAssets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace platform {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The path checked and in its plain form: "a/./b/" -> "a/b", "." -> "".
std::filesystem::path CheckedRelative(std::string_view path) {
    const std::filesystem::path relative(path);
    if (relative.has_root_name() || relative.has_root_directory())
        throw ArgumentException(
            fmt::format("Streaming-asset paths are relative to the streaming-assets folder: \"{}\"",
                        path),
            "path");
    for (const auto& part : relative)
        if (part == "..")
            throw ArgumentException(
                fmt::format("Streaming-asset paths may not leave the streaming-assets "
                            "folder: \"{}\"",
                            path),
                "path");
    auto normal = relative.lexically_normal();
    if (normal == ".") return {};
    if (!normal.empty() && !normal.has_filename()) normal = normal.parent_path();
    return normal;
}

std::string ReadFile(std::string_view path) {
    const auto file = StreamingAssets::Resolve(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw FileNotFoundException(
            fmt::format("Streaming asset not found: \"{}\" ({})", path, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open())
        throw IOException(
            fmt::format("Streaming asset could not be read: \"{}\" ({})", path, file.string()));
    return content;
}

}  // namespace

void StreamingAssets::Initialize() {
    const auto root = Application::StreamingAssetsPath();
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        EngineLogger::Default().Log(
            LogType::Warning,
            fmt::format("[StreamingAssets] Folder not found: {}", root.string()));
}

std::filesystem::path StreamingAssets::Resolve(std::string_view path) {
    return Application::StreamingAssetsPath() / CheckedRelative(path);
}

std::vector<std::string> StreamingAssets::GetFiles(std::string_view folder) {
    const auto relativeFolder = CheckedRelative(folder);
    const auto start = Application::StreamingAssetsPath() / relativeFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(start, error))
        throw DirectoryNotFoundException(fmt::format(
            "Streaming-assets folder not found: \"{}\" ({})", folder, start.string()));

    std::vector<std::string> files;
    std::filesystem::recursive_directory_iterator it(start, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        files.push_back((relativeFolder / it->path().lexically_relative(start)).generic_string());
    }
    if (error)
        throw IOException(fmt::format("Streaming-assets folder could not be listed: \"{}\": {}",
                                      folder, error.message()));
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> StreamingAssets::ReadAllBytes(std::string_view path) {
    const auto content = ReadFile(path);
    return {content.begin(), content.end()};
}

std::string StreamingAssets::ReadAllText(std::string_view path) {
    auto content = ReadFile(path);
    if (StartsWith(content, Utf8Bom)) content.erase(0, Utf8Bom.size());
    return content;
}

}  // namespace platform
