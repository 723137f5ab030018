#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "framework/windows/WindowUI.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"

namespace framework {

// A view class named at run time: its names, and how to find a view of it (or
// of a class derived from it) on an object.
class WindowViewType {
public:
    template <typename TView>
        requires std::is_base_of_v<WindowUI, TView> && (!std::is_same_v<WindowUI, TView>)
    static const WindowViewType& Of() {
        static const WindowViewType type(typeid(TView), [](const platform::SceneObject& object) {
            return static_cast<WindowUI*>(object.GetComponent<TView>());
        });
        return type;
    }

    std::type_index Id() const { return std::type_index(*info_); }
    std::string Name() const { return platform::ShortTypeName(*info_); }
    std::string FullName() const { return platform::FullTypeName(*info_); }
    // The object's view of this class; none when it carries none.
    WindowUI* FindOn(const platform::SceneObject& object) const { return find_(object); }

private:
    using Finder = WindowUI* (*)(const platform::SceneObject&);
    WindowViewType(const std::type_info& info, Finder find) : info_(&info), find_(find) {}

    const std::type_info* info_;
    Finder find_;
};

}  // namespace framework
