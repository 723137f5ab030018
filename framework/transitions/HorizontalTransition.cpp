#include "framework/transitions/HorizontalTransition.h"

#include <utility>

#include "framework/extensions/TransformExtensions.h"
#include "framework/transitions/TweenEnd.h"
#include "framework/transitions/WindowTransitionStatic.h"
#include "framework/transitions/WindowSettingsCheck.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"

namespace framework {

HorizontalTransition::HorizontalTransition(std::shared_ptr<WindowSettings> settings)
    : _settings(std::move(settings)),
      _width(static_cast<float>(platform::Screen::Width())),
      _height(static_cast<float>(platform::Screen::Height())) {}

platform::Task<> HorizontalTransition::Open(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    auto* rectangle = windowData.Rectangle.Get();
    if (!motor || !rectangle) return platform::Task<>::CompletedTask();
    TransformExtensions::SetLocalX(*motor, GetStartedPointX(*rectangle));
    auto tween = platform::Tweens::LocalMoveX(*motor, 0.0f, settings.MoveDuration(), false)
                     .SetEase(settings.OpenType());
    return TweenEnd(tween);
}

platform::Task<> HorizontalTransition::Close(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    auto* rectangle = windowData.Rectangle.Get();
    if (!motor || !rectangle) return platform::Task<>::CompletedTask();
    auto tween = platform::Tweens::LocalMoveX(*motor, GetEndPointX(*rectangle), settings.MoveDuration(), false)
                     .SetEase(settings.CloseType());
    return TweenEnd(tween);
}

float HorizontalTransition::GetStartedPointX(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.x + rectangle.Rect().width;
}

float HorizontalTransition::GetEndPointX(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.x - rectangle.Rect().width;
}

}  // namespace framework
