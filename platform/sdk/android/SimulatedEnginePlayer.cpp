#include "platform/sdk/android/SimulatedEnginePlayer.h"

#include "platform/sdk/android/AndroidJavaClass.h"

namespace platform {

SimulatedEnginePlayer::SimulatedEnginePlayer()
    : SimulatedJavaClass(std::string(EnginePlayerClassName)), activity_(std::string(ActivityClassName)) {}

JavaValue SimulatedEnginePlayer::GetStatic(const std::string& field) {
    if (field == CurrentActivityField) return activity_;
    return SimulatedJavaClass::GetStatic(field);
}

}  // namespace platform
