#include "hub/runtime/FSMCore.h"

#include <utility>
#include <vector>

#include "hub/runtime/BootState.h"
#include "hub/runtime/ExternalGameLaunchState.h"
#include "hub/runtime/ExternalGameState.h"
#include "hub/runtime/LoadState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/NativeGameLaunchState.h"
#include "hub/runtime/NativeGameState.h"
#include "platform/di/DiContainer.h"

namespace hub {

FSMCore::FSMCore(std::shared_ptr<platform::DiContainer> container) : _container(std::move(container)) {
    _fsm.EnableLogger();
}

void FSMCore::Initialize() {
    std::vector<std::shared_ptr<framework::IState>> states{
        _container->Instantiate<BootState>(),
        _container->Instantiate<MenuState>(),
        _container->Instantiate<LoadState>(),
        _container->Instantiate<ExternalGameLaunchState>(),
        _container->Instantiate<ExternalGameState>(),
        _container->Instantiate<NativeGameLaunchState>(),
        _container->Instantiate<NativeGameState>(),
    };
    for (auto& state : states) _fsm.AddState(std::move(state));
}

void FSMCore::Boot() { _fsm.TransitTo<BootState>(); }

void FSMCore::Menu() { _fsm.TransitTo<MenuState>(); }

void FSMCore::LoadGame(std::shared_ptr<const GamePreviewModel> data) {
    _fsm.TransitTo<LoadState>(std::move(data));
}

void FSMCore::LoadNativeGame(NativeGameLaunchStateArgs args) {
    _fsm.TransitTo<NativeGameLaunchState>(std::move(args));
}

void FSMCore::LoadExternalGame(ExternalGameLaunchStateArgs args) {
    _fsm.TransitTo<ExternalGameLaunchState>(std::move(args));
}

void FSMCore::RunNativeGame(NativeGameStateArgs data) {
    _fsm.TransitTo<NativeGameState>(std::move(data));
}

void FSMCore::RunExternalGame(ExternalGameDataArgs args) {
    _fsm.TransitTo<ExternalGameState>(std::move(args));
}

void FSMCore::Dispose() {
    if (auto* active = _fsm.ActiveState()) active->Dispose();
}

}  // namespace hub
