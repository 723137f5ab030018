#pragma once

#include <functional>
#include <optional>

#include "platform/sdk/admob/ConsentTypes.h"

namespace platform::admob {

// The consent SDK that goes with the ad network.
class IConsentInformation {
public:
    virtual ~IConsentInformation() = default;

    using FormCallback = std::function<void(std::optional<FormError>)>;

    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    // Updates the consent information with the default request parameters.
    virtual void Update(FormCallback onUpdated) = 0;
    virtual void ShowPrivacyOptionsForm(FormCallback onDismissed) = 0;
    virtual void LoadAndShowConsentFormIfRequired(FormCallback onDone) = 0;
};

}  // namespace platform::admob
