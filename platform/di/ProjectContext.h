#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/DiContainer.h"

namespace platform {

// The app's one project-level context. Templates are installers registered by
// resource path; the context is made, on first need, from the template at the
// current resource path and then kept for the run, whatever the path becomes.
// Main thread only.
class ProjectContext {
public:
    using Installer = std::function<void(DiContainer& project)>;

    static constexpr std::string_view DefaultResourcePath = "ProjectContext";

    static void RegisterTemplate(std::string resourcePath, Installer installer);
    static bool HasTemplate(std::string_view resourcePath);

    // A process-wide setting; DefaultResourcePath at start.
    static std::string ResourcePath();
    static void SetResourcePath(std::string resourcePath);

    static bool HasInstance();
    // Made from the template at ResourcePath when there is none yet (not started:
    // its first scene context starts it). ArgumentException for a path without template.
    static DiContainer& EnsureInstance();
    // Disposes the context and forgets it; templates stay. App end and tests.
    static void Reset();
};

}  // namespace platform
