#include "framework/windows/WindowUI.h"

#include "platform/scene/SceneObject.h"

namespace framework {

void WindowUI::Reset() {
    if (!group) group = GetComponent<platform::CanvasGroup>();
}

std::string WindowUI::Describe() const { return group ? std::string() : "no group"; }

}  // namespace framework
