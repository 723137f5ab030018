#include "framework/transitions/GuiInstaller.h"

#include <type_traits>
#include <utility>

#include "framework/assets/ResourceManager.h"
#include "framework/transitions/BouncedTransition.h"
#include "framework/transitions/ConfigurableTransition.h"
#include "framework/transitions/EmptyTransition.h"
#include "framework/transitions/FadeTransition.h"
#include "framework/transitions/HorizontalInvertedTransition.h"
#include "framework/transitions/HorizontalTransition.h"
#include "framework/transitions/ParallelProxy.h"
#include "framework/transitions/VerticalInvertedTransition.h"
#include "framework/transitions/VerticalTransition.h"
#include "framework/windows/WindowSettingsAsset.h"
#include "framework/windows/WindowsFactory.h"
#include "framework/windows/WindowsManagerAsync.h"
#include "platform/core/Exception.h"

namespace framework {

bool GuiInstaller::useCachedTransitions = false;
std::shared_ptr<WindowSettings> GuiInstaller::_settings;
std::shared_ptr<IWindowTransition> GuiInstaller::_vertical;
std::shared_ptr<IWindowTransition> GuiInstaller::_verticalInverted;
std::shared_ptr<IWindowTransition> GuiInstaller::_horizontal;
std::shared_ptr<IWindowTransition> GuiInstaller::_horizontalInverted;
std::shared_ptr<IWindowTransition> GuiInstaller::_bounced;
std::shared_ptr<IWindowTransition> GuiInstaller::_empty;
std::shared_ptr<IWindowTransition> GuiInstaller::_fade;

std::shared_ptr<IWindowFactory> GuiInstaller::WindowFactory(
    std::shared_ptr<IMediatorInstantiator> mediatorBuilder,
    std::shared_ptr<IResourceManager> resourceManager, std::shared_ptr<IFactorySceneObjects> factory) {
    return std::make_shared<WindowsFactory>(std::move(mediatorBuilder), std::move(resourceManager),
                                            std::move(factory));
}

std::shared_ptr<IWindowFactory> GuiInstaller::WindowFactory(
    std::shared_ptr<IMediatorInstantiator> mediatorBuilder,
    std::shared_ptr<IResourceManager> resourceManager, std::shared_ptr<IFactorySceneObjects> factory,
    std::string uiRootPath, std::string uiTabSwitcherPath) {
    auto windowsFactory = std::make_shared<WindowsFactory>(
        std::move(mediatorBuilder), std::move(resourceManager), std::move(factory));
    windowsFactory->WithParameter(std::move(uiRootPath), std::move(uiTabSwitcherPath));
    return windowsFactory;
}

std::shared_ptr<IWindowsManagerAsync> GuiInstaller::Manager(std::shared_ptr<IWindowFactory> windowFactory,
                                                            std::shared_ptr<IWindowTransition> transition,
                                                            platform::Transform* rootUi) {
    return ManagerAsync(std::move(windowFactory), transition, transition, rootUi);
}

std::shared_ptr<IWindowsManagerAsync> GuiInstaller::ManagerAsync(
    std::shared_ptr<IWindowFactory> windowFactory, std::shared_ptr<IWindowTransition> transition,
    platform::Transform* rootUi) {
    return Manager(std::move(windowFactory), std::move(transition), rootUi);
}

std::shared_ptr<IWindowsManagerAsync> GuiInstaller::ManagerAsync(
    std::shared_ptr<IWindowFactory> windowFactory, std::shared_ptr<IWindowTransition> openTransition,
    std::shared_ptr<IWindowTransition> closeTransition, platform::Transform* rootUi) {
    return std::make_shared<WindowsManagerAsync>(std::move(windowFactory), rootUi, nullptr,
                                                 std::move(openTransition), std::move(closeTransition));
}

std::shared_ptr<WindowSettings> GuiInstaller::LoadDefaultSettingsFromResources() {
    ResourceManager resources;
    const auto asset = resources.LoadAsset<WindowSettingsAsset>(ResourcesSettingsPath);
    if (!asset)
        throw platform::ArgumentNullException(std::string(ResourcesSettingsPath),
                                              "Can't load SO settings. Path to so: " +
                                                  std::string(ResourcesSettingsPath));
    _settings = asset->_defaultSettings;
    return _settings;
}

void GuiInstaller::SetSettings(std::shared_ptr<WindowSettings> windowSettings) {
    _settings = std::move(windowSettings);
}

template <typename T>
std::shared_ptr<IWindowTransition> GuiInstaller::Reuse(std::shared_ptr<IWindowTransition>& cached) {
    const auto make = [] {
        if constexpr (std::is_same_v<T, EmptyTransition>)
            return std::make_shared<T>();
        else
            return std::make_shared<T>(_settings);
    };
    // A set flag asks for a new instance each time; the shared one is for a clear flag.
    if (useCachedTransitions) return make();
    if (!cached) cached = make();
    return cached;
}

std::shared_ptr<IWindowTransition> GuiInstaller::Vertical() { return Reuse<VerticalTransition>(_vertical); }
std::shared_ptr<IWindowTransition> GuiInstaller::VerticalInverted() {
    return Reuse<VerticalInvertedTransition>(_verticalInverted);
}
std::shared_ptr<IWindowTransition> GuiInstaller::Horizontal() {
    return Reuse<HorizontalTransition>(_horizontal);
}
std::shared_ptr<IWindowTransition> GuiInstaller::HorizontalInverted() {
    return Reuse<HorizontalInvertedTransition>(_horizontalInverted);
}
std::shared_ptr<IWindowTransition> GuiInstaller::Bounced() { return Reuse<BouncedTransition>(_bounced); }
std::shared_ptr<IWindowTransition> GuiInstaller::Empty() { return Reuse<EmptyTransition>(_empty); }
std::shared_ptr<IWindowTransition> GuiInstaller::Fade() { return Reuse<FadeTransition>(_fade); }

std::shared_ptr<IWindowTransition> GuiInstaller::Proxy(
    const std::vector<std::shared_ptr<IWindowTransition>>& transitions) {
    return std::make_shared<ParallelProxy>(transitions);
}

std::shared_ptr<IWindowTransition> GuiInstaller::Configurable(std::shared_ptr<IWindowTransition> open,
                                                              std::shared_ptr<IWindowTransition> close,
                                                              bool openNormalize, bool closeNormalize) {
    return std::make_shared<ConfigurableTransition>(std::move(open), std::move(close), openNormalize,
                                                    closeNormalize);
}

void GuiInstaller::ClearSettings() { _settings.reset(); }

void GuiInstaller::ClearTransitions() {
    _vertical.reset();
    _verticalInverted.reset();
    _horizontal.reset();
    _horizontalInverted.reset();
    _bounced.reset();
    _empty.reset();
    _fade.reset();
    useCachedTransitions = false;
}

}  // namespace framework
