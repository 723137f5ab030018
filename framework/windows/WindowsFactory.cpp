#include "framework/windows/WindowsFactory.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace framework {

namespace {

struct Registration {
    const MediatorType* mediator;
    const WindowViewType* view;
};

struct Registry {
    std::mutex mutex;
    std::vector<Registration> pending;
    std::unordered_map<std::type_index, const WindowViewType*> map = [] {
        std::unordered_map<std::type_index, const WindowViewType*> created;
        created.reserve(5);
        return created;
    }();
};

Registry& Mediators() {
    static Registry registry;
    return registry;
}

}  // namespace

WindowsFactory::WindowsFactory(std::shared_ptr<IMediatorInstantiator> container,
                               std::shared_ptr<IResourceManager> resourceManager,
                               std::shared_ptr<IFactorySceneObjects> factory)
    : _container(std::move(container)),
      _resourceManager(std::move(resourceManager)),
      _factory(std::move(factory)),
      _uiRootPath("UI/UIRoot"),
      _uiTabSwitcherPath("UI/TabSwitcher") {
    FillMediatorMap();
}

WindowsFactory& WindowsFactory::WithParameter(std::string uIRootPath, std::string uiTabSwitcherPath) {
    _uiRootPath = std::move(uIRootPath);
    _uiTabSwitcherPath = std::move(uiTabSwitcherPath);
    return *this;
}

void WindowsFactory::RegisterPair(const MediatorType& mediator, const WindowViewType& view) {
    auto& registry = Mediators();
    std::lock_guard lock(registry.mutex);
    registry.pending.push_back({&mediator, &view});
}

void WindowsFactory::FillMediatorMap() {
    auto& registry = Mediators();
    std::lock_guard lock(registry.mutex);
    for (const auto& [mediator, view] : registry.pending) registry.map.try_emplace(mediator->Id(), view);
}

const std::unordered_map<std::type_index, const WindowViewType*>& WindowsFactory::WindowMediatorMap() {
    return Mediators().map;
}

std::string WindowsFactory::TemplatePath(const MediatorType& mediatorType) {
    return "UI/" + platform::ReplaceAll(mediatorType.Name(), "MediatorUI", "");
}

bool WindowsFactory::TryCreateWindow(const MediatorType& mediatorType, platform::Transform* root,
                                     std::shared_ptr<IMediator>& mediator, WindowUI*& window) {
    return CreateWindow(mediatorType, root, mediator, window, false);
}

bool WindowsFactory::TryCreateWindowOf(const MediatorType& mediatorType, platform::Transform* root,
                                       std::shared_ptr<IMediator>& mediator, WindowUI*& window) {
    return CreateWindow(mediatorType, root, mediator, window, true);
}

bool WindowsFactory::CreateWindow(const MediatorType& mediatorType, platform::Transform* root,
                                  std::shared_ptr<IMediator>& mediator, WindowUI*& window,
                                  bool generic) {
    mediator.reset();
    window = nullptr;
    const auto& map = WindowMediatorMap();
    const auto mapped = map.find(mediatorType.Id());
    if (mapped == map.end())
        throw platform::ArgumentNullException(
            mediatorType.Name(), fmt::format("For {0} Window type not found", mediatorType.FullName()));
    const WindowViewType& viewType = *mapped->second;

    const std::string path = TemplatePath(mediatorType);
    const auto windowTemplate = _resourceManager->LoadAsset<platform::SceneObject>(path);
    if (!windowTemplate)
        throw platform::ArgumentNullException(
            path, (generic ? "Can't load Template by path: " : "Can't load UI template by path: ") + path);
    if (!viewType.FindOn(*windowTemplate))
        throw platform::ArgumentNullException(
            viewType.Name(), fmt::format("Can't find \"{0}\" component in {1}{2}", viewType.FullName(),
                                         windowTemplate->ToString(), generic ? "." : ""));

    auto& instance = _factory->InstantiateTemplate(*windowTemplate, root);
    window = instance.GetComponent<WindowUI>();
    if (!window) return false;
    SetTransformValuesFromTemplate(*window, *windowTemplate);
    mediator = _container->Instantiate(mediatorType, *window);
    return mediator != nullptr;
}

void WindowsFactory::SetTransformValuesFromTemplate(WindowUI& window,
                                                    const platform::SceneObject& windowTemplate) {
    const auto& source = windowTemplate.GetTransform();
    auto& target = window.GetTransform();
    target.SetLocalPositionAndRotation(source.LocalPosition(), source.LocalRotation());
    target.SetLocalScale(source.LocalScale());
}

std::shared_ptr<platform::SceneObject> WindowsFactory::LoadRootTemplate(const std::string& path) const {
    auto found = _resourceManager->LoadAsset<platform::SceneObject>(path);
    if (!found)
        throw platform::ArgumentNullException(path, "Can't load UI template by path: " + path);
    return found;
}

bool WindowsFactory::TryCreateWindowsRoot(platform::Transform* root, platform::Transform*& uiRoot) {
    uiRoot = nullptr;
    const auto rootTemplate = LoadRootTemplate(_uiRootPath);
    uiRoot = &_factory->InstantiateTemplate(*rootTemplate, root).GetTransform();
    return uiRoot != nullptr;
}

platform::SceneObject* WindowsFactory::CreateTabSwitcherOf(const TabSwitcherType& switcherType,
                                                           platform::Transform* root) {
    const auto switcherTemplate = LoadRootTemplate(_uiTabSwitcherPath);
    if (!switcherType.isCarriedBy(*switcherTemplate))
        throw platform::ArgumentNullException(
            switcherTemplate->Name(), fmt::format("Can't find \"{0}\" component in {1}",
                                                  switcherType.name, switcherTemplate->ToString()));
    return &_factory->InstantiateTemplate(*switcherTemplate, root);
}

}  // namespace framework
