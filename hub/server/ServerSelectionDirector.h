#pragma once

#include <memory>
#include <string_view>

#include "hub/server/IServerLoaderDirector.h"
#include "hub/server/IServerSelectionDirector.h"
#include "platform/di/Deps.h"

namespace hub {

// Selects the backend server among the candidates of the hub setting
// BackendCandidates. A selection that finds none keeps the server chosen before.
class ServerSelectionDirector final : public IServerSelectionDirector {
public:
    using Inject = platform::Deps<IServerLoaderDirector>;
    using Interfaces = platform::Implements<IServerSelectionDirector>;

    static constexpr std::string_view EmptyUri = "about:blank";

    explicit ServerSelectionDirector(std::shared_ptr<IServerLoaderDirector> loader);

    platform::Uri SelectedServer() const override;
    bool SelectedServerMissed() const override;
    // Raises the cancellation error when `token` is cancelled during a ping, and
    // gives false when it is cancelled between pings; the server stays as it was.
    platform::Task<bool> SelectServer(platform::CancellationToken token) override;

private:
    // Shared with running selections, which may outlive the director.
    struct State {
        std::shared_ptr<IServerLoaderDirector> loader;
        platform::Uri selectedServer{EmptyUri};
    };

    static platform::Task<bool> Select(std::shared_ptr<State> state, platform::CancellationToken token);

    std::shared_ptr<State> state_;
};

}  // namespace hub
