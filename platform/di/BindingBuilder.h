#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/di/Binding.h"
#include "platform/di/Deps.h"
#include "platform/di/ResolutionException.h"

namespace platform {

namespace detail {

// Defined with DiContainer, which the builders only know by name.
template <typename C, typename... Extra>
std::shared_ptr<C> Create(DiContainer& container, Extra&&... extra);
template <typename T>
std::shared_ptr<T> ResolveFrom(DiContainer& container);

}  // namespace detail

// Scope options shared by every builder stage; each returns the stage it was called on.
template <typename Self>
class ScopeOptions {
public:
    // One instance per context, shared by every contract of the binding.
    Self AsSingle() const {
        binding_->scope = BindingScope::Single;
        return Stage();
    }

    // A new instance for every resolution.
    Self AsTransient() const {
        binding_->scope = BindingScope::Transient;
        return Stage();
    }

    // Built when the context starts instead of on first use.
    Self NonLazy() const {
        binding_->nonLazy = true;
        return Stage();
    }

protected:
    explicit ScopeOptions(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}
    Self Stage() const { return static_cast<const Self&>(*this); }

    std::shared_ptr<Binding> binding_;
};

// A binding whose source is an instance or a method.
class ScopeBuilder : public ScopeOptions<ScopeBuilder> {
public:
    explicit ScopeBuilder(std::shared_ptr<Binding> binding) : ScopeOptions(std::move(binding)) {}
};

// A binding built through C's constructor.
template <typename C>
class ConcreteBuilder : public ScopeOptions<ConcreteBuilder<C>> {
public:
    explicit ConcreteBuilder(std::shared_ptr<Binding> binding)
        : ScopeOptions<ConcreteBuilder<C>>(std::move(binding)) {}

    // Values handed to C's constructor ahead of its injected dependencies. The
    // instance is then the binding's own, not shared with other bindings of C.
    template <typename... Args>
    ConcreteBuilder WithArguments(Args... args) const {
        this->binding_->factory = [values = std::make_tuple(std::move(args)...)](
                                      DiContainer& container) -> std::shared_ptr<void> {
            return std::apply(
                [&](const auto&... value) { return detail::Create<C>(container, value...); },
                values);
        };
        this->binding_->sharedKey.reset();
        return *this;
    }
};

// The first stage of `Bind<Contracts...>()`: choose where instances come from.
template <typename... Contracts>
class BindingBuilder {
    static_assert(sizeof...(Contracts) > 0, "A binding needs at least one contract type");
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    explicit BindingBuilder(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}

    // Every contract resolves to a C built by the container. A C whose
    // constructor needs more than its dependencies needs WithArguments.
    template <typename C>
    ConcreteBuilder<C> To() const {
        SetSource<C>([](DiContainer& container) -> std::shared_ptr<void> {
            if constexpr (IsInjectable<C>)
                return detail::Create<C>(container);
            else
                throw ResolutionException("'" + TypeName<C>() +
                                          "' needs constructor arguments: bind it WithArguments.");
        });
        binding_->sharedKey = std::type_index(typeid(C));
        return ConcreteBuilder<C>(binding_);
    }

    // Every contract resolves to an object that already exists.
    template <typename C>
    ScopeBuilder FromInstance(std::shared_ptr<C> instance) const {
        if (!instance) throw ArgumentNullException("instance");
        SetSource<C>([instance](DiContainer&) -> std::shared_ptr<void> { return instance; });
        binding_->scope = BindingScope::Single;
        return ScopeBuilder(binding_);
    }

    // `method(container)` returns a std::shared_ptr of the instance, with the
    // binding's own container to resolve from; called once for a single binding.
    // Also the hook for instances found on scene objects.
    template <typename Method>
    ScopeBuilder FromMethod(Method method) const {
        using C = typename std::invoke_result_t<Method&, DiContainer&>::element_type;
        SetSource<C>([method = std::move(method)](DiContainer& container) -> std::shared_ptr<void> {
            return method(container);
        });
        return ScopeBuilder(binding_);
    }

    // The instance is `getter(object)` for the container's own TObject, for
    // instances that another resolved object holds (a component of a scene object).
    template <typename TObject, typename Getter>
    ScopeBuilder FromResolveGetter(Getter getter) const {
        return FromMethod([getter = std::move(getter)](DiContainer& container) {
            return getter(*detail::ResolveFrom<TObject>(container));
        });
    }

    // Shorthands of a binding of a class to itself: `Bind<Foo>().AsSingle()`.
    ConcreteBuilder<First> AsSingle() const
        requires(sizeof...(Contracts) == 1)
    {
        return To<First>().AsSingle();
    }
    ConcreteBuilder<First> AsTransient() const
        requires(sizeof...(Contracts) == 1)
    {
        return To<First>().AsTransient();
    }
    ConcreteBuilder<First> NonLazy() const
        requires(sizeof...(Contracts) == 1)
    {
        return To<First>().NonLazy();
    }
    template <typename... Args>
    ConcreteBuilder<First> WithArguments(Args... args) const
        requires(sizeof...(Contracts) == 1)
    {
        return To<First>().WithArguments(std::move(args)...);
    }

private:
    template <typename C, typename Factory>
    void SetSource(Factory factory) const {
        static_assert((std::is_convertible_v<C*, Contracts*> && ...),
                      "The bound class must derive publicly from every contract type");
        binding_->factory = std::move(factory);
        binding_->builtType = &typeid(C);
        binding_->sharedKey.reset();
        binding_->contracts = {BindingContract{std::type_index(typeid(Contracts)), &typeid(Contracts),
                                               &detail::Upcast<C, Contracts>}...};
    }

    std::shared_ptr<Binding> binding_;
};

}  // namespace platform
