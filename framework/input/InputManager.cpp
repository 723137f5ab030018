#include "framework/input/InputManager.h"

#include "framework/log/Log.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

namespace framework {

using platform::Input;

void InputManager::Update() {
    const platform::Vector2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown(0) && onStartInput_.HasHandlers())
        onStartInput_.Raise(position, IsOverUi(position));
    if (Input::GetMouseButton(0) && onStayInput_.HasHandlers()) onStayInput_.Raise(position, false);
    if (Input::GetMouseButtonUp(0) && onEndInput_.HasHandlers())
        onEndInput_.Raise(position, IsOverUi(position));
}

bool InputManager::IsOverUi(platform::Vector2 position) {
    const platform::EventSystem* system = platform::EventSystem::Current();
    if (!system) {
        Log::Errored(NoEventSystemError);
        return false;
    }
    return !system->RaycastAll(position).empty();
}

}  // namespace framework
