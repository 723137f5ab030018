#include "platform/ui/CanvasGroup.h"

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/scene/SceneObject.h"

namespace platform {

bool CanvasGroup::IsRaycastLocationValid(Vector2) const { return blocksRaycasts_; }

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!group->interactable_) return false;
            if (group->ignoreParentGroups_) return true;
        }
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            alpha *= group->alpha_;
            if (group->ignoreParentGroups_) return alpha;
        }
    }
    return alpha;
}

std::string CanvasGroup::Describe() const {
    return fmt::format("CanvasGroup alpha={:g} interactable={} blocksRaycasts={}", alpha_,
                       BoolText(interactable_), BoolText(blocksRaycasts_));
}

}  // namespace platform
