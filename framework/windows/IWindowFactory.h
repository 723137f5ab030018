#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/windows/IMediator.h"
#include "framework/windows/ITabSwitcher.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/WindowUI.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// The tab bar interface of one tab enumeration, named at run time.
struct TabSwitcherType {
    // The interface's simple name, for messages.
    std::string name;
    // Whether an object carries a component implementing the interface.
    bool (*isCarriedBy)(const platform::SceneObject&);

    template <typename T>
    static TabSwitcherType Of() {
        return {platform::TypeName<ITabSwitcher<T>>(), [](const platform::SceneObject& object) {
                    return object.GetComponent<ITabSwitcher<T>>() != nullptr;
                }};
    }
};

// Turns mediator types into live windows, and makes the windows root and the
// tab bar. Every failure it detects raises an error; false means only that the
// final object is missing. A root of none means the top level of the scene.
class IWindowFactory {
public:
    virtual ~IWindowFactory() = default;

    virtual bool TryCreateWindowsRoot(platform::Transform* root, platform::Transform*& uiRoot) = 0;

    template <MediatorClass TMediator>
    bool TryCreateWindow(platform::Transform* root, std::shared_ptr<TMediator>& mediator,
                         WindowUI*& window) {
        std::shared_ptr<IMediator> created;
        const bool result = TryCreateWindowOf(MediatorType::Of<TMediator>(), root, created, window);
        mediator = std::dynamic_pointer_cast<TMediator>(created);
        return result && mediator != nullptr;
    }

    virtual bool TryCreateWindow(const MediatorType& mediatorType, platform::Transform* root,
                                 std::shared_ptr<IMediator>& mediator, WindowUI*& window) = 0;

    template <typename T>
    bool TryCreateTabSwitcher(platform::Transform* root, ITabSwitcher<T>*& switcher) {
        switcher = nullptr;
        if (platform::SceneObject* created = CreateTabSwitcherOf(TabSwitcherType::Of<T>(), root))
            switcher = created->GetComponent<ITabSwitcher<T>>();
        return switcher != nullptr;
    }

    // The generic forms with the type named at run time.
    virtual bool TryCreateWindowOf(const MediatorType& mediatorType, platform::Transform* root,
                                   std::shared_ptr<IMediator>& mediator, WindowUI*& window) = 0;
    // The new tab bar object, or none.
    virtual platform::SceneObject* CreateTabSwitcherOf(const TabSwitcherType& switcherType,
                                                       platform::Transform* root) = 0;
};

}  // namespace framework
