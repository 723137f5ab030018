#include "framework/transitions/ConfigurableTransition.h"

#include <utility>

#include "framework/transitions/WindowTransitionStatic.h"

namespace framework {

ConfigurableTransition::ConfigurableTransition(std::shared_ptr<IWindowTransition> open,
                                               std::shared_ptr<IWindowTransition> close,
                                               bool openNormalize, bool closeNormalize)
    : _open(std::move(open)),
      _close(std::move(close)),
      _openNormalize(openNormalize),
      _closeNormalize(closeNormalize) {}

platform::Task<> ConfigurableTransition::Open(WindowData<IMediator> windowData) {
    if (_openNormalize) Normalize(windowData);
    return _open ? _open->Open(std::move(windowData)) : platform::Task<>::CompletedTask();
}

platform::Task<> ConfigurableTransition::Close(WindowData<IMediator> windowData) {
    if (_closeNormalize) Normalize(windowData);
    return _close ? _close->Close(std::move(windowData)) : platform::Task<>::CompletedTask();
}

void ConfigurableTransition::Normalize(const WindowData<IMediator>& windowData) {
    if (windowData.Mediator) windowData.Mediator->SetPosition(WindowTransitionStatic::startPoint);
    if (auto* motor = windowData.Motor.Get()) motor->SetLocalScale(platform::Vector3::One());
}

}  // namespace framework
