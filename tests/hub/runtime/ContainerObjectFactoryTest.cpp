#include "hub/runtime/ContainerObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/di/InjectContext.h"
#include "platform/di/ResolutionException.h"
#include "platform/scene/Resources.h"
#include "tests/support/SceneScope.h"

using framework::ComponentTypesOf;
using hub::ContainerObjectFactory;
using platform::Quaternion;
using platform::Resources;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace containerfactorytest {

class IClock {
public:
    virtual ~IClock() = default;
};
class Clock : public IClock {};

// Takes its clock after being built, as components of template copies do.
class ClockView : public platform::Component, public platform::InjectedBy<ClockView, IClock> {
public:
    void Construct(std::shared_ptr<IClock> given) {
        clock = std::move(given);
        ++injections;
    }

    std::shared_ptr<IClock> clock;
    int injections = 0;
    bool clockOnAwake = false;

protected:
    void Awake() override { clockOnAwake = clock != nullptr; }
};

// Built with its clock.
class Ticker : public platform::Component {
public:
    using Inject = platform::Deps<IClock>;
    explicit Ticker(std::shared_ptr<IClock> given) : clock(std::move(given)) {}

    std::shared_ptr<IClock> clock;
};

SceneObject& BuildClockWindow(Transform* parent) {
    auto& root = SceneObject::Create("ClockWindow", parent);
    root.AddComponent<ClockView>();
    root.GetTransform().SetLocalPosition({0, 100, 0});
    auto& face = SceneObject::Create("Face", &root.GetTransform());
    face.AddComponent<ClockView>();
    face.SetActive(false);
    return root;
}

class ContainerObjectFactoryTest : public ::testing::Test {
protected:
    ContainerObjectFactoryTest() {
        Resources::Register("UI/ClockWindow", &BuildClockWindow);
        container.Bind<IClock>().To<Clock>().AsSingle();
        container.Start();
        clock = container.Resolve<IClock>();
    }
    ~ContainerObjectFactoryTest() override { Resources::Unregister("UI/ClockWindow"); }

    Transform& Parent() {
        auto& parent = SceneObject::Create("Parent").GetTransform();
        parent.SetPosition({10, 0, 0});
        parent.SetLocalScale({2, 2, 2});
        return parent;
    }

    testsupport::SceneScope scope;
    platform::DiContainer container;
    std::shared_ptr<IClock> clock;
    ContainerObjectFactory factory{container.Resolve<platform::DiContainer>()};
};

TEST_F(ContainerObjectFactoryTest, EmptyObjectsArePlainAndNotInjected) {
    SceneObject& empty = factory.InstantiateEmpty();
    EXPECT_EQ(empty.Name(), "Empty SceneObject");
    EXPECT_EQ(empty.Parent(), nullptr);
    EXPECT_EQ(empty.GetTransform().Position(), Vector3::Zero());
    SceneObject& withView = factory.InstantiateEmpty("Holder", &Parent(), ComponentTypesOf<ClockView>());
    EXPECT_EQ(withView.Name(), "Holder");
    EXPECT_EQ(withView.GetTransform().Position(), Vector3::Zero());
    EXPECT_EQ(withView.GetComponent<ClockView>()->clock, nullptr);
    EXPECT_EQ(factory.InstantiateEmpty(framework::ComponentTypes{}).Components().size(), 1u);
}

TEST_F(ContainerObjectFactoryTest, ATemplateCopyIsInjectedThroughoutBeforeItWakes) {
    Transform& parent = Parent();
    SceneObject& copy = factory.InstantiateTemplate(*Resources::Load("UI/ClockWindow"), &parent);
    EXPECT_EQ(copy.Name(), "ClockWindow(Clone)");
    EXPECT_EQ(copy.Parent(), &parent.Object());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(0, 100, 0));
    auto* view = copy.GetComponent<ClockView>();
    EXPECT_EQ(view->clock, clock);
    EXPECT_TRUE(view->clockOnAwake);
    EXPECT_EQ(view->injections, 1);
    auto* face = copy.Child(0).GetComponent<ClockView>();
    EXPECT_EQ(face->clock, clock) << "inactive children are injected too";
    EXPECT_TRUE(copy.ActiveInHierarchy());

    SceneObject& placed = factory.InstantiateTemplate(*Resources::Load("UI/ClockWindow"), {1, 2, 3},
                                                     Quaternion::Euler(0, 0, 30), &parent);
    EXPECT_EQ(placed.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed.GetTransform().Rotation(), Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(factory.InstantiateTemplate(*Resources::Load("UI/ClockWindow")).Parent(), nullptr);
}

TEST_F(ContainerObjectFactoryTest, ACopiedComponentTakesTheExtraArgumentsFirst) {
    const auto& original = *Resources::Load("UI/ClockWindow")->GetComponent<ClockView>();
    auto special = std::make_shared<Clock>();
    platform::InjectArgs extra;
    extra.Add<IClock>(special);
    Transform& parent = Parent();
    ClockView& copy = factory.Instantiate(original, &parent, extra);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.clock, special);
    EXPECT_EQ(copy.Object().Parent(), &parent.Object());
    EXPECT_EQ(copy.Object().Child(0).GetComponent<ClockView>()->clock, special);
    EXPECT_EQ(factory.Instantiate(original).clock, clock);
    ClockView& placed = factory.Instantiate(original, {4, 4, 4}, Quaternion::Identity(), nullptr);
    EXPECT_EQ(placed.GetTransform().Position(), Vector3(4, 4, 4));
}

