#pragma once

#include <string>
#include <vector>

namespace platform {

// Process-wide settings of every web request and HTTP client transfer.
// Thread-safe; a change applies to transfers started after it.
class NetworkSettings {
public:
    // For tests: connections for `host`:`port` go to `toHost`:`toPort` instead,
    // while the request keeps naming `host` (its Host header, its TLS name).
    static void AddHostRedirect(std::string host, int port, std::string toHost, int toPort);
    static void ClearHostRedirects();
    // In libcurl's connect-to form "HOST:PORT:CONNECT-TO-HOST:CONNECT-TO-PORT".
    static std::vector<std::string> HostRedirects();
};

}  // namespace platform
