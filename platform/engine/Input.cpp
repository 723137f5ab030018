#include "platform/engine/Input.h"

#include "platform/core/Exception.h"

namespace platform {

namespace {

int touchCount = 0;

}  // namespace

int Input::TouchCount() { return touchCount; }

void Input::SetTouchCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeException("count", "A touch count cannot be negative.");
    touchCount = count;
}

void Input::Reset() { touchCount = 0; }

}  // namespace platform
