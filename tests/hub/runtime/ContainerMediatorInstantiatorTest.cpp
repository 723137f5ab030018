#include "hub/runtime/ContainerMediatorInstantiator.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Exception.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

// Stand-ins for the window model's mediator interface and view base, which the
// instantiator only passes through.
namespace framework {
class IMediator {
public:
    virtual ~IMediator() = default;
};
class WindowUI : public platform::Component {};
}  // namespace framework

using framework::MediatorType;
using hub::ContainerMediatorInstantiator;

namespace mediatortest {

class IClock {
public:
    virtual ~IClock() = default;
};
class Clock : public IClock {};

class MenuWindow : public framework::WindowUI {};
class OtherWindow : public framework::WindowUI {};

class MenuWindowMediator : public framework::IMediator {
public:
    using Inject = platform::Deps<IClock>;
    MenuWindowMediator(MenuWindow& view, std::shared_ptr<IClock> clock)
        : window(&view), clock(std::move(clock)) {}

    MenuWindow* window;
    std::shared_ptr<IClock> clock;
};

// Needs nothing but its view.
class PlainMediator : public framework::IMediator {
public:
    explicit PlainMediator(MenuWindow& view) : window(&view) {}
    MenuWindow* window;
};

struct NotAMediator {};

class ContainerMediatorInstantiatorTest : public ::testing::Test {
protected:
    ContainerMediatorInstantiatorTest() {
        container.Bind<IClock>()
            .FromMethod([this](platform::DiContainer&) {
                ++clocksBuilt;
                return std::make_shared<Clock>();
            })
            .AsSingle();
        container.Start();
    }

    testsupport::SceneScope scope;
    platform::DiContainer container;
    int clocksBuilt = 0;
    ContainerMediatorInstantiator instantiator{container.Resolve<platform::DiContainer>()};
    MenuWindow& view = platform::SceneObject::Create("MenuWindow").AddComponent<MenuWindow>();
};

TEST_F(ContainerMediatorInstantiatorTest, AMediatorGetsItsViewAndItsServices) {
    const auto mediator = instantiator.Instantiate<MenuWindowMediator>(view);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->window, &view);
    EXPECT_EQ(mediator->clock, container.Resolve<IClock>());
    EXPECT_EQ(clocksBuilt, 1);
}

TEST_F(ContainerMediatorInstantiatorTest, AMediatorTypeBuildsAsAnIMediator) {
    const auto mediator = instantiator.Instantiate(MediatorType::Of<PlainMediator>(), view);
    auto* plain = dynamic_cast<PlainMediator*>(mediator.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->window, &view);
    EXPECT_EQ(MediatorType::Of<PlainMediator>().Name(), "PlainMediator");
}

TEST_F(ContainerMediatorInstantiatorTest, ATypeThatIsNoMediatorFailsBeforeAnythingIsBuilt) {
    try {
        instantiator.Instantiate(MediatorType::Of<NotAMediator>(), view);
        ADD_FAILURE() << "no error";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Type mediatortest.NotAMediator does not implement IMediator");
    }
    EXPECT_EQ(clocksBuilt, 0);
}

TEST_F(ContainerMediatorInstantiatorTest, AViewOfAnotherClassIsRefused) {
    auto& other = platform::SceneObject::Create("Other").AddComponent<OtherWindow>();
    EXPECT_THROW(instantiator.Instantiate<PlainMediator>(other), platform::ArgumentException);
}

}  // namespace mediatortest
