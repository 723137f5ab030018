/*
 * Two static objects tie the home window to its key and its mediator as the program starts; Build
 * then runs whenever the key's template is created.
 */
#include "hub/ui/GameSelectionWindowTemplate.h"

#include <string>

#include "framework/windows/WindowsFactory.h"
#include "hub/ui/CatalogWindowTemplate.h"
#include "hub/ui/GameSelectionWindowMediatorUI.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(GameSelectionWindowTemplate::Key),
                                             &GameSelectionWindowTemplate::Build);
// Pairs the mediator type with the view type that Build puts on the window.
const framework::MediatorRegistrar<GameSelectionWindowMediatorUI, GameSelectionWindowViewUI> paired;

}  // namespace

platform::SceneObject& GameSelectionWindowTemplate::Build(platform::Transform* parent) {
    return CatalogWindowTemplate::Build<GameSelectionWindowViewUI>("GameSelectionWindow", "Games", parent).Object();
}

}  // namespace hub
