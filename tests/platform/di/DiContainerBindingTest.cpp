#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace di_binding_test {

using platform::DiContainer;
using platform::ResolutionException;

class IFoo {
public:
    virtual ~IFoo() = default;
};
class IBar {
public:
    virtual ~IBar() = default;
};
class IBaz {
public:
    virtual ~IBaz() = default;
};

class FooBar : public IFoo, public IBar {
public:
    using Interfaces = platform::Implements<IFoo, IBar>;
    FooBar() { ++built; }
    static inline int built = 0;
};

class Foo : public IFoo {};

class NeedsBar {
public:
    using Inject = platform::Deps<IBar>;
    explicit NeedsBar(std::shared_ptr<IBar> bar) : bar(std::move(bar)) {}
    std::shared_ptr<IBar> bar;
};

class NeedsBaz {
public:
    using Inject = platform::Deps<IBaz>;
    explicit NeedsBaz(std::shared_ptr<IBaz>) {}
};

class NeedsNeedsBaz {
public:
    using Inject = platform::Deps<NeedsBaz>;
    explicit NeedsNeedsBaz(std::shared_ptr<NeedsBaz>) {}
};

// A window view and a mediator whose constructor takes the view first.
struct WindowView {
    std::string name;
};
class WindowMediator {
public:
    using Inject = platform::Deps<IFoo, IBar>;
    WindowMediator(std::shared_ptr<WindowView> view, std::shared_ptr<IFoo> foo,
                   std::shared_ptr<IBar> bar)
        : view(std::move(view)), foo(std::move(foo)), bar(std::move(bar)) {}
    std::shared_ptr<WindowView> view;
    std::shared_ptr<IFoo> foo;
    std::shared_ptr<IBar> bar;
};

struct TimerConfig {
    int seconds;
};
class Timer {
public:
    using Inject = platform::Deps<IFoo>;
    Timer(TimerConfig config, std::shared_ptr<IFoo> foo) : config(config), foo(std::move(foo)) {}
    TimerConfig config;
    std::shared_ptr<IFoo> foo;
};

// A -> B -> A through their constructors.
class ICycleA {
public:
    virtual ~ICycleA() = default;
};
class ICycleB {
public:
    virtual ~ICycleB() = default;
};
class CycleA : public ICycleA {
public:
    using Inject = platform::Deps<ICycleB>;
    explicit CycleA(std::shared_ptr<ICycleB>) {}
};
class CycleB : public ICycleB {
public:
    using Inject = platform::Deps<ICycleA>;
    explicit CycleB(std::shared_ptr<ICycleA>) {}
};

class StatesHost {
public:
    using Inject = platform::Deps<DiContainer>;
    explicit StatesHost(std::shared_ptr<DiContainer> container) : container(std::move(container)) {}
    std::shared_ptr<DiContainer> container;
};

struct Camera {};
struct SceneObject {
    std::shared_ptr<Camera> camera = std::make_shared<Camera>();
};

TEST(DiContainerBindingTest, AllInterfacesResolveToOneInstanceBuiltOnFirstUse) {
    FooBar::built = 0;
    DiContainer container;
    container.BindInterfacesTo<FooBar>().AsSingle();

    EXPECT_EQ(FooBar::built, 0);
    const auto foo = container.Resolve<IFoo>();
    const auto bar = container.Resolve<IBar>();
    EXPECT_EQ(FooBar::built, 1);
    EXPECT_EQ(dynamic_cast<FooBar*>(foo.get()), dynamic_cast<FooBar*>(bar.get()));
    EXPECT_EQ(container.TryResolve<FooBar>(), nullptr);
}

TEST(DiContainerBindingTest, AllInterfacesAndSelfIncludesTheClass) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<FooBar>().AsSingle();

    const auto self = container.Resolve<FooBar>();
    EXPECT_EQ(container.Resolve<IFoo>().get(), static_cast<IFoo*>(self.get()));
    EXPECT_EQ(container.Resolve<IBar>().get(), static_cast<IBar*>(self.get()));
}

TEST(DiContainerBindingTest, SingleBindingsOfOneClassShareTheInstance) {
    DiContainer container;
    container.Bind<IFoo>().To<FooBar>().AsSingle();
    container.Bind<IBar>().To<FooBar>().AsSingle();
    container.Bind<FooBar>().AsSingle();

    const auto self = container.Resolve<FooBar>();
    EXPECT_EQ(container.Resolve<IFoo>().get(), static_cast<IFoo*>(self.get()));
    EXPECT_EQ(container.Resolve<IBar>().get(), static_cast<IBar*>(self.get()));
}