TEST_F(ContainerObjectFactoryTest, ANewComponentIsBuiltWithItsDependenciesOnAnObjectNamedAfterIt) {
    Ticker& unnamed = factory.InstantiateAndAddNewComponent<Ticker>();
    EXPECT_EQ(unnamed.Name(), "Ticker");
    EXPECT_EQ(unnamed.clock, clock);
    EXPECT_EQ(unnamed.Object().Parent(), nullptr);

    Transform& parent = Parent();
    Ticker& named = factory.InstantiateAndAddNewComponent<Ticker>("Clockwork", &parent);
    EXPECT_EQ(named.Name(), "Clockwork");
    EXPECT_EQ(named.Object().Parent(), &parent.Object());
    EXPECT_EQ(named.GetTransform().Position(), Vector3::Zero()) << "keeps its world placement";
    EXPECT_TRUE(named.Object().ActiveInHierarchy());

    auto special = std::make_shared<Clock>();
    platform::InjectArgs extra;
    extra.Add<IClock>(special);
    EXPECT_EQ(factory.InstantiateAndAddNewComponent<Ticker>(extra).clock, special);
    EXPECT_EQ(factory.InstantiateAndAddNewComponent<ClockView>("View", extra).clock, special);
    EXPECT_EQ(factory.InstantiateAndAddNewComponent<Ticker>(&parent, extra).Name(), "Ticker");
}

TEST_F(ContainerObjectFactoryTest, AddedComponentsAreInjected) {
    SceneObject& object = factory.InstantiateEmpty("Holder");
    EXPECT_EQ(factory.AddComponent<Ticker>(object).clock, clock);
    auto special = std::make_shared<Clock>();
    platform::InjectArgs extra;
    extra.Add<IClock>(special);
    ClockView& view = factory.AddComponent<ClockView>(object, extra);
    EXPECT_EQ(view.clock, special);
    EXPECT_EQ(view.injections, 1);
}

TEST_F(ContainerObjectFactoryTest, AMissingBindingIsTheContainersErrorNamingTheType) {
    platform::DiContainer empty;
    ContainerObjectFactory bare(empty.Resolve<platform::DiContainer>());
    try {
        bare.InstantiateAndAddNewComponent<Ticker>();
        ADD_FAILURE() << "no error";
    } catch (const platform::ResolutionException& error) {
        EXPECT_NE(std::string(error.what()).find("IClock"), std::string::npos) << error.what();
    }
}

}  // namespace containerfactorytest
