#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace hub {

// What the hub program was asked to do on its command line.
struct HubOptions {
    // Use this server instead of the settings' backend candidates.
    std::optional<std::string> backend;
    // The persistent data folder.
    std::optional<std::filesystem::path> dataFolder;
    // The window's size; none: the settings'.
    std::optional<std::pair<int, int>> size;
    bool lite = false;
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;
    double afterSeconds = 3.0;
    bool keepRunning = false;
    // "info" (everything), "warning", "error" or "none".
    std::string logLevel = "info";
};

// The options, or the exit code when the command line asked for help or was wrong
// (CLI11 has printed why).
std::variant<HubOptions, int> ParseHubOptions(int argc, char** argv);

}  // namespace hub
