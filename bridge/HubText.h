#pragma once

#include <string>
#include <string_view>

#include "bridge/GameHubCommand.h"

namespace Quorvane {

// The hub-to-game text: the command's member name, ";" and the values (nothing
// after the ";" when there are none). A value outside the enumeration is written
// as its number.
std::string HubText(GameHubCommand command, std::string_view values = {});

}  // namespace Quorvane
