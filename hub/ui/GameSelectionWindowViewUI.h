#pragma once

#include "hub/ui/CatalogWindowViewUI.h"
#include "hub/ui/GameSelectionWindowAction.h"
#include "hub/ui/GameSelectionWindowButtonUI.h"

namespace hub {

// The home window: one vertical list of the catalog's rows over the bottom bar.
class GameSelectionWindowViewUI
    : public CatalogWindowViewUI<GameSelectionWindowAction, GameSelectionWindowButtonUI> {};

}  // namespace hub
