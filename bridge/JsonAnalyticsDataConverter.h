#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/AnalyticsEventData.h"

namespace Quorvane {

// Reads and writes the analytics records of the bridge by their "Type".
class JsonAnalyticsDataConverter {
public:
    virtual ~JsonAnalyticsDataConverter() = default;

    // A JSON object whose "Type" is an integer. Types 0 and 1 give the record
    // (members beyond "Type" are not kept); other types go to
    // GetExtendedAnalyticsData. Text that is not such an object raises
    // FormatException.
    AnalyticsEventData ReadJson(std::string_view json) const;

    std::string WriteJson(const AnalyticsEventData& record) const { return record.ToJson(); }
    std::string WriteJson(const FpsEvent& record) const { return record.ToJson(); }

protected:
    // The hook for further record kinds; this version knows none and raises
    // ArgumentOutOfRangeException.
    virtual AnalyticsEventData GetExtendedAnalyticsData(std::int64_t type,
                                                        const nlohmann::json& object) const;
};

}  // namespace Quorvane
