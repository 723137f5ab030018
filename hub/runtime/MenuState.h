#pragma once

#include <memory>

#include "framework/fsm/IState.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/ISessionDirector.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/Deps.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Handle.h"

namespace platform {
class DiContainer;
}

namespace hub {

class FSMCore;
class RecurringAd;

// The player browses the catalog: a catalog window is open, the menu's two
// interstitial loops run and the menu camera is on. Offers the rate-us window
// once per device, never on the first entry of a run.
class MenuState final : public framework::IQuiteState {
public:
    using Inject = platform::Deps<FSMCore, platform::Camera, WindowsConductorUI, ISessionDirector,
                                  IAnalyticsDirector, platform::DiContainer>;

    MenuState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<platform::Camera> camera,
              std::shared_ptr<WindowsConductorUI> conductor, std::shared_ptr<ISessionDirector> sessionDirector,
              std::shared_ptr<IAnalyticsDirector> analyticsDirector, std::shared_ptr<platform::DiContainer> container);
    ~MenuState() override;

    void ActivateState(framework::IStateMachine& machine) override;
    void UpdateState() override {}
    void Dispose() override;

private:
    void SetupAd();

    FSMCore& _fsm;
    platform::Handle<platform::Camera> _camera;
    std::shared_ptr<RecurringAd> _recurringAd;
    std::shared_ptr<WindowsConductorUI> _conductor;
    std::shared_ptr<ISessionDirector> _sessionDirector;
    std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    int _countEntered = 0;
};

}  // namespace hub
