#pragma once

#include <functional>
#include <memory>

#include "app/hub/HubOptions.h"

namespace hub {

// Runs the hub program: the settings and folders the options name, the desktop
// window and the web views inside it (neither with --headless), the
// composition, a frame loop at the target frame rate until the window closes or
// a stop signal arrives (or the screenshot is written), then a clean end: the
// composition is disposed, the preferences are saved, the window closes.
class HubShell {
public:
    // Builds the hub's scene and services; what it returns is released at the
    // end (its destructor disposes the composition in order).
    using Composition = std::function<std::shared_ptr<void>(const HubOptions& options)>;

    HubShell(HubOptions options, Composition composition);

    // The process's exit code.
    int Run();

private:
    HubOptions options_;
    Composition composition_;
};

}  // namespace hub
