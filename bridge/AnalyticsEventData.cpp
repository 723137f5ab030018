#include "bridge/AnalyticsEventData.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane {

namespace {

std::string JsonNumber(float value) {
    return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

}  // namespace

std::string AnalyticsEventData::ToJson() const {
    return fmt::format(R"({{"Type":{}}})", static_cast<std::int32_t>(Type));
}

std::string FpsEvent::ToJson() const {
    return fmt::format(R"({{"Type":{},"AvgFps":{},"Fps20":{},"Fps30":{}}})",
                       static_cast<std::int32_t>(Type), JsonNumber(AvgFps), JsonNumber(Fps20),
                       JsonNumber(Fps30));
}

std::optional<AnalyticsEventData> ReadAnalyticsRecord(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto type = document.find("Type");
    if (type == document.end()) return std::nullopt;
    for (const AnalyticsDataType accepted : {AnalyticsDataType::Undefined, AnalyticsDataType::FpsEvent}) {
        if (*type == static_cast<std::int32_t>(accepted) && !type->is_number_float()) {
            return AnalyticsEventData{accepted};
        }
    }
    return std::nullopt;
}

}  // namespace Quorvane
