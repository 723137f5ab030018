#include "framework/input/SwipeDetector.h"

#include <array>

#include "platform/core/Exception.h"
#include "platform/engine/Time.h"

namespace framework {

namespace {

constexpr float DirectionEpsilon = 0.00001f;

// Tried in this order: the first close enough wins.
constexpr std::array<platform::Vector2, 4> AxisDirections{
    platform::Vector2{0.0f, 1.0f}, platform::Vector2{0.0f, -1.0f}, platform::Vector2{1.0f, 0.0f},
    platform::Vector2{-1.0f, 0.0f}};

}  // namespace

SwipeDetector::SwipeDetector(std::shared_ptr<IInputManager> inputManager,
                             std::shared_ptr<const InputSettings> settings)
    : _inputManager(std::move(inputManager)), _settings(std::move(settings)) {
    if (!_inputManager) throw platform::ArgumentNullException("inputManager");
    if (!_settings) throw platform::ArgumentNullException("settings");
    _start =
        _inputManager->OnStartInput().Add([this](platform::Vector2 p, bool ui) { OnStart(p, ui); });
    _end = _inputManager->OnEndInput().Add([this](platform::Vector2 p, bool ui) { OnEnd(p, ui); });
}

SwipeDetector::~SwipeDetector() { Dispose(); }

void SwipeDetector::Dispose() {
    if (_start) _inputManager->OnStartInput().Remove(*_start);
    if (_end) _inputManager->OnEndInput().Remove(*_end);
    _start.reset();
    _end.reset();
}

void SwipeDetector::OnStart(platform::Vector2 position, bool overUi) {
    _startPosition = position;
    _startTime = platform::Time::RealtimeSinceStartup();
    _startInUI = overUi;
}

void SwipeDetector::OnEnd(platform::Vector2 position, bool overUi) {
    _endPosition = position;
    if (_startInUI && overUi) return;
    Evaluate(platform::Time::RealtimeSinceStartup() - _startTime);
}

void SwipeDetector::Evaluate(double elapsedSeconds) {
    if (elapsedSeconds > _settings->MaxSwipeTimeSeconds()) return;
    const platform::Vector2 swipe = _endPosition - _startPosition;
    const float length = swipe.Magnitude();
    if (length < _settings->SwipeMinimumDistance()) return;
    const platform::Vector2 direction =
        length > DirectionEpsilon ? swipe / length : platform::Vector2::Zero();
    for (const platform::Vector2 axis : AxisDirections) {
        if (platform::Vector2::Dot(direction, axis) <= _settings->DirectionThreshold()) continue;
        OnSwipe.Raise(_startPosition, _endPosition);
        OnSwipeNormalized.Raise(axis);
        return;
    }
}

}  // namespace framework
