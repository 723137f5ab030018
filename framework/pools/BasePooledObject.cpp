#include "framework/pools/BasePooledObject.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

std::optional<std::string> BasePooledObject::Key() const { return std::string(); }

bool BasePooledObject::IsUiElement() const { return false; }

void BasePooledObject::SetParent(platform::Transform* parent) {
    GetTransform().SetParent(parent, true);
}

void BasePooledObject::SetPositionAndRotation(platform::Vector3 position,
                                              const platform::Quaternion& rotation) {
    GetTransform().SetLocalPositionAndRotation(position, rotation);
}

void BasePooledObject::SetActive(bool value) { Object().SetActive(value); }

void BasePooledObject::OnUse() {}

void BasePooledObject::OnRelease() {}

}  // namespace framework
