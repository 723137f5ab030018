#include "framework/components/DebugConsoleProvider.h"

#include <string>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/scene/Resources.h"

namespace framework {

void DebugConsoleProvider::Awake() {
    if (_enableSelfDestruct) {
        platform::SceneObject::Destroy(Object());
        return;
    }
    if (!platform::Application::IsEditor()) {
        Log::Warning("Turn on DebugConsoleProvider");
        if (_enableInEditor)
            Log::Marked(Log::ErroredType(),
                        "The debug console will be loaded; skip it in a development build.",
                        Log::Color::Red);
    }
    if (!_enableInEditor) return;
    platform::SceneObject* console = platform::Resources::Instantiate(ConsoleTemplatePath);
    if (!console) {
        Log::Warning(fmt::format("Debug console template \"{}\" was not found", ConsoleTemplatePath));
        return;
    }
    _cachedConsole = console;
}

void DebugConsoleProvider::Update() {
    platform::SceneObject* console = _cachedConsole.Get();
    if (!console || platform::Input::TouchCount() != _countTouchToDestroy) return;
    platform::SceneObject::Destroy(*console);
    _cachedConsole.Reset();
}

}  // namespace framework
