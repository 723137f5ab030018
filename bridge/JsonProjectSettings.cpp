#include "bridge/JsonProjectSettings.h"

#include <atomic>

namespace Quorvane {

namespace {

std::atomic<std::shared_ptr<const JsonSerializerSettings>>& Defaults() {
    static std::atomic<std::shared_ptr<const JsonSerializerSettings>> settings;
    return settings;
}

}  // namespace

void JsonProjectSettings::ApplySettings() {
    auto settings = std::make_shared<JsonSerializerSettings>();
    settings->Converters.push_back(std::make_shared<JsonAnalyticsDataConverter>());
    Defaults().store(std::move(settings));
}

std::shared_ptr<const JsonSerializerSettings> JsonProjectSettings::DefaultSettings() {
    return Defaults().load();
}

}  // namespace Quorvane
