#pragma once

#include "platform/scene/Component.h"

namespace framework {

// The base of the components that show localized content.
class LocalizableBehaviour : public platform::Component {};

}  // namespace framework
