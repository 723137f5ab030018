#pragma once

#include <memory>

#include "hub/ui/INetworkReachability.h"
#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

class FSMCore;
class WindowsConductorUI;

// Watches the device's internet reachability once a second: offline, the
// no-internet window blocks the hub; online again, those windows close and the
// hub boots anew. Holding the key I counts as offline, for development.
// Main thread only.
class ScreenBlockerDirector final : public INetworkReachability, public platform::IDisposable {
public:
    using Inject = platform::Deps<FSMCore, WindowsConductorUI>;
    using Interfaces = platform::Implements<INetworkReachability, platform::IDisposable>;

    ScreenBlockerDirector(std::shared_ptr<FSMCore> fsm, std::shared_ptr<WindowsConductorUI> conductor);
    ~ScreenBlockerDirector() override;
    ScreenBlockerDirector(const ScreenBlockerDirector&) = delete;
    ScreenBlockerDirector& operator=(const ScreenBlockerDirector&) = delete;

    // Reachability through a carrier or a local network both count.
    bool HasNetwork() const override;
    // One more watch loop; returns at once.
    void ForceTryBlockAsync();
    // Ends every loop.
    void Dispose() override;

private:
    platform::Task<> WatchLoop(platform::CancellationToken token);
    void Check();

    // The state machine owns this watcher's users; a plain reference avoids a cycle.
    FSMCore& _fsm;
    std::shared_ptr<WindowsConductorUI> _conductor;
    platform::CancellationTokenSource _cancellationTokenSource;
    bool _isBlocked = false;
    platform::Subscription _sceneLoaded = 0;
};

}  // namespace hub
