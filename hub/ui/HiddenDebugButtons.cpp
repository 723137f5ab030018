/*
 * Creates a debug button only if its key is registered, and otherwise does nothing.
 */
#include "hub/ui/HiddenDebugButtons.h"

#include "platform/scene/Resources.h"

namespace hub {

void HiddenDebugButtons::Place(platform::Transform* parent, std::string_view key) {
    if (platform::Resources::Has(key)) platform::Resources::Instantiate(key, parent);
}

}  // namespace hub
