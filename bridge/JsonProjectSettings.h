#pragma once

#include <memory>
#include <vector>

#include "bridge/JsonAnalyticsDataConverter.h"

namespace Quorvane {

// The JSON settings every default reading and writing of the process uses.
struct JsonSerializerSettings {
    std::vector<std::shared_ptr<const JsonAnalyticsDataConverter>> Converters;
};

class JsonProjectSettings {
public:
    JsonProjectSettings() = delete;

    // Installs, as the process-wide defaults, settings whose converters are one
    // JsonAnalyticsDataConverter.
    static void ApplySettings();
    // The installed defaults; none before ApplySettings.
    static std::shared_ptr<const JsonSerializerSettings> DefaultSettings();
};

}  // namespace Quorvane
