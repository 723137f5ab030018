#include "platform/tween/TweenRunner.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/InstalledStep.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {

bool IsDropped(const detail::TweenCore& tween) { return tween.IsKilled() || tween.IsNested(); }

// A tween whose callbacks or setter throw is reported and ended; the others go on.
template <typename Step>
void Guarded(detail::TweenCore& tween, const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        EngineLogger::Default().Log(LogType::Exception, fmt::format("Tween: {}", error.what()),
                                    tween.LogContext());
        try {
            tween.Finish();
        } catch (const std::exception& again) {
            EngineLogger::Default().Log(LogType::Exception, fmt::format("Tween: {}", again.what()),
                                        tween.LogContext());
        }
    }
}

// The tweens of one installation of the step. The step owns it, so tweens
// running when the engine is reset go with it.
class Session {
public:
    void Add(std::shared_ptr<detail::TweenCore> tween) {
        tween->SetCreationFrame(Time::FrameCount());
        tweens_.push_back(std::move(tween));
    }

    std::vector<std::shared_ptr<detail::TweenCore>> Running() const {
        std::vector<std::shared_ptr<detail::TweenCore>> running;
        for (const auto& tween : tweens_)
            if (!IsDropped(*tween)) running.push_back(tween);
        return running;
    }

    void Run() {
        const double scaled = Time::Seconds();
        const double unscaled = Time::UnscaledSeconds();
        const double scaledDelta = scaled - lastScaled_;
        const double unscaledDelta = unscaled - lastUnscaled_;
        lastScaled_ = scaled;
        lastUnscaled_ = unscaled;
        // Tweens made by the callbacks are not in the snapshot; they run from the next frame on.
        const auto snapshot = tweens_;
        for (const auto& tween : snapshot) {
            if (IsDropped(*tween) || tween->CreationFrame() == Time::FrameCount()) continue;
            Guarded(*tween, [&] {
                if (!tween->TargetsAlive())
                    tween->Finish();
                else if (tween->playing)
                    tween->Advance(tween->unscaledTime ? unscaledDelta : scaledDelta);
            });
        }
        std::erase_if(tweens_, [](const auto& tween) { return IsDropped(*tween); });
    }

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    double lastScaled_ = Time::Seconds();
    double lastUnscaled_ = Time::UnscaledSeconds();
};

InstalledStep<Session>& Step() {
    static InstalledStep<Session> step(TweenRunner::Phase, TweenRunner::StepName, &Session::Run);
    return step;
}

Session& CurrentSession() { return Step().Get(); }

}  // namespace

void TweenRunner::EnsureInstalled() { CurrentSession(); }

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    CurrentSession().Add(std::move(tween));
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenRunner::Running() {
    const auto session = Step().Current();
    return session ? session->Running() : std::vector<std::shared_ptr<detail::TweenCore>>{};
}

}  // namespace platform
