#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/assets/IResourceManager.h"
#include "framework/windows/IWindowTransition.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/IWindowFactory.h"
#include "framework/windows/IWindowsManagerAsync.h"
#include "framework/windows/WindowSettings.h"
#include "platform/scene/Transform.h"

namespace framework {

// Assembles an application's windows: the windows factory, the windows manager
// and the window transitions, with the one WindowSettings record the animated
// transitions are built with. Main thread only.
class GuiInstaller {
public:
    static constexpr std::string_view ResourcesSettingsPath = "UI/WindowSettings";

    // Selects how the seven transition builders reuse instances: false (the
    // default) hands out one cached instance per kind, true a new one each call.
    static bool useCachedTransitions;

    // A windows factory with the template keys "UI/UIRoot" and "UI/TabSwitcher",
    // or the given ones.
    static std::shared_ptr<IWindowFactory> WindowFactory(
        std::shared_ptr<IMediatorInstantiator> mediatorBuilder,
        std::shared_ptr<IResourceManager> resourceManager,
        std::shared_ptr<IFactorySceneObjects> factory);
    static std::shared_ptr<IWindowFactory> WindowFactory(
        std::shared_ptr<IMediatorInstantiator> mediatorBuilder,
        std::shared_ptr<IResourceManager> resourceManager,
        std::shared_ptr<IFactorySceneObjects> factory, std::string uiRootPath,
        std::string uiTabSwitcherPath);

    // An asynchronous manager with `transition` for opening and closing; kept
    // as IWindowsManager it runs the synchronous operations and no transition.
    static std::shared_ptr<IWindowsManagerAsync> Manager(std::shared_ptr<IWindowFactory> windowFactory,
                                                         std::shared_ptr<IWindowTransition> transition,
                                                         platform::Transform* rootUi);
    static std::shared_ptr<IWindowsManagerAsync> ManagerAsync(
        std::shared_ptr<IWindowFactory> windowFactory, std::shared_ptr<IWindowTransition> transition,
        platform::Transform* rootUi);
    static std::shared_ptr<IWindowsManagerAsync> ManagerAsync(
        std::shared_ptr<IWindowFactory> windowFactory,
        std::shared_ptr<IWindowTransition> openTransition,
        std::shared_ptr<IWindowTransition> closeTransition, platform::Transform* rootUi);

    // The settings asset's record, kept for the transitions built from now on.
    static std::shared_ptr<WindowSettings> LoadDefaultSettingsFromResources();
    static void SetSettings(std::shared_ptr<WindowSettings> windowSettings);

    static std::shared_ptr<IWindowTransition> Vertical();
    static std::shared_ptr<IWindowTransition> VerticalInverted();
    static std::shared_ptr<IWindowTransition> Horizontal();
    static std::shared_ptr<IWindowTransition> HorizontalInverted();
    static std::shared_ptr<IWindowTransition> Bounced();
    static std::shared_ptr<IWindowTransition> Empty();
    static std::shared_ptr<IWindowTransition> Fade();
    // New on every call.
    static std::shared_ptr<IWindowTransition> Proxy(
        const std::vector<std::shared_ptr<IWindowTransition>>& transitions);
    static std::shared_ptr<IWindowTransition> Configurable(std::shared_ptr<IWindowTransition> open,
                                                           std::shared_ptr<IWindowTransition> close,
                                                           bool openNormalize, bool closeNormalize);

    // The start-up resets: no settings; no cached transitions and the flag false.
    static void ClearSettings();
    static void ClearTransitions();

private:
    template <typename T>
    static std::shared_ptr<IWindowTransition> Reuse(std::shared_ptr<IWindowTransition>& cached);

    static std::shared_ptr<WindowSettings> _settings;
    static std::shared_ptr<IWindowTransition> _vertical;
    static std::shared_ptr<IWindowTransition> _verticalInverted;
    static std::shared_ptr<IWindowTransition> _horizontal;
    static std::shared_ptr<IWindowTransition> _horizontalInverted;
    static std::shared_ptr<IWindowTransition> _bounced;
    static std::shared_ptr<IWindowTransition> _empty;
    static std::shared_ptr<IWindowTransition> _fade;
};

}  // namespace framework
