#pragma once

#include <optional>
#include <string>

#include "framework/pools/IPoolable.h"
#include "platform/scene/Component.h"

namespace framework {

// A component that parks and unparks itself: placement relative to its current
// parent, reparenting that keeps the world placement. Its key is the empty text.
class BasePooledObject : public platform::Component, public IPoolable {
public:
    std::optional<std::string> Key() const override;
    bool IsUiElement() const override;
    // None: the top level of the scene.
    void SetParent(platform::Transform* parent) override;
    // Local values, relative to the current parent.
    void SetPositionAndRotation(platform::Vector3 position,
                                const platform::Quaternion& rotation) override;
    void SetActive(bool value) override;
    void OnUse() override;
    void OnRelease() override;

protected:
    BasePooledObject() = default;
};

}  // namespace framework
