/*
 * Registers the community app tile under its key; the shared game tile builder does the layout,
 * here with CommunityGameItemUI as the component.
 */
#include "hub/ui/CommunityGameItemTemplate.h"

#include <string>

#include "hub/ui/CommunityGameItemUI.h"
#include "hub/ui/GameItemTemplate.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

const platform::TemplateRegistrar registered(std::string(CommunityGameItemTemplate::Key),
                                             &CommunityGameItemTemplate::Build);

}  // namespace

platform::SceneObject& CommunityGameItemTemplate::Build(platform::Transform* parent) {
    // The window's template later fetches that component from the loaded object.
    return GameItemTemplate::Build<CommunityGameItemUI>("CommunityGameItem", parent).Object();
}

}  // namespace hub
