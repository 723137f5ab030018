#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/devbackend/BackendFault.h"
#include "app/devbackend/StatisticsRoute.h"

namespace hub {

struct DevBackendOptions {
    std::filesystem::path contentFolder;
    // Further folders of plain files, searched in order for a path the content folder lacks.
    std::vector<std::filesystem::path> moreFileFolders;
    std::string host = "127.0.0.1";
    // The address that "${BASE}" in the content stands for; "http://HOST:PORT" when empty.
    std::string publicBase;
    std::size_t catalogPageSize = 8;
    std::size_t categoryPageSize = 6;
    std::vector<BackendFault> faults;
    // The bearer token the statistics route asks for; the hub's own when empty.
    std::string statisticsToken;
    // How long the account server's tokens stay good.
    std::chrono::seconds accessTokenLifetime = std::chrono::minutes(15);
    std::chrono::seconds refreshTokenLifetime = std::chrono::hours(24 * 30);
    // One line per request; nothing when absent.
    std::function<void(const std::string&)> log;
};

// The backend API of the hub for development runs and tests, served from a content folder
// (see DevBackendContent; "${BASE}" there becomes the public base address):
//   GET /                                a page listing these routes with an example each
//   GET /ping                            {"message":"pong"}
//   GET /catalog?page=N                  one page of the home catalog; "data" empty past the end
//   GET /catalog/categories              every category with all its games
//   GET /catalog/category/ID?page=N      one page of a category's games; "data" empty past the end
//   GET /remote-config.json              the remote configuration values (see RemoteConfigRoute)
//   POST /api/v1/collectbatch            a statistics batch; GET /debug/statistics: what came
//                                        (see StatisticsRoute)
//   POST /auth/master, POST /refresh, GET /user: the account server (see AccountServerRoute)
//   GET anything else                    a plain file of the content folder, else of the
//                                        first further file folder that has it
// Faults (see BackendFault) come from the options, from AddFault, and from "faults.json" in
// the content folder ({"PATTERN": "KIND", ...}), read again at every request; the first
// matching one applies. Every answer closes its connection.
class DevBackend {
public:
    explicit DevBackend(DevBackendOptions options);
    ~DevBackend();
    DevBackend(const DevBackend&) = delete;
    DevBackend& operator=(const DevBackend&) = delete;

    // Listens on the host and `port` (0 picks a free one), reads the content and serves on a
    // thread of its own; gives the port. IOException when the port cannot be had,
    // FormatException for malformed content.
    int Start(int port = 0);
    // Releases every held request, stops listening and waits for the server thread.
    void Stop();

    int Port() const;
    // "http://HOST:PORT"
    std::string Address() const;

    // The statistics batches received.
    const StatisticsRoute& Statistics() const;
    // Every refresh token the account server issued so far answers 410 from now on.
    void ExpireRefreshTokens();

    void AddFault(BackendFault fault);
    void ClearFaults();

    // The targets (path and query, as sent) of the latest requests, oldest first.
    std::vector<std::string> Requests() const;
    // Whether a request for `target` has come, waiting up to `timeout` for it.
    bool WaitForRequest(std::string_view target, std::chrono::milliseconds timeout) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace hub
