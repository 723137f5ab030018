#include "framework/transitions/WindowSettingsCheck.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/core/Math.h"

namespace framework {

const WindowSettings& RequireSettings(const std::shared_ptr<WindowSettings>& settings) {
    if (!settings) throw platform::NullReferenceException();
    return *settings;
}

float PositiveSynchronicity(const WindowSettings& settings) {
    const float synchronicity = settings.Synchronicity();
    if (synchronicity > 0.0f) return synchronicity;
    Log::Warning(fmt::format("Window settings synchronicity {0} is not above 0; {1} is used instead",
                             platform::FloatText(synchronicity), platform::FloatText(platform::Mathf::Epsilon)));
    return platform::Mathf::Epsilon;
}

}  // namespace framework
