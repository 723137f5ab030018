#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace platform {

class SceneObject;

// Alpha, interaction and raycast blocking for everything at and below its object.
// Groups combine up the hierarchy until one that ignores its parents.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // Whether the enabled groups at and above `object` let its controls take input.
    static bool GroupsAllowInteraction(const SceneObject& object);
    // The product of the enabled groups' alphas at and above `object`.
    static float EffectiveAlpha(const SceneObject& object);

    std::string Describe() const override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
