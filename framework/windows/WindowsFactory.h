#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/assets/IResourceManager.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/IWindowFactory.h"
#include "framework/windows/WindowViewType.h"

namespace framework {

// Turns a mediator type into a live window: finds the mediator's view class,
// loads the window template "UI/" + the mediator's name without "MediatorUI",
// instantiates it under the given root with the template's own placement and
// has the mediator built for the view. Also makes the windows root and the tab bar.
//
// Which view class a mediator class drives is registered once per pair (the
// class of the mediator constructor's view parameter), at load time:
//   const framework::MediatorRegistrar<BootHubWindowMediatorUI, BootHubWindow> registered;
class WindowsFactory : public IWindowFactory {
public:
    using IWindowFactory::TryCreateWindow;

    WindowsFactory(std::shared_ptr<IMediatorInstantiator> container,
                   std::shared_ptr<IResourceManager> resourceManager,
                   std::shared_ptr<IFactorySceneObjects> factory);

    // Replaces both template keys; for set-up right after construction.
    WindowsFactory& WithParameter(std::string uIRootPath, std::string uiTabSwitcherPath);

    const std::string& UIRootPath() const { return _uiRootPath; }
    const std::string& UITabSwitcherPath() const { return _uiTabSwitcherPath; }

    bool TryCreateWindowsRoot(platform::Transform* root, platform::Transform*& uiRoot) override;
    bool TryCreateWindow(const MediatorType& mediatorType, platform::Transform* root,
                         std::shared_ptr<IMediator>& mediator, WindowUI*& window) override;
    bool TryCreateWindowOf(const MediatorType& mediatorType, platform::Transform* root,
                           std::shared_ptr<IMediator>& mediator, WindowUI*& window) override;
    platform::SceneObject* CreateTabSwitcherOf(const TabSwitcherType& switcherType,
                                               platform::Transform* root) override;

    // "UI/" + the mediator type's simple name with every "MediatorUI" removed.
    static std::string TemplatePath(const MediatorType& mediatorType);

    // Registers the view class of a mediator class. Registrations are taken into
    // WindowMediatorMap by each factory construction; a mediator already mapped
    // keeps its first view class.
    template <MediatorClass TMediator, typename TView>
        requires std::is_base_of_v<WindowUI, TView> && (!std::is_same_v<WindowUI, TView>)
    static void Register() {
        RegisterPair(MediatorType::Of<TMediator>(), WindowViewType::Of<TView>());
    }

    // Which view class each mediator class drives; one map for the process.
    static const std::unordered_map<std::type_index, const WindowViewType*>& WindowMediatorMap();

private:
    static void RegisterPair(const MediatorType& mediator, const WindowViewType& view);
    static void FillMediatorMap();

    bool CreateWindow(const MediatorType& mediatorType, platform::Transform* root,
                      std::shared_ptr<IMediator>& mediator, WindowUI*& window, bool generic);
    std::shared_ptr<platform::SceneObject> LoadRootTemplate(const std::string& path) const;
    static void SetTransformValuesFromTemplate(WindowUI& window, const platform::SceneObject& windowTemplate);

    std::shared_ptr<IMediatorInstantiator> _container;
    std::shared_ptr<IResourceManager> _resourceManager;
    std::shared_ptr<IFactorySceneObjects> _factory;
    std::string _uiRootPath;
    std::string _uiTabSwitcherPath;
};

// Defined at namespace scope in a source file: registers the pair at load time.
template <MediatorClass TMediator, typename TView>
struct MediatorRegistrar {
    MediatorRegistrar() { WindowsFactory::Register<TMediator, TView>(); }
};

}  // namespace framework
