#include "bridge/AnalyticsEventData.h"

#include <cmath>

#include <fmt/format.h>

#include "bridge/JsonAnalyticsDataConverter.h"
#include "platform/core/Exception.h"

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
    try {
        return JsonAnalyticsDataConverter().ReadJson(json);
    } catch (const platform::FormatException&) {
        return std::nullopt;
    } catch (const platform::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

}  // namespace Quorvane
