#include "tests/support/SceneScope.h"

#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/LayoutRebuilder.h"

namespace testsupport {

SceneScope::SceneScope(double frameSeconds) : frames_(frameSeconds) { Clear(); }

SceneScope::~SceneScope() { Clear(); }

void SceneScope::Clear() {
    platform::SceneManager::Reset();
    platform::Resources::Reset();
    platform::Screen::Reset();
    platform::LayoutRebuilder::Reset();
}

}  // namespace testsupport
