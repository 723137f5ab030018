/*
 * Numbers the outcomes of the dependency check and pairs each with its name for the EnumNames
 * lookup. SimulatedFirebaseApp casts a failed answer's code straight to this type, so the values
 * are part of how answers are written: code 3 gives UnavailableMissing.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform::firebase {

// What the check of the library's dependencies found; Available is 0.
enum class DependencyStatus : std::uint8_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

}  // namespace platform::firebase

template <>
struct platform::EnumNames<platform::firebase::DependencyStatus> {
    using E = platform::firebase::DependencyStatus;
    // Eight entries for the values 0 to 7; the count has to grow together with the enum.
    static constexpr std::array<std::pair<E, std::string_view>, 8> entries{{
        {E::Available, "Available"},
        {E::UnavailableDisabled, "UnavailableDisabled"},
        {E::UnavailableInvalid, "UnavailableInvalid"},
        {E::UnavailableMissing, "UnavailableMissing"},
        {E::UnavailablePermission, "UnavailablePermission"},
        {E::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
        {E::UnavailableUpdating, "UnavailableUpdating"},
        {E::UnavailableOther, "UnavailableOther"},
    }};
};
