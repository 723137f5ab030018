/*
 * Numbers the statistics record kinds and pairs each number with a text for code that prints enum
 * values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The kinds of statistics record.
enum class EventType : std::int32_t {
    Unknown = 0,
    ShowAd = 1,
    FPSReport = 2,
    PlaytimeReport = 3,
    StartSession = 4,
    ShowBundle = 5,
    StartBundle = 6,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::EventType> {
    using E = hub::EventType;
    // The size must match the list: with 7 declared and 6 given, the last entry would be value 0
    // with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 7> entries{{
        {E::Unknown, "Unknown"},
        {E::ShowAd, "ShowAd"},
        {E::FPSReport, "FPSReport"},
        {E::PlaytimeReport, "PlaytimeReport"},
        {E::StartSession, "StartSession"},
        {E::ShowBundle, "ShowBundle"},
        {E::StartBundle, "StartBundle"},
    }};
};
