#include "hub/runtime/SessionDirector.h"

#include "hub/runtime/BoolIntExtensions.h"
#include "platform/core/Guid.h"
#include "platform/engine/PlayerPrefs.h"

namespace hub {

SessionDirector::SessionDirector()
    : counts_(platform::PlayerPrefs::GetInt(SessionWatcherSaveKey, 0)), id_(platform::NewGuid()) {
    platform::PlayerPrefs::SetInt(SessionWatcherSaveKey, counts_ + 1);
    // Saved at once: a run that ends without a clean exit still counts.
    platform::PlayerPrefs::Save();
}

bool SessionDirector::IsRateUsView() const {
    return BoolIntExtensions::ToBool(platform::PlayerPrefs::GetInt(RateUsViewKey, 0));
}

void SessionDirector::SetIsRateUsView(bool value) {
    platform::PlayerPrefs::SetInt(RateUsViewKey, BoolIntExtensions::ToInt(value));
    platform::PlayerPrefs::Save();
}

}  // namespace hub
