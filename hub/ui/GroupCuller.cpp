/*
 * Switches a canvas group's alpha between 0 and 1 by testing its rectangle against the main
 * camera, at a limited rate.
 */
#include "hub/ui/GroupCuller.h"

#include "hub/core/RendererExtensions.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"

namespace hub {

void GroupCuller::Awake() {
    opacityGroup = Object().GetComponent<platform::CanvasGroup>();
    elementRect = GetRectTransform();
    cachedCamera = platform::Camera::Main();
}

void GroupCuller::Update() {
    const auto now = static_cast<float>(platform::Time::Seconds());
    if (now < nextTimeCheck) return;
    auto* group = opacityGroup.Get();
    auto* rect = elementRect.Get();
    auto* camera = cachedCamera.Get();
    if (!group || !rect || !camera) {
        // Without one of the three references there is nothing to test, so the component turns
        // itself off instead of failing each frame.
        SetEnabled(false);
        return;
    }
    const float alpha = RendererExtensions::IsVisibleFrom(*rect, camera) ? 1.0f : 0.0f;
    if (group->Alpha() != alpha) group->SetAlpha(alpha);
    // At 15 checks per second the next one is due about 0.067 seconds later.
    nextTimeCheck = now + 1.0f / checksPerSecond;
}

}  // namespace hub
