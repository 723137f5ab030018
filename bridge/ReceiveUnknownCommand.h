#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace Quorvane {

// A game-to-hub message on a path the protocol does not know; the message is the path.
class ReceiveUnknownCommand : public platform::Exception {
public:
    explicit ReceiveUnknownCommand(std::string path) : platform::Exception(std::move(path)) {}
};

}  // namespace Quorvane
