#include "framework/assets/StandardObjectsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/assets/FactoryInstaller.h"
#include "platform/core/Exception.h"
#include "platform/di/InjectArgs.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/SceneScope.h"

using namespace framework;
using platform::Quaternion;
using platform::Resources;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace factorytest {

class Marker : public platform::Component {};
class Counter : public platform::Component {
public:
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};
class NeedsArguments : public platform::Component {
public:
    explicit NeedsArguments(int v) : value(v) {}
    int value;
};

SceneObject& BuildWindow(Transform* parent) {
    auto& root = SceneObject::Create("Window", parent);
    root.GetTransform().SetLocalPosition({0, 100, 0});
    root.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    SceneObject::Create("Title", &root.GetTransform()).AddComponent<Marker>();
    return root;
}

class StandardObjectsFactoryTest : public ::testing::Test {
protected:
    StandardObjectsFactoryTest() { Resources::Register("UI/Window", &BuildWindow); }
    ~StandardObjectsFactoryTest() override { Resources::Unregister("UI/Window"); }

    // Moved, turned and scaled.
    Transform& Parent() {
        auto& parent = SceneObject::Create("Parent").GetTransform();
        parent.SetPosition({10, 20, 30});
        parent.SetRotation(Quaternion::Euler(0, 0, 90));
        parent.SetLocalScale({2, 2, 2});
        return parent;
    }

    testsupport::SceneScope scope;
    std::shared_ptr<IFactorySceneObjects> factory = FactoryInstaller::Standart();
};

void ExpectAtOriginUnturned(const SceneObject& object) {
    EXPECT_EQ(object.GetTransform().Position(), Vector3::Zero());
    EXPECT_EQ(object.GetTransform().Rotation(), Quaternion::Identity());
}

TEST_F(StandardObjectsFactoryTest, AnEmptyObjectIsNamedAndPlacedByDefault) {
    SceneObject& object = factory->InstantiateEmpty();
    EXPECT_EQ(object.Name(), "Empty SceneObject");
    ExpectAtOriginUnturned(object);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_EQ(object.GetScene(), &platform::SceneManager::ActiveScene());
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(StandardObjectsFactoryTest, AnEmptyObjectUnderAParentKeepsItsWorldPlacement) {
    Transform& parent = Parent();
    SceneObject& object = factory->InstantiateEmpty(&parent);
    EXPECT_EQ(object.Parent(), &parent.Object());
    ExpectAtOriginUnturned(object);
    EXPECT_EQ(object.GetTransform().LossyScale(), Vector3::One());
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_NE(object.GetTransform().LocalPosition(), Vector3::Zero());
}

TEST_F(StandardObjectsFactoryTest, EveryEmptyOverloadTakesItsNamePlacementAndComponents) {
    Transform& parent = Parent();
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const ComponentTypes two = ComponentTypesOf<Marker, Counter>();
    struct Case {
        SceneObject* object;
        std::string name;
        Transform* parent;
        bool placed;
        bool components;
    };
    const Case cases[] = {
        {&factory->InstantiateEmpty(position, rotation, &parent), "Empty SceneObject", &parent, true, false},
        {&factory->InstantiateEmpty(two), "Empty SceneObject", nullptr, false, true},
        {&factory->InstantiateEmpty(&parent, two), "Empty SceneObject", &parent, false, true},
        {&factory->InstantiateEmpty(position, rotation, nullptr, two), "Empty SceneObject", nullptr, true, true},
        {&factory->InstantiateEmpty("Named"), "Named", nullptr, false, false},
        {&factory->InstantiateEmpty("Named", &parent), "Named", &parent, false, false},
        {&factory->InstantiateEmpty("Named", position, rotation, &parent), "Named", &parent, true, false},
        {&factory->InstantiateEmpty("Named", two), "Named", nullptr, false, true},
        {&factory->InstantiateEmpty("Named", &parent, ComponentTypes{}), "Named", &parent, false, false},
        {&factory->InstantiateEmpty("Named", position, rotation, &parent, two), "Named", &parent, true, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.object->Name(), c.name);
        EXPECT_EQ(c.object->Parent(), c.parent ? &c.parent->Object() : nullptr);
        EXPECT_EQ(c.object->GetTransform().Position(), c.placed ? position : Vector3::Zero());
        EXPECT_EQ(c.object->GetTransform().Rotation(), c.placed ? rotation : Quaternion::Identity());
        EXPECT_EQ(c.object->Components().size(), c.components ? 3u : 1u);
        if (c.components) {
            EXPECT_EQ(c.object->GetComponent<Counter>()->awakeCount, 1);
        }
    }
}

TEST_F(StandardObjectsFactoryTest, ANewComponentComesOnANewObject) {
    Transform& parent = Parent();
    Counter& unnamed = factory->InstantiateAndAddNewComponent<Counter>();
    EXPECT_EQ(unnamed.Name(), "Empty SceneObject");
    EXPECT_EQ(unnamed.awakeCount, 1);
    Counter& named = factory->InstantiateAndAddNewComponent<Counter>("Counter", &parent);
    EXPECT_EQ(named.Name(), "Counter");
    EXPECT_EQ(named.Object().Parent(), &parent.Object());
    ExpectAtOriginUnturned(named.Object());

    platform::InjectArgs extra(std::make_shared<int>(5));
    Counter& withExtra = factory->InstantiateAndAddNewComponent<Counter>("Counter", &parent, extra);
    EXPECT_EQ(withExtra.Name(), named.Name());
    EXPECT_EQ(withExtra.Object().Parent(), named.Object().Parent());
    EXPECT_EQ(withExtra.GetTransform().LocalPosition(), named.GetTransform().LocalPosition());
    EXPECT_EQ(factory->InstantiateAndAddNewComponent<Marker>(&parent).Object().Parent(), &parent.Object());
    EXPECT_EQ(factory->InstantiateAndAddNewComponent<Marker>(extra).Name(), "Empty SceneObject");
    EXPECT_EQ(factory->InstantiateAndAddNewComponent<Marker>("M", extra).Name(), "M");
}

TEST_F(StandardObjectsFactoryTest, AddComponentAddsToTheObjectAndIgnoresExtraArguments) {
    SceneObject& object = factory->InstantiateEmpty("Holder");
    Marker& marker = factory->AddComponent<Marker>(object);
    Counter& counter = factory->AddComponent<Counter>(object, platform::InjectArgs(std::make_shared<int>(1)));
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    EXPECT_EQ(object.GetComponent<Counter>(), &counter);
    EXPECT_THROW(factory->AddComponent<NeedsArguments>(object), platform::ArgumentException);
}

TEST_F(StandardObjectsFactoryTest, TemplateCopiesTakeTheTemplatePlacement) {
    const SceneObject& original = *Resources::Load("UI/Window");
    Transform& parent = Parent();

    SceneObject& top = factory->InstantiateTemplate(original);
    EXPECT_EQ(top.Name(), "Window(Clone)");
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(top.GetTransform().Position(), Vector3(0, 100, 0));
    EXPECT_EQ(top.ChildCount(), 1u);

    SceneObject& under = factory->InstantiateTemplate(original, &parent);
    EXPECT_EQ(under.Parent(), &parent.Object());
    EXPECT_EQ(under.GetTransform().LocalPosition(), Vector3(0, 100, 0));
    EXPECT_EQ(under.GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    SceneObject& placed =
        factory->InstantiateTemplate(original, {5, 5, 5}, Quaternion::Euler(0, 0, 45), &parent);
    EXPECT_EQ(placed.GetTransform().Position(), Vector3(5, 5, 5));
    EXPECT_EQ(placed.GetTransform().Rotation(), Quaternion::Euler(0, 0, 45));
}

TEST_F(StandardObjectsFactoryTest, ACopiedComponentIsTheMatchingComponentOnACopyOfItsOwnObject) {
    const SceneObject& original = *Resources::Load("UI/Window");
    const Marker& marker = *original.Child(0).GetComponent<Marker>();
    Transform& parent = Parent();

    Marker& copy = factory->Instantiate(marker, &parent);
    EXPECT_NE(&copy, &marker);
    EXPECT_EQ(copy.Name(), "Title(Clone)");
    EXPECT_EQ(copy.Object().Parent(), &parent.Object());

    Marker& placed = factory->Instantiate(marker, {1, 1, 1}, Quaternion::Identity(), nullptr);
    EXPECT_EQ(placed.GetTransform().Position(), Vector3(1, 1, 1));
    EXPECT_EQ(factory->Instantiate(marker).Object().Parent(), nullptr);
}

TEST_F(StandardObjectsFactoryTest, PlainObjectsCopyAndEngineErrorsPassUnchanged) {
    SceneObject& plain = factory->InstantiateEmpty("Plain");
    factory->AddComponent<Marker>(plain);
    SceneObject& copy = factory->InstantiateTemplate(plain);
    EXPECT_EQ(copy.Name(), "Plain(Clone)");
    EXPECT_NE(copy.GetComponent<Marker>(), nullptr);

    const auto gone = SceneObject::CreateDetached("Gone");
    SceneObject::DestroyImmediate(*gone);
    try {
        factory->InstantiateTemplate(*gone);
        ADD_FAILURE() << "a destroyed object was copied";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "The object Gone (SceneObject) has been destroyed but you are still trying to use it (Instantiate).");
    }
}

}  // namespace factorytest
