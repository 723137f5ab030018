#include "hub/runtime/ContainerMediatorInstantiator.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/windows/BaseMediator.h"
#include "framework/windows/WindowUI.h"
#include "platform/core/Exception.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"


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

class MenuWindowMediator : public framework::BaseMediator<MenuWindow> {
public:
    using Inject = platform::Deps<IClock>;
    MenuWindowMediator(MenuWindow& view, std::shared_ptr<IClock> clock)
        : BaseMediator(view), clock(std::move(clock)) {}

    MenuWindow* View() const { return window.Get(); }
    std::shared_ptr<IClock> clock;
};

// Needs nothing but its view.
class PlainMediator : public framework::BaseMediator<MenuWindow> {
public:
    explicit PlainMediator(MenuWindow& view) : BaseMediator(view) {}
    MenuWindow* View() const { return window.Get(); }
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
    EXPECT_EQ(mediator->View(), &view);
    EXPECT_EQ(mediator->clock, container.Resolve<IClock>());
    EXPECT_EQ(clocksBuilt, 1);
}

TEST_F(ContainerMediatorInstantiatorTest, AMediatorTypeBuildsAsAnIMediator) {
    const auto mediator = instantiator.Instantiate(MediatorType::Of<PlainMediator>(), view);
    auto* plain = dynamic_cast<PlainMediator*>(mediator.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->View(), &view);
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
