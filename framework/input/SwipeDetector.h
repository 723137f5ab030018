#pragma once

#include <memory>
#include <optional>

#include "framework/input/IInputManager.h"
#include "framework/input/InputSettings.h"
#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"
#include "platform/core/Math.h"

namespace framework {

// Four-direction swipes of the primary pointer, heard from the manager's start
// and end events from construction until Dispose. The swipe's duration is
// taken on the engine's real-time clock (the manual clock in tests).
class SwipeDetector : public platform::IDisposable {
public:
    // ArgumentNullException for a missing manager or missing settings.
    SwipeDetector(std::shared_ptr<IInputManager> inputManager,
                  std::shared_ptr<const InputSettings> settings);
    ~SwipeDetector() override;
    SwipeDetector(const SwipeDetector&) = delete;
    SwipeDetector& operator=(const SwipeDetector&) = delete;

    // Start and end position.
    platform::Event<platform::Vector2, platform::Vector2> OnSwipe;
    // The axis direction: up, down, right or left as a unit vector.
    platform::Event<platform::Vector2> OnSwipeNormalized;

    void Dispose() override;

private:
    void OnStart(platform::Vector2 position, bool overUi);
    void OnEnd(platform::Vector2 position, bool overUi);
    void Evaluate(double elapsedSeconds);

    std::shared_ptr<IInputManager> _inputManager;
    std::shared_ptr<const InputSettings> _settings;
    platform::Vector2 _endPosition;
    platform::Vector2 _startPosition;
    double _startTime = 0.0;
    bool _startInUI = false;

    std::optional<platform::Subscription> _start;
    std::optional<platform::Subscription> _end;
};

}  // namespace framework
