#pragma once

#include <memory>

#include "hub/ui/debug/DebuggerButtonUI.h"
#include "platform/di/InjectContext.h"

namespace hub {

class WindowsConductorUI;

// Opens the rate-us window unless one is open.
class RateUsDebugButtonUI : public DebuggerButtonUI,
                            public platform::InjectedBy<RateUsDebugButtonUI, WindowsConductorUI> {
public:
    void Construct(std::shared_ptr<WindowsConductorUI> conductor) { _conductor = std::move(conductor); }

protected:
    void ProcessDebugFeature() override;

private:
    std::shared_ptr<WindowsConductorUI> _conductor;
};

}  // namespace hub
