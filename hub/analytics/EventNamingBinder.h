#pragma once

#include <string>

#include "hub/analytics/EventType.h"
#include "hub/core/AdPlace.h"

namespace hub {

// The wire names of the statistics record kinds and of the ad places. Neither
// table names the value 0: asking for it raises KeyNotFoundException.
class EventNamingBinder {
public:
    const std::string& operator[](EventType type) const;
    const std::string& operator[](AdPlace place) const;
};

}  // namespace hub