TEST(DiContainerBindingTest, TransientBindingsBuildEveryTime) {
    DiContainer container;
    container.Bind<IFoo>().To<Foo>().AsTransient();
    EXPECT_NE(container.Resolve<IFoo>(), container.Resolve<IFoo>());
}

TEST(DiContainerBindingTest, InterfaceToClassInjectsConstructorDependencies) {
    DiContainer container;
    container.BindInterfacesTo<FooBar>().AsSingle();
    container.Bind<NeedsBar>().AsSingle();

    const auto needsBar = container.Resolve<NeedsBar>();
    EXPECT_EQ(needsBar->bar, container.Resolve<IBar>());
    EXPECT_EQ(container.Resolve<NeedsBar>(), needsBar);
}

TEST(DiContainerBindingTest, FromInstanceHandsOutThatObject) {
    DiContainer container;
    const auto foo = std::make_shared<Foo>();
    container.Bind<IFoo>().FromInstance(foo);
    EXPECT_EQ(container.Resolve<IFoo>(), foo);
    EXPECT_THROW(container.Bind<IBar>().FromInstance(std::shared_ptr<FooBar>()),
                 platform::ArgumentNullException);
}

TEST(DiContainerBindingTest, FromMethodRunsOnceOnFirstUseWithItsContainer) {
    DiContainer container;
    container.Bind<IBar>().To<FooBar>().AsSingle();
    int calls = 0;
    container.Bind<NeedsBar>()
        .FromMethod([&](DiContainer& c) {
            ++calls;
            return std::make_shared<NeedsBar>(c.Resolve<IBar>());
        })
        .AsSingle();

    EXPECT_EQ(calls, 0);
    const auto first = container.Resolve<NeedsBar>();
    EXPECT_EQ(container.Resolve<NeedsBar>(), first);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->bar, container.Resolve<IBar>());
}

TEST(DiContainerBindingTest, FromResolveGetterTakesTheInstanceFromAResolvedObject) {
    DiContainer container;
    const auto object = std::make_shared<SceneObject>();
    container.Bind<SceneObject>().FromInstance(object);
    container.Bind<Camera>()
        .FromResolveGetter<SceneObject>([](SceneObject& o) { return o.camera; })
        .AsSingle();
    EXPECT_EQ(container.Resolve<Camera>(), object->camera);
}

TEST(DiContainerBindingTest, ASourceThatGivesNothingIsAnError) {
    DiContainer container;
    container.Bind<Camera>().FromMethod([](DiContainer&) { return std::shared_ptr<Camera>(); });
    try {
        container.Resolve<Camera>();
        FAIL() << "expected a resolution error";
    } catch (const ResolutionException& error) {
        EXPECT_EQ(error.Message(), "The source of 'Camera' gave no instance.");
    }
}

TEST(DiContainerBindingTest, InstantiateTakesExtraArgumentsFirst) {
    DiContainer container;
    container.BindInterfacesTo<FooBar>().AsSingle();
    const auto view = std::make_shared<WindowView>(WindowView{"BootHubWindow"});

    const auto mediator = container.Instantiate<WindowMediator>(view);
    EXPECT_EQ(mediator->view, view);
    EXPECT_EQ(mediator->foo, container.Resolve<IFoo>());
    EXPECT_EQ(mediator->bar, container.Resolve<IBar>());
    EXPECT_NE(container.Instantiate<WindowMediator>(view), mediator);
}

TEST(DiContainerBindingTest, WithArgumentsGivesTheConstructorItsExtraValues) {
    DiContainer container;
    container.Bind<IFoo>().To<Foo>().AsSingle();
    container.Bind<Timer>().AsSingle().WithArguments(TimerConfig{30});

    const auto timer = container.Resolve<Timer>();
    EXPECT_EQ(timer->config.seconds, 30);
    EXPECT_EQ(timer->foo, container.Resolve<IFoo>());
}

TEST(DiContainerBindingTest, ResolveAllGivesEveryBindingInOrder) {
    DiContainer container;
    const auto first = std::make_shared<Foo>();
    container.Bind<IFoo>().FromInstance(first);
    container.BindInterfacesTo<FooBar>().AsSingle();

    const auto all = container.ResolveAll<IFoo>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(dynamic_cast<FooBar*>(all[1].get()),
              dynamic_cast<FooBar*>(container.Resolve<IBar>().get()));
    EXPECT_TRUE(container.ResolveAll<IBaz>().empty());
}

