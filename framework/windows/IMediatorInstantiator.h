#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/di/DiContainer.h"

namespace framework {

class IMediator;
class WindowUI;

// The view handed to a mediator's constructor: it converts to a reference of
// whichever view class the constructor's parameter names. A view of another
// class: ArgumentException.
class WindowArgument {
public:
    explicit WindowArgument(WindowUI& windowUI) : windowUI_(&windowUI) {}

    template <typename TWindow>
        requires std::is_base_of_v<WindowUI, std::remove_cv_t<TWindow>>
    operator TWindow&() const {
        if (auto* window = dynamic_cast<TWindow*>(windowUI_)) return *window;
        throw platform::ArgumentException(
            "The view is not a " + platform::TypeName<std::remove_cv_t<TWindow>>() + ".", "windowUI");
    }

private:
    WindowUI* windowUI_;
};

// A type as IMediatorInstantiator's type-erased operation takes it: its names,
// whether it is a mediator, and how a container builds one for a view.
class MediatorType {
public:
    template <typename T>
    static const MediatorType& Of() {
        static const MediatorType type(typeid(T), std::is_base_of_v<IMediator, T>, &BuildWith<T>);
        return type;
    }

    std::type_index Id() const { return id_; }
    std::string Name() const { return platform::ShortTypeName(*info_); }
    std::string FullName() const { return platform::FullTypeName(*info_); }
    bool IsMediator() const { return isMediator_; }

    // A new mediator from `container`, the view as its constructor's first
    // argument and its dependencies after it; null for a type that is no mediator.
    std::shared_ptr<IMediator> Build(platform::DiContainer& container, WindowUI& windowUI) const {
        return build_(container, windowUI);
    }

private:
    using Builder = std::shared_ptr<IMediator> (*)(platform::DiContainer&, WindowUI&);

    MediatorType(const std::type_info& info, bool isMediator, Builder build)
        : id_(info), info_(&info), isMediator_(isMediator), build_(build) {}

    template <typename T>
    static std::shared_ptr<IMediator> BuildWith(platform::DiContainer& container, WindowUI& windowUI) {
        if constexpr (std::is_base_of_v<IMediator, T>)
            return container.Instantiate<T>(WindowArgument(windowUI));
        else
            return nullptr;
    }

    std::type_index id_;
    const std::type_info* info_;
    bool isMediator_;
    Builder build_;
};

// Builds window mediators for their views over the application's source of
// services. A missing result counts as a failed creation.
class IMediatorInstantiator {
public:
    virtual ~IMediatorInstantiator() = default;

    template <typename TMediator>
    std::shared_ptr<TMediator> Instantiate(WindowUI& windowUI) {
        static_assert(std::is_base_of_v<IMediator, TMediator>, "TMediator must be a mediator class");
        return std::dynamic_pointer_cast<TMediator>(
            Instantiate(MediatorType::Of<TMediator>(), windowUI));
    }

    virtual std::shared_ptr<IMediator> Instantiate(const MediatorType& mediatorType,
                                                   WindowUI& windowUI) = 0;
};

}  // namespace framework
