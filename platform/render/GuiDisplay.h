#pragma once

#include "platform/render/DisplayList.h"

namespace platform {

// Appends what the last immediate-mode pass drew (GuiPass::Commands): each
// element's background stretched over its rectangle, then its text inside the
// style's padding.
void AppendGuiItems(DisplayList& list);

}  // namespace platform
