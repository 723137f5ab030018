#include "platform/scene/Component.h"

#include "platform/core/TypeName.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Component::~Component() { ComponentLoop::Unregister(*this); }

SceneObject& Component::Object() const { return *owner_; }

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

RectTransform* Component::GetRectTransform() const { return owner_->GetRectTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) SceneObject::RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabledState_; }

bool Component::IsAlive() const { return !destroyed_ && owner_ && owner_->IsAlive(); }

std::string Component::ToString() const { return owner_->Name() + " (" + TypeNameOf(*this) + ")"; }

}  // namespace platform
