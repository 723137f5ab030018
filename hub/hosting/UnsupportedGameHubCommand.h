#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace hub {

// A bridge command the hub does not take from a game; the message is the
// command's member name (its number when it names no member).
class UnsupportedGameHubCommand : public platform::Exception {
public:
    explicit UnsupportedGameHubCommand(std::string command) : platform::Exception(std::move(command)) {}
};

}  // namespace hub
