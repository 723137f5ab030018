#pragma once

#include <memory>
#include <type_traits>

namespace platform {

// The constructor dependencies of an injectable class, in constructor order:
//   using Inject = platform::Deps<IBar, IBaz>;
// for a constructor taking (extra arguments..., shared_ptr<IBar>, shared_ptr<IBaz>).
// A class without `Inject` is built from its extra arguments alone.
template <typename... Ts>
struct Deps {};

// The interfaces a class exposes to "all interfaces" bindings:
//   using Interfaces = platform::Implements<IFoo, IDisposable, ITickable>;
template <typename... Ts>
struct Implements {};

template <typename T>
struct InjectOf {
    using type = Deps<>;
};

template <typename T>
    requires requires { typename T::Inject; }
struct InjectOf<T> {
    using type = typename T::Inject;
};

template <typename T, typename DepsList, typename... Extra>
struct ConstructibleFrom;

template <typename T, typename... Ds, typename... Extra>
struct ConstructibleFrom<T, Deps<Ds...>, Extra...>
    : std::is_constructible<T, Extra..., std::shared_ptr<Ds>...> {};

// Whether T's constructor takes these extra arguments followed by its dependencies.
template <typename T, typename... Extra>
inline constexpr bool IsInjectable = ConstructibleFrom<T, typename InjectOf<T>::type, Extra...>::value;

template <typename T>
concept DeclaresInterfaces = requires { typename T::Interfaces; };

}  // namespace platform
