#include "bridge/JsonAnalyticsDataConverter.h"

#include <limits>

#include <fmt/format.h>

#include "platform/core/Exception.h"

namespace Quorvane {

AnalyticsEventData JsonAnalyticsDataConverter::ReadJson(std::string_view json) const {
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) {
        throw platform::FormatException(fmt::format("Analytics record is not a JSON object: {}", json));
    }
    const auto type = object.find("Type");
    if (type == object.end() || !type->is_number_integer()) {
        throw platform::FormatException(fmt::format("Analytics record has no integer Type: {}", json));
    }
    if (type->is_number_unsigned() && type->get<std::uint64_t>() >
                                         static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw platform::ArgumentOutOfRangeException("type", "Unsupported analytics type: " + type->dump());
    }
    const auto number = type->get<std::int64_t>();
    switch (number) {
        case static_cast<std::int64_t>(AnalyticsDataType::Undefined):
        case static_cast<std::int64_t>(AnalyticsDataType::FpsEvent):
            return AnalyticsEventData{static_cast<AnalyticsDataType>(number)};
        default:
            return GetExtendedAnalyticsData(number, object);
    }
}

AnalyticsEventData JsonAnalyticsDataConverter::GetExtendedAnalyticsData(std::int64_t type,
                                                                        const nlohmann::json&) const {
    throw platform::ArgumentOutOfRangeException("type", fmt::format("Unsupported analytics type: {}", type));
}

}  // namespace Quorvane
