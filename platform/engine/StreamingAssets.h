#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads the files shipped with the app under Application::StreamingAssetsPath().
// Paths are relative to that folder with '/' between parts; a path that is
// absolute or has a ".." part is refused with ArgumentException, so nothing
// outside the folder can be reached.
class StreamingAssets {
public:
    // Checked once at start-up, so a missing install shows in the log early.
    static void Initialize();

    // Every file in `folder` and its subfolders (empty: the whole folder), as paths
    // relative to the streaming-assets folder, sorted. DirectoryNotFoundException
    // when the folder does not exist.
    static std::vector<std::string> GetFiles(std::string_view folder = {});

    // FileNotFoundException when the file does not exist, IOException when it
    // cannot be read.
    static std::vector<std::uint8_t> ReadAllBytes(std::string_view path);
    // The file as UTF-8 text, without a leading byte-order mark.
    static std::string ReadAllText(std::string_view path);

    // The absolute location of a relative streaming-assets path.
    static std::filesystem::path Resolve(std::string_view path);
};

}  // namespace platform
