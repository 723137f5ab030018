/*
 * A debug button that is given the ads director through Construct and shares ownership of it, so
 * that ProcessDebugFeature, the base class's hook, has it at hand.
 */
#pragma once

#include <memory>

#include "hub/core/IAdsDirector.h"
#include "hub/ui/debug/DebuggerButtonUI.h"
#include "platform/di/InjectContext.h"

namespace hub {

// Opens the ad network's own debug screen.
class AdsDebugButtonUI : public DebuggerButtonUI, public platform::InjectedBy<AdsDebugButtonUI, IAdsDirector> {
public:
    void Construct(std::shared_ptr<IAdsDirector> adsDirector) { _adsDirector = std::move(adsDirector); }

protected:
    void ProcessDebugFeature() override;

private:
    std::shared_ptr<IAdsDirector> _adsDirector;
};

}  // namespace hub
