#include "framework/transitions/EmptyTransition.h"

#include "framework/transitions/WindowTransitionStatic.h"

namespace framework {

platform::Task<> EmptyTransition::Open(WindowData<IMediator> windowData) { return Reset(windowData); }

platform::Task<> EmptyTransition::Close(WindowData<IMediator> windowData) { return Reset(windowData); }

platform::Task<> EmptyTransition::Reset(const WindowData<IMediator>& windowData) {
    if (auto* motor = windowData.Motor.Get()) {
        motor->SetLocalPosition(WindowTransitionStatic::startPoint);
        motor->SetLocalScale(platform::Vector3::One());
    }
    return platform::Task<>::CompletedTask();
}

}  // namespace framework
