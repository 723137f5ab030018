#include "bridge/BridgeJsonMember.h"

#include "platform/core/DotNetText.h"

namespace Quorvane {

std::string BridgeJsonMember<std::string>::Read(const nlohmann::json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_null()) return {};
    if (node.is_boolean()) return platform::BoolText(node.get<bool>());
    if (node.is_number()) return node.dump();
    throw platform::FormatException("Unreadable text value: " + node.dump());
}

}  // namespace Quorvane
