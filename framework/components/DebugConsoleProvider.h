#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace framework {

// Loads the in-game debug console from the built-in resources when it wakes,
// unless it is set to remove its own object instead (the default). A loaded
// console goes away when as many fingers as set touch the screen at once.
class DebugConsoleProvider : public platform::Component {
public:
    // The console package's template among the built-in resources.
    static constexpr std::string_view ConsoleTemplatePath = "DebugConsole";

    bool EnableSelfDestruct() const { return _enableSelfDestruct; }
    void SetEnableSelfDestruct(bool value) { _enableSelfDestruct = value; }
    bool EnableInEditor() const { return _enableInEditor; }
    void SetEnableInEditor(bool value) { _enableInEditor = value; }
    int CountTouchToDestroy() const { return _countTouchToDestroy; }
    void SetCountTouchToDestroy(int count) { _countTouchToDestroy = count; }

    // The loaded console; none before loading and once removed.
    platform::SceneObject* CachedConsole() const { return _cachedConsole.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _enableSelfDestruct = true;
    bool _enableInEditor = false;
    int _countTouchToDestroy = 5;
    platform::Handle<platform::SceneObject> _cachedConsole;
};

}  // namespace framework
