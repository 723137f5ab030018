#include "bridge/HubText.h"

namespace Quorvane {

std::string HubText(GameHubCommand command, std::string_view values) {
    std::string text = platform::ToString(command);
    text += ';';
    text += values;
    return text;
}

}  // namespace Quorvane
