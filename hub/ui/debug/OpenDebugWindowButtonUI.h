#pragma once

#include <memory>

#include "hub/ui/debug/DebuggerButtonUI.h"
#include "platform/di/InjectContext.h"

namespace hub {

class WindowsConductorUI;

// Opens the debug window.
class OpenDebugWindowButtonUI : public DebuggerButtonUI,
                                public platform::InjectedBy<OpenDebugWindowButtonUI, WindowsConductorUI> {
public:
    void Construct(std::shared_ptr<WindowsConductorUI> conductorUI) { _conductorUI = std::move(conductorUI); }

protected:
    void ProcessDebugFeature() override;

private:
    std::shared_ptr<WindowsConductorUI> _conductorUI;
};

}  // namespace hub
