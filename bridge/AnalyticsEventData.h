#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Quorvane {

// Kind of a game's analytics record: the number in its "Type" member.
enum class AnalyticsDataType : std::int32_t {
    Undefined = 0,
    FpsEvent = 1,
};

}  // namespace Quorvane

template <>
struct platform::EnumNames<Quorvane::AnalyticsDataType> {
    using E = Quorvane::AnalyticsDataType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> entries{{
        {E::Undefined, "Undefined"},
        {E::FpsEvent, "FpsEvent"},
    }};
};

namespace Quorvane {

// An analytics record as a game sends it: {"Type":n} followed by the members of
// the record kind.
struct AnalyticsEventData {
    AnalyticsDataType Type = AnalyticsDataType::Undefined;

    std::string ToJson() const;
};

// Frame-rate sample: {"Type":n,"AvgFps":x,"Fps20":x,"Fps30":x}. A value that is
// not finite has no JSON number and is written null.
struct FpsEvent : AnalyticsEventData {
    float AvgFps = 0;
    float Fps20 = 0;
    float Fps30 = 0;

    std::string ToJson() const;
};

// The record the text holds, when it is a JSON object whose "Type" is the integer
// 0 or 1; anything else (no "Type", another number or kind, text that is not a
// JSON object) reads as nothing. Members beyond "Type" are not kept.
std::optional<AnalyticsEventData> ReadAnalyticsRecord(std::string_view json);

}  // namespace Quorvane
