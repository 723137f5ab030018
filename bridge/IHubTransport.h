#pragma once

#include <string_view>

#include "bridge/MessageFields.h"

namespace Quorvane {

// How a game build reaches the hub: one game-to-hub message, a path ("message",
// "progress" or "debuglog") and its fields, as the page's send(path, fields)
// carries it.
class IHubTransport {
public:
    virtual ~IHubTransport() = default;
    virtual void Send(std::string_view path, const MessageFields& fields) = 0;
};

}  // namespace Quorvane
