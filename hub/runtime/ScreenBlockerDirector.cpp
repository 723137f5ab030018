#include "hub/runtime/ScreenBlockerDirector.h"

#include <utility>
#include <vector>

#include "hub/runtime/FSMCore.h"
#include "hub/core/TasksExtensions.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

ScreenBlockerDirector::ScreenBlockerDirector(std::shared_ptr<FSMCore> fsm,
                                             std::shared_ptr<WindowsConductorUI> conductor)
    : _fsm(*fsm), _conductor(std::move(conductor)) {
    _sceneLoaded = platform::SceneManager::SceneLoaded().Add(
        [this](platform::Scene&, platform::LoadSceneMode) { ForceTryBlockAsync(); });
}

ScreenBlockerDirector::~ScreenBlockerDirector() { Dispose(); }

bool ScreenBlockerDirector::HasNetwork() const {
    return platform::Application::InternetReachability() != platform::NetworkReachability::NotReachable;
}

void ScreenBlockerDirector::ForceTryBlockAsync() {
    if (_cancellationTokenSource.IsCancellationRequested()) return;
    WatchLoop(_cancellationTokenSource.Token()).Forget();
}

void ScreenBlockerDirector::Dispose() {
    if (_sceneLoaded == 0) return;
    platform::SceneManager::SceneLoaded().Remove(_sceneLoaded);
    _sceneLoaded = 0;
    TasksExtensions::SafeCancelAndDispose(&_cancellationTokenSource);
}

platform::Task<> ScreenBlockerDirector::WatchLoop(platform::CancellationToken token) {
    while (true) {
        // A cancelled wait ends the loop before anything of this watcher is touched.
        co_await platform::Delay(1.0, platform::DelayType::DeltaTime, token);
        Check();
    }
}

void ScreenBlockerDirector::Check() {
    const bool online = HasNetwork() && !platform::Input::GetKey(platform::KeyCode::I);
    if (online && _isBlocked) {
        _isBlocked = false;
        std::vector<std::shared_ptr<NoInternetWindowMediatorUI>> windows;
        if (!_conductor->TryGetExists(windows)) return;
        for (const auto& window : windows) _conductor->Close(window);
        _fsm.Boot();
    } else if (!online && !_isBlocked) {
        _isBlocked = true;
        if (!_conductor->Has<NoInternetWindowMediatorUI>()) _conductor->OpenNoInternet();
    }
}

}  // namespace hub
