#include "platform/ui/Graphic.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
    const RectTransform& rect = *GetRectTransform();
    const Vector3 local = rect.InverseTransformPoint({screenPoint, 0.0f});
    return rect.Rect().Contains(local.ToVector2());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    bool ignoreParentGroups = false;
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        bool stop = false;
        for (Component* c : o->Components()) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(c);
                canvas && canvas->OverrideSorting())
                stop = true;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter || !c->Enabled()) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                if (ignoreParentGroups) continue;
                if (group->IgnoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform());
}

void Graphic::OnEnable() { SetLayoutDirty(); }

void Graphic::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*GetRectTransform()); }

void Graphic::OnTransformParentChanged() { SetLayoutDirty(); }

}  // namespace platform
