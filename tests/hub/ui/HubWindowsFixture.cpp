/*
 * Wires a container with the test's doubles, starts it, and takes the windows manager and the
 * conductor from it for the tests to drive. Tapping and listing windows both run a frame first, so
 * they see the scene after pending work has been done.
 */
#include "tests/hub/ui/HubWindowsFixture.h"

#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/transitions/GuiInstaller.h"
#include "framework/windows/WindowUI.h"
#include "hub/runtime/ContainerMediatorInstantiator.h"
#include "hub/runtime/ContainerObjectFactory.h"
#include "platform/core/DotNetText.h"

namespace uitest {

HubWindowsFixture::HubWindowsFixture(const std::function<void(platform::DiContainer&)>& bind) {
    container.Bind<hub::IHubBoot>().FromInstance(boot);
    container.Bind<hub::INetworkReachability>().FromInstance(network);
    container.Bind<platform::IReviewManager>().FromInstance(review);
    container.Bind<hub::IWebGameProvider>().FromInstance(provider);
    container.Bind<framework::IWindowsManager>()
        .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<framework::IWindowsManager> {
            // The container is resolved from itself because the mediator instantiator and the
            // object factory both take it as a shared handle.
            auto self = c.Resolve<platform::DiContainer>();
            auto factory = framework::GuiInstaller::WindowFactory(
                std::make_shared<hub::ContainerMediatorInstantiator>(self),
                framework::ResourceManagerInstaller::ByKey(), std::make_shared<hub::ContainerObjectFactory>(self));
            return std::make_shared<framework::WindowsManager>(factory, nullptr);
        })
        .AsSingle();
    container.Bind<hub::WindowsConductorUI>().AsSingle();
    // An empty std::function tests false and would throw if called, so the default argument adds
    // nothing.
    if (bind) bind(container);
    container.Start();
    manager = container.Resolve<framework::IWindowsManager>();
    conductor = container.Resolve<hub::WindowsConductorUI>();
}

// The destructor body runs before the members are destroyed, so the container and the scene scope
// still exist while the windows close.
HubWindowsFixture::~HubWindowsFixture() { manager->CloseWindows(); }

void HubWindowsFixture::Tap(const platform::SceneObject& target) {
    scope.Step();
    pointer.Tap(target);
}

platform::SceneObject& HubWindowsFixture::Find(platform::SceneObject& root, const std::string& name) {
    for (auto* transform : root.GetComponentsInChildren<platform::Transform>(true))
        if (transform->Object().Name() == name) return transform->Object();
    // ADD_FAILURE does not stop the test; the root is returned because the reference needs some
    // object to refer to.
    ADD_FAILURE() << "no " << name << " under " << root.Name();
    return root;
}

std::vector<std::string> HubWindowsFixture::OpenWindows() {
    scope.Step();
    std::vector<std::string> names;
    const auto views = platform::SceneObject::FindObjectsOfType<framework::WindowUI>(true);
    if (views.empty()) return names;
    // Whichever view comes first leads to the shared parent, and the stack order is then read from
    // that parent's children, not from the search result.
    const auto* root = views.front()->Object().Parent();
    for (const auto* child : root->Children()) {
        if (!child->IsAlive() || !child->GetComponent<framework::WindowUI>()) continue;
        names.push_back(platform::ReplaceAll(child->Name(), "(Clone)", ""));
    }
    return names;
}

}  // namespace uitest
