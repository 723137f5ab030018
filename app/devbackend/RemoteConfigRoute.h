#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hub {

// GET /remote-config.json: the remote configuration values that the simulated
// GameAnalytics library fetches, a JSON object of key and text. The values are the
// content folder's "remote-config.json"; without that file the answer is the empty
// object (every default stands).
struct RemoteConfigRoute {
    static constexpr std::string_view Path = "/remote-config.json";
    static constexpr std::string_view FileName = "remote-config.json";

    struct Reply {
        int status = 200;
        std::string body;
    };

    // The reply for `path`; absent for every other path. A file that is no JSON object
    // of texts, numbers and booleans answers 500 with a message.
    static std::optional<Reply> Answer(const std::filesystem::path& contentFolder, std::string_view path);
};

}  // namespace hub
