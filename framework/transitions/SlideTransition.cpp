#include "framework/transitions/SlideTransition.h"

#include <utility>

#include "framework/extensions/TransformExtensions.h"
#include "framework/transitions/TweenEnd.h"
#include "framework/transitions/WindowSettingsCheck.h"
#include "framework/transitions/WindowTransitionStatic.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"

namespace framework {

namespace {

platform::Tween MoveTo(SlideAxis axis, platform::Transform& motor, float point, float duration) {
    return axis == SlideAxis::X ? platform::Tweens::LocalMoveX(motor, point, duration, false)
                                : platform::Tweens::LocalMoveY(motor, point, duration, false);
}

}  // namespace

SlideTransition::SlideTransition(std::shared_ptr<WindowSettings> settings, SlideAxis axis)
    : _settings(std::move(settings)),
      _width(static_cast<float>(platform::Screen::Width())),
      _height(static_cast<float>(platform::Screen::Height())),
      _axis(axis) {}

platform::Task<> SlideTransition::Open(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    auto* rectangle = windowData.Rectangle.Get();
    if (!motor || !rectangle) return platform::Task<>::CompletedTask();
    if (_axis == SlideAxis::X)
        TransformExtensions::SetLocalX(*motor, StartedPoint(*rectangle));
    else
        TransformExtensions::SetLocalY(*motor, StartedPoint(*rectangle));
    auto tween = MoveTo(_axis, *motor, 0.0f, settings.MoveDuration()).SetEase(settings.OpenType());
    return TweenEnd(tween);
}

platform::Task<> SlideTransition::Close(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* motor = windowData.Motor.Get();
    auto* rectangle = windowData.Rectangle.Get();
    if (!motor || !rectangle) return platform::Task<>::CompletedTask();
    auto tween = MoveTo(_axis, *motor, EndPoint(*rectangle), settings.MoveDuration()).SetEase(settings.CloseType());
    return TweenEnd(tween);
}

float SlideTransition::PointBeside(const platform::RectTransform& rectangle, float side) const {
    const auto rect = rectangle.Rect();
    return _axis == SlideAxis::X ? WindowTransitionStatic::startPoint.x + side * rect.width
                                 : WindowTransitionStatic::startPoint.y + side * rect.height;
}

}  // namespace framework
