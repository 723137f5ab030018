#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/pools/BasePooledObject.h"
#include "framework/pools/BehaviourPooledObject.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace poolfixtures {

using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

using StepLog = std::vector<std::string>;

// A keyed pooled component that writes each step a pool drives into a log.
class Tracked : public framework::BehaviourPooledObject {
public:
    explicit Tracked(StepLog* log = nullptr, std::optional<std::string> poolKey = "tracked",
                     bool ui = false)
        : log_(log), ui_(ui) {
        SetKey(std::move(poolKey));
    }

    bool IsUiElement() const override { return ui_; }
    void SetParent(Transform* parent) override {
        Note("SetParent");
        BehaviourPooledObject::SetParent(parent);
    }
    void SetPositionAndRotation(Vector3 position, const Quaternion& rotation) override {
        Note("SetPositionAndRotation");
        BehaviourPooledObject::SetPositionAndRotation(position, rotation);
    }
    void SetActive(bool value) override {
        Note(value ? "SetActive(true)" : "SetActive(false)");
        BehaviourPooledObject::SetActive(value);
    }
    void OnUse() override { Note("OnUse"); }
    void OnRelease() override { Note("OnRelease"); }

private:
    void Note(const char* step) {
        if (log_) log_->push_back(step);
    }

    StepLog* log_;
    bool ui_;
};

// Another class with the same behaviour.
class OtherTracked : public Tracked {
public:
    using Tracked::Tracked;
};

// Pooled components with the empty key.
class Spark : public framework::BasePooledObject {};
class Smoke : public framework::BasePooledObject {};

// Plain components.
class Marker : public platform::Component {};
class Extra : public platform::Component {};

// A template object named `name` carrying a T made from `args`; clones run the
// same builder, so they carry the same values.
template <typename T, typename... Args>
T& MakeTemplate(std::string name, Args... args) {
    SceneObject& object =
        platform::Resources::MakeTemplate([name, args...](Transform* parent) -> SceneObject& {
            SceneObject& built = SceneObject::Create(name, parent);
            built.AddComponent<T>(args...);
            return built;
        });
    return *object.GetComponent<T>();
}

// What a refused call raised: the error's class, its parameter and its text.
struct Refusal {
    std::string kind;
    std::string param;
    std::string message;

    friend bool operator==(const Refusal&, const Refusal&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Refusal& r) {
        return out << r.kind << " [" << r.param << "] " << r.message;
    }
};

inline Refusal RefusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Exception& error) {
        const auto* argument = dynamic_cast<const platform::ArgumentException*>(&error);
        return {platform::TypeNameOf(error), argument ? argument->ParamName() : "",
                error.Message()};
    }
    return {"nothing raised", "", ""};
}

}  // namespace poolfixtures
