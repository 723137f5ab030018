#pragma once

#include "platform/core/IDisposable.h"

namespace hub {

// The controller that feeds the categories window's list while it is active.
class ICatalogView : public platform::IDisposable {};

}  // namespace hub
