#pragma once

#include <optional>

namespace platform {

// Whether GTK was started on the main context (none: not tried yet). Kept apart
// from GtkMainContext so that code sharing the main context without GTK can ask
// without linking the toolkit.
std::optional<bool>& MainContextStarted();

}  // namespace platform
