#pragma once

#include <memory>

#include "framework/fsm/LiteStateMachine.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/IHubBoot.h"
#include "hub/ui/IHubGameLoader.h"
#include "hub/runtime/ExternalGameDataArgs.h"
#include "hub/runtime/ExternalGameLaunchStateArgs.h"
#include "hub/runtime/NativeGameLaunchStateArgs.h"
#include "hub/runtime/NativeGameStateArgs.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/di/IInitializable.h"

namespace platform {
class DiContainer;
}

namespace hub {

// The hub's top-level state machine: boot, menu, loading, launching and running
// a game. The states are built through the container once the scene's bindings
// are made and live as long as this machine; they keep a plain reference back to
// it, since it owns them. Main thread only.
class FSMCore final : public IHubBoot,
                      public IHubGameLoader,
                      public platform::IInitializable,
                      public platform::IDisposable {
public:
    using Inject = platform::Deps<platform::DiContainer>;
    using Interfaces = platform::Implements<IHubBoot, IHubGameLoader, platform::IInitializable, platform::IDisposable>;

    explicit FSMCore(std::shared_ptr<platform::DiContainer> container);

    const framework::IStateMachine& Machine() const { return _fsm; }

    // Builds and registers the seven states.
    void Initialize() override;

    void Boot() override;
    void Menu();
    void LoadGame(std::shared_ptr<const GamePreviewModel> data) override;
    void LoadNativeGame(NativeGameLaunchStateArgs args);
    void LoadExternalGame(ExternalGameLaunchStateArgs args);
    void RunNativeGame(NativeGameStateArgs data);
    void RunExternalGame(ExternalGameDataArgs args);

    // Leaves the active state; no transition is logged.
    void Dispose() override;

private:
    std::shared_ptr<platform::DiContainer> _container;
    framework::LiteStateMachine _fsm;
};

}  // namespace hub
