#pragma once

namespace hub {

// Whether the device can reach the internet now; the network watcher
// `ScreenBlockerDirector` provides it.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool HasNetwork() const = 0;
};

}  // namespace hub