TEST(DiContainerBindingTest, TheContainerResolvesToItself) {
    DiContainer container;
    container.Bind<StatesHost>().AsSingle();
    EXPECT_EQ(container.Resolve<StatesHost>()->container.get(), &container);
}

TEST(DiContainerBindingTest, ResolutionErrorsNameTheTypes) {
    struct Case {
        const char* name;
        void (*arrange)(DiContainer&);
        void (*act)(DiContainer&);
        const char* message;
    };
    const Case cases[] = {
        {"missing at top level", [](DiContainer&) {},
         [](DiContainer& c) { c.Resolve<IBaz>(); }, "Unable to resolve 'IBaz'."},
        {"missing while building a bound class",
         [](DiContainer& c) { c.Bind<NeedsBaz>().AsSingle(); },
         [](DiContainer& c) { c.Resolve<NeedsBaz>(); },
         "Unable to resolve 'IBaz' while building object with type 'NeedsBaz'."},
        {"missing two levels down",
         [](DiContainer& c) {
             c.Bind<NeedsBaz>().AsSingle();
             c.Bind<NeedsNeedsBaz>().AsSingle();
         },
         [](DiContainer& c) { c.Resolve<NeedsNeedsBaz>(); },
         "Unable to resolve 'IBaz' while building object with type 'NeedsBaz'."},
        {"missing while instantiating", [](DiContainer& c) { c.Bind<IFoo>().To<Foo>(); },
         [](DiContainer& c) { c.Instantiate<WindowMediator>(std::make_shared<WindowView>()); },
         "Unable to resolve 'IBar' while building object with type 'WindowMediator'."},
        {"bound twice",
         [](DiContainer& c) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             c.BindInterfacesTo<FooBar>().AsSingle();
         },
         [](DiContainer& c) { c.Resolve<IFoo>(); },
         "Found multiple matches when only one was expected for type 'IFoo'."},
        {"constructor arguments not given", [](DiContainer& c) { c.Bind<Timer>().AsSingle(); },
         [](DiContainer& c) { c.Resolve<Timer>(); },
         "'Timer' needs constructor arguments: bind it WithArguments."},
        {"no source", [](DiContainer& c) { c.Bind<IFoo>(); },
         [](DiContainer& c) { c.Resolve<IFoo>(); },
         "The binding of 'IFoo' has no source: give it To, FromInstance or FromMethod."},
        {"circular through single instances",
         [](DiContainer& c) {
             c.Bind<ICycleA>().To<CycleA>().AsSingle();
             c.Bind<ICycleB>().To<CycleB>().AsSingle();
         },
         [](DiContainer& c) { c.Resolve<ICycleA>(); },
         "Circular dependency detected while building 'CycleA': CycleA -> CycleB -> CycleA"},
        {"circular through transient instances",
         [](DiContainer& c) {
             c.Bind<ICycleA>().To<CycleA>().AsTransient();
             c.Bind<ICycleB>().To<CycleB>().AsTransient();
         },
         [](DiContainer& c) { c.Resolve<ICycleB>(); },
         "Circular dependency detected while building 'CycleB': CycleB -> CycleA -> CycleB"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        DiContainer container;
        testCase.arrange(container);
        try {
            testCase.act(container);
            ADD_FAILURE() << "expected a resolution error";
        } catch (const ResolutionException& error) {
            EXPECT_EQ(error.Message(), testCase.message);
        }
    }
}

TEST(DiContainerBindingTest, TryResolveIsEmptyOnlyWhenNothingIsBound) {
    DiContainer container;
    EXPECT_EQ(container.TryResolve<IFoo>(), nullptr);
    container.Bind<NeedsBaz>().AsSingle();
    EXPECT_THROW(container.TryResolve<NeedsBaz>(), ResolutionException);
}

TEST(DiContainerBindingTest, AFailedBuildCanBeRetriedOnceTheCauseIsGone) {
    DiContainer container;
    bool fail = true;
    container.Bind<IFoo>()
        .FromMethod([&](DiContainer&) -> std::shared_ptr<Foo> {
            if (fail) throw platform::InvalidOperationException("not yet");
            return std::make_shared<Foo>();
        })
        .AsSingle();
    EXPECT_THROW(container.Resolve<IFoo>(), platform::InvalidOperationException);
    fail = false;
    EXPECT_NE(container.Resolve<IFoo>(), nullptr);
}

}  // namespace di_binding_test
