#include "framework/transitions/BouncedTransition.h"

#include <utility>

#include "framework/transitions/TweenEnd.h"
#include "framework/transitions/WindowSettingsCheck.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"

namespace framework {

BouncedTransition::BouncedTransition(std::shared_ptr<WindowSettings> settings)
    : _settings(std::move(settings)),
      _width(static_cast<float>(platform::Screen::Width())),
      _height(static_cast<float>(platform::Screen::Height())) {}

platform::Task<> BouncedTransition::Open(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    if (!motor || !windowData.Mediator) return platform::Task<>::CompletedTask();
    const auto& bounce = settings._bouncedOpen;
    const float half = bounce._duration * 0.5f;
    windowData.Mediator->SetActive(false);
    motor->SetLocalScale(_openStartedScale);
    std::weak_ptr<IMediator> mediator = windowData.Mediator;
    auto scale = platform::Tweens::Scale(*motor, 1.0f, half).SetEase(bounce._ease).OnStart([mediator] {
        if (auto shown = mediator.lock()) shown->SetActive(true);
    });
    auto sequence = platform::Tweens::CreateSequence();
    sequence.AppendInterval(half / PositiveSynchronicity(settings)).Append(scale);
    return TweenEnd(sequence);
}

platform::Task<> BouncedTransition::Close(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    if (!motor || !windowData.Mediator) return platform::Task<>::CompletedTask();
    const auto& bounce = settings._bouncedClose;
    auto sequence = platform::Tweens::CreateSequence();
    sequence.Append(platform::Tweens::Scale(*motor, _closeEndScale, bounce._duration * 0.5f).SetEase(bounce._ease));
    std::weak_ptr<IMediator> mediator = windowData.Mediator;
    return TweenEnd(sequence, [mediator] {
        if (auto hidden = mediator.lock()) hidden->SetActive(false);
    });
}

}  // namespace framework
