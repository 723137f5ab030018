#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/IDisposable.h"
#include "platform/di/Binding.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Deps.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/ResolutionException.h"

namespace platform {

namespace detail {

// Marks one object under construction on this thread: names it in resolution
// errors and turns a dependency cycle into an error instead of endless recursion.
class BuildFrame {
public:
    // Throws ResolutionException when `key` is already under construction.
    BuildFrame(const void* key, const std::type_info& type);
    ~BuildFrame();
    BuildFrame(const BuildFrame&) = delete;
    BuildFrame& operator=(const BuildFrame&) = delete;
};

}  // namespace detail

// A context of the dependency-injection container: its bindings, the instances
// it has built and their lifecycle. A project context has no parent; a scene
// context names the project context as parent and falls back to it for
// everything it does not bind itself.
//
// Lifecycle roles follow the contracts a binding is made under (the binding must
// name IInitializable, ITickable, ILateTickable or IDisposable, for instance
// through BindInterfacesTo):
// - Start() builds the eager bindings in binding order, then every start hook and
//   per-frame hook, then runs the start hooks in binding order and adds the tick
//   steps to the frame loop.
// - Dispose() disposes the scene contexts first, removes the tick steps, then
//   disposes this context's single instances in reverse creation order.
// Transient instances belong to whoever asked for them and are not disposed.
// Main thread only.
//
//   DiContainer project;
//   project.Bind<IClock>().To<SystemClock>().AsSingle();
//   project.BindInterfacesTo<Director>().AsSingle().NonLazy();
//   DiContainer scene(project);
//   scene.Bind<IWindows>().FromMethod([](DiContainer& c) { return MakeWindows(c); }).AsSingle();
//   scene.Start();  // starts the project first
//   auto mediator = scene.Instantiate<MenuMediator>(view);
class DiContainer {
public:
    DiContainer();
    explicit DiContainer(DiContainer& parent);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return parent_; }
    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }

    // Bindings are made before Start, and kept in the order they were made.
    template <typename... Contracts>
    BindingBuilder<Contracts...> Bind() {
        return BindingBuilder<Contracts...>(AddBinding(
            {BindingContract{std::type_index(typeid(Contracts)), &typeid(Contracts)}...}));
    }

    // Every interface C lists in `C::Interfaces` resolves to the same C.
    template <typename C>
    ConcreteBuilder<C> BindInterfacesTo() {
        static_assert(DeclaresInterfaces<C>, "BindInterfacesTo needs C::Interfaces");
        return BindAll(static_cast<typename C::Interfaces*>(nullptr)).template To<C>();
    }

    // As BindInterfacesTo, and C itself as well.
    template <typename C>
    ConcreteBuilder<C> BindInterfacesAndSelfTo() {
        static_assert(DeclaresInterfaces<C>, "BindInterfacesAndSelfTo needs C::Interfaces");
        return BindAllAndSelf<C>(static_cast<typename C::Interfaces*>(nullptr)).template To<C>();
    }

    // The one instance bound to T here or in a parent context; the container
    // itself for DiContainer. Missing or ambiguous: ResolutionException.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        if constexpr (std::is_same_v<T, DiContainer>) {
            ThrowIfDisposed(typeid(T));
            // Non-owning: whoever owns the context keeps it alive.
            return std::shared_ptr<DiContainer>(std::shared_ptr<DiContainer>(), this);
        } else {
            return std::static_pointer_cast<T>(ResolveErased(typeid(T), false));
        }
    }

    // As Resolve, but nullptr when nothing binds T.
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), true));
    }

    // Every instance bound to T: this context's in binding order, then the parent's.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAllErased(typeid(T)))
            all.push_back(std::static_pointer_cast<T>(std::move(object)));
        return all;
    }

    // A new T, not bound and not kept: the extra arguments come first in its
    // constructor, then the dependencies T::Inject names, resolved in that order.
    template <typename T, typename... Extra>
    std::shared_ptr<T> Instantiate(Extra&&... extra) {
        detail::BuildFrame frame(nullptr, typeid(T));
        return Construct<T>(static_cast<typename InjectOf<T>::type*>(nullptr),
                            std::forward<Extra>(extra)...);
    }

    void Start();
    void Dispose();

private:
    template <typename C, typename... Extra>
    friend std::shared_ptr<C> detail::Create(DiContainer& container, Extra&&... extra);

    template <typename T, typename... Ds, typename... Extra>
    std::shared_ptr<T> Construct(Deps<Ds...>*, Extra&&... extra) {
        static_assert(IsInjectable<T, Extra...>,
                      "The constructor must take the extra arguments, then a std::shared_ptr "
                      "of each type in Inject, in that order");
        // A braced list resolves left to right, so creation order is declaration order.
        std::tuple<std::shared_ptr<Ds>...> deps{Resolve<Ds>()...};
        return std::apply(
            [&](auto&... dep) {
                return std::make_shared<T>(std::forward<Extra>(extra)..., std::move(dep)...);
            },
            deps);
    }

    template <typename... Interfaces>
    BindingBuilder<Interfaces...> BindAll(Implements<Interfaces...>*) {
        return Bind<Interfaces...>();
    }
    template <typename Self, typename... Interfaces>
    BindingBuilder<Self, Interfaces...> BindAllAndSelf(Implements<Interfaces...>*) {
        return Bind<Self, Interfaces...>();
    }

    std::shared_ptr<Binding> AddBinding(std::vector<BindingContract> contracts);
    std::shared_ptr<void> ResolveErased(const std::type_info& type, bool optional);
    std::vector<std::shared_ptr<void>> ResolveAllErased(const std::type_info& type);
    std::shared_ptr<void> Produce(Binding& binding);
    std::shared_ptr<BindingSlot> SlotOf(Binding& binding);
    template <typename I>
    std::vector<std::shared_ptr<I>> CollectLocal();
    void ThrowIfDisposed(const std::type_info& type) const;
    void InstallTickSteps();
    void RemoveTickSteps();
    void RunTicks();
    void RunLateTicks();
    void DisposeInstances();

    DiContainer* parent_ = nullptr;
    std::vector<DiContainer*> children_;
    std::vector<std::shared_ptr<Binding>> bindings_;
    std::map<std::type_index, std::shared_ptr<BindingSlot>> sharedSlots_;
    std::vector<std::shared_ptr<BindingSlot>> created_;
    std::vector<std::shared_ptr<ITickable>> tickables_;
    std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
    std::string tickStepName_;
    std::string lateTickStepName_;
    bool started_ = false;
    bool disposed_ = false;
};

namespace detail {

template <typename C, typename... Extra>
std::shared_ptr<C> Create(DiContainer& container, Extra&&... extra) {
    return container.Construct<C>(static_cast<typename InjectOf<C>::type*>(nullptr),
                                  std::forward<Extra>(extra)...);
}

template <typename T>
std::shared_ptr<T> ResolveFrom(DiContainer& container) {
    return container.Resolve<T>();
}

}  // namespace detail

}  // namespace platform
