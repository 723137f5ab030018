#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace hub {

// A game's analytics payload that is no analytics record the hub takes.
class UnsupportedAnalyticsEventData : public platform::Exception {
public:
    explicit UnsupportedAnalyticsEventData(std::string message)
        : platform::Exception(std::move(message)) {}
};

}  // namespace hub
