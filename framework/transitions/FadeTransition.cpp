#include "framework/transitions/FadeTransition.h"

#include <utility>

#include "framework/transitions/TweenEnd.h"
#include "framework/transitions/WindowSettingsCheck.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

namespace {

platform::Tween Alpha(platform::CanvasGroup& group, float endValue, float duration) {
    platform::Handle<platform::CanvasGroup> handle(group);
    return platform::Tweens::To([handle] { return handle ? handle->Alpha() : 0.0f; },
                                [handle](float alpha) {
                                    if (handle) handle->SetAlpha(alpha);
                                },
                                endValue, duration)
        .SetTarget(group);
}

}  // namespace

FadeTransition::FadeTransition(std::shared_ptr<WindowSettings> settings) : _settings(std::move(settings)) {}

platform::Task<> FadeTransition::Open(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* group = windowData.Group.Get();
    if (!group) return platform::Task<>::CompletedTask();
    const float half = settings.FadeDuration() * 0.5f;
    group->SetAlpha(0.0f);
    auto sequence = platform::Tweens::CreateSequence();
    sequence.AppendInterval(half / PositiveSynchronicity(settings))
        .Append(Alpha(*group, 1.0f, half).SetEase(settings.OpenType()));
    return TweenEnd(sequence);
}

platform::Task<> FadeTransition::Close(WindowData<IMediator> windowData) {
    const auto& settings = RequireSettings(_settings);
    auto* group = windowData.Group.Get();
    if (!group) return platform::Task<>::CompletedTask();
    auto sequence = platform::Tweens::CreateSequence();
    sequence.Append(Alpha(*group, 0.0f, settings.FadeDuration() * 0.5f).SetEase(settings.CloseType()));
    return TweenEnd(sequence);
}

}  // namespace framework
