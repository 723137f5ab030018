#include "app/hub/HubOptions.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace hub {

std::variant<HubOptions, int> ParseHubOptions(int argc, char** argv) {
    CLI::App cli{"The game hub."};
    HubOptions options;
    std::string backend;
    std::string data;
    std::string size;
    std::string screenshot;
    cli.add_option("--backend", backend, "Use this server (URL) instead of the settings' backend candidates");
    cli.add_option("--data", data, "Persistent data folder");
    cli.add_option("--size", size, "Window size WxH (default: the settings', 540x960)")
        ->check(CLI::Validator(
            [](std::string& value) {
                static const std::regex pattern("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}");
                return std::regex_match(value, pattern) ? std::string() : "expected WxH, as 540x960";
            },
            "WxH"));
    cli.add_flag("--lite", options.lite, "Run the reduced composition");
    cli.add_flag("--headless", options.headless, "No window (tests and servers)");
    cli.add_option("--screenshot", screenshot, "Write a PNG of the window to FILE, then exit");
    cli.add_option("--after-seconds", options.afterSeconds, "When to write the screenshot")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 3600.0));
    cli.add_flag("--keep-running", options.keepRunning, "Keep running after the screenshot");
    cli.add_option("--log-level", options.logLevel, "Lowest level logged")
        ->capture_default_str()
        ->check(CLI::IsMember({"info", "warning", "error", "none"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!backend.empty()) options.backend = backend;
    if (!data.empty()) options.dataFolder = data;
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (!size.empty()) {
        const auto x = size.find('x');
        options.size = std::pair(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
    }
    return options;
}

}  // namespace hub
