#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hub {

// Whole-file reads and writes with the system's IO errors.
struct FileContent {
    FileContent() = delete;

    // The file as text, without a leading UTF-8 byte-order mark.
    // FileNotFoundException when it does not exist, IOException when unreadable.
    static std::string ReadAllText(const std::filesystem::path& path);
    // Creates or replaces the file atomically (platform::File), so it is never
    // seen half written; IOException when it cannot.
    static void WriteAll(const std::filesystem::path& path, std::string_view content);
    static void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& content);
};

}  // namespace hub
