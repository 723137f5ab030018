#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/assets/IFactorySceneObjects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace poolfixtures {

using platform::Component;
using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

// Creates objects with the engine's own operations and records what it was asked.
class FakeSceneObjectFactory final : public framework::IFactorySceneObjects {
public:
    struct EmptyCall {
        std::string name;
        Transform* parent;
        std::vector<std::string> components;
    };
    std::vector<EmptyCall> empties;
    int clones = 0;

    SceneObject& InstantiateEmpty() override { return Empty({}, {}, {}, nullptr, {}); }
    SceneObject& InstantiateEmpty(Transform* parent) override {
        return Empty({}, {}, {}, parent, {});
    }
    SceneObject& InstantiateEmpty(Vector3 position, const Quaternion& rotation,
                                  Transform* parent) override {
        return Empty({}, position, rotation, parent, {});
    }
    SceneObject& InstantiateEmpty(const framework::ComponentTypes& components) override {
        return Empty({}, {}, {}, nullptr, components);
    }
    SceneObject& InstantiateEmpty(Transform* parent,
                                  const framework::ComponentTypes& components) override {
        return Empty({}, {}, {}, parent, components);
    }
    SceneObject& InstantiateEmpty(Vector3 position, const Quaternion& rotation, Transform* parent,
                                  const framework::ComponentTypes& components) override {
        return Empty({}, position, rotation, parent, components);
    }
    SceneObject& InstantiateEmpty(std::string name) override {
        return Empty(name, {}, {}, nullptr, {});
    }
    SceneObject& InstantiateEmpty(std::string name, Transform* parent) override {
        return Empty(name, {}, {}, parent, {});
    }
    SceneObject& InstantiateEmpty(std::string name, Vector3 position,
                                  const Quaternion& rotation, Transform* parent) override {
        return Empty(name, position, rotation, parent, {});
    }
    SceneObject& InstantiateEmpty(std::string name,
                                  const framework::ComponentTypes& components) override {
        return Empty(name, {}, {}, nullptr, components);
    }
    SceneObject& InstantiateEmpty(std::string name, Transform* parent,
                                  const framework::ComponentTypes& components) override {
        return Empty(name, {}, {}, parent, components);
    }
    SceneObject& InstantiateEmpty(std::string name, Vector3 position,
                                  const Quaternion& rotation, Transform* parent,
                                  const framework::ComponentTypes& components) override {
        return Empty(name, position, rotation, parent, components);
    }

    SceneObject& InstantiateTemplate(const SceneObject& templateObject) override {
        return InstantiateTemplate(templateObject, nullptr);
    }
    SceneObject& InstantiateTemplate(const SceneObject& templateObject,
                                     Transform* parent) override {
        ++clones;
        return SceneObject::Instantiate(templateObject, parent);
    }
    SceneObject& InstantiateTemplate(const SceneObject& templateObject, Vector3 position,
                                     const Quaternion& rotation, Transform* parent) override {
        SceneObject& clone = InstantiateTemplate(templateObject, parent);
        clone.GetTransform().SetPositionAndRotation(position, rotation);
        return clone;
    }

protected:
    Component& InstantiateComponent(const Component& templateComponent,
                                    const framework::ObjectPlacement& placement,
                                    const platform::InjectArgs*) override {
        ++clones;
        Component& clone = SceneObject::Instantiate(templateComponent, placement.parent);
        if (placement.pose) clone.GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
        return clone;
    }
    Component& InstantiateWithNewComponent(const framework::ComponentType& type,
                                           std::optional<std::string> name, Transform* parent,
                                           const platform::InjectArgs*) override {
        return type.Add(Empty(name.value_or(NewSceneObjectName), {}, {}, parent, {}));
    }
    Component& AddComponentOfType(SceneObject& sceneObject, const framework::ComponentType& type,
                                  const platform::InjectArgs*) override {
        return type.Add(sceneObject);
    }

private:
    static constexpr const char* NewSceneObjectName = "Empty SceneObject";

    SceneObject& Empty(std::optional<std::string> name, Vector3 position,
                       const Quaternion& rotation, Transform* parent,
                       const framework::ComponentTypes& components) {
        SceneObject& object = SceneObject::Create(name.value_or(NewSceneObjectName));
        EmptyCall call{object.Name(), parent, {}};
        for (const auto* type : components) {
            type->Add(object);
            call.components.push_back(type->Name());
        }
        object.GetTransform().SetParent(parent, true);
        object.GetTransform().SetPositionAndRotation(position, rotation);
        empties.push_back(std::move(call));
        return object;
    }
};

}  // namespace poolfixtures
