#include "framework/transitions/VerticalTransition.h"

#include <utility>

#include "framework/extensions/TransformExtensions.h"
#include "framework/transitions/TweenEnd.h"
#include "framework/transitions/WindowTransitionStatic.h"
#include "framework/transitions/WindowSettingsCheck.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"

namespace framework {

VerticalTransition::VerticalTransition(std::shared_ptr<WindowSettings> settings)
    : _settings(std::move(settings)),
      _width(static_cast<float>(platform::Screen::Width())),
      _height(static_cast<float>(platform::Screen::Height())) {}

platform::Task<> VerticalTransition::Open(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    auto* rectangle = windowData.Rectangle.Get();
    if (!motor || !rectangle) return platform::Task<>::CompletedTask();
    TransformExtensions::SetLocalY(*motor, GetStartedPointY(*rectangle));
    auto tween = platform::Tweens::LocalMoveY(*motor, 0.0f, settings.MoveDuration(), false)
                     .SetEase(settings.OpenType());
    return TweenEnd(tween);
}

platform::Task<> VerticalTransition::Close(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    auto* rectangle = windowData.Rectangle.Get();
    if (!motor || !rectangle) return platform::Task<>::CompletedTask();
    auto tween = platform::Tweens::LocalMoveY(*motor, GetEndPointY(*rectangle), settings.MoveDuration(), false)
                     .SetEase(settings.CloseType());
    return TweenEnd(tween);
}

float VerticalTransition::GetStartedPointY(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.y + rectangle.Rect().height;
}

float VerticalTransition::GetEndPointY(const platform::RectTransform& rectangle) const {
    return WindowTransitionStatic::startPoint.y - rectangle.Rect().height;
}

}  // namespace framework
