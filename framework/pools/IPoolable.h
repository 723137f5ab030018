#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace framework {

// A scene component that a pool parks and hands out through these steps.
// Implemented by components (the pools hold their instances by weak handle).
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // Where the keyed manager files the object's pool; absent is refused there.
    virtual std::optional<std::string> Key() const = 0;
    // The managers keep the pools of UI elements under their UI root.
    virtual bool IsUiElement() const = 0;
    virtual void SetParent(platform::Transform* parent) = 0;
    virtual void SetPositionAndRotation(platform::Vector3 position,
                                        const platform::Quaternion& rotation) = 0;
    virtual void SetActive(bool status) = 0;
    // After the object is handed out.
    virtual void OnUse() = 0;
    // After the object is parked.
    virtual void OnRelease() = 0;
};

}  // namespace framework
