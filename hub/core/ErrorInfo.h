#pragma once

#include <optional>
#include <string>

namespace hub {

// Why an ad failed to load or show, as the ad network words it.
struct ErrorInfo {
    std::optional<std::string> AdLoadFailureInfo;

    bool operator==(const ErrorInfo&) const = default;
};

}  // namespace hub
