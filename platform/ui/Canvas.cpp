#include "platform/ui/Canvas.h"

#include <fmt/format.h>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {

namespace {

Canvas* ParentCanvas(const Canvas& canvas) {
    const SceneObject* parent = canvas.Object().Parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0.0f) return;
    scaleFactor_ = factor;
    FitToScreen();
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root)) root = parent;
    return *root;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        const Canvas* parent = ParentCanvas(*canvas);
        if (!parent) break;
        canvas = parent;
    }
    return canvas->sortingOrder_;
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : SceneObject::FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    return roots;
}

void Canvas::OnEnable() {
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scaleFactor_ = scaler->ComputeScaleFactor();
    screenSubscription_ = Screen::Changed().Add([this] { FitToScreen(); });
    FitToScreen();
}

void Canvas::OnDisable() { Screen::Changed().Remove(screenSubscription_); }

void Canvas::OnTransformParentChanged() { FitToScreen(); }

void Canvas::FitToScreen() {
    if (!IsActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform& rect = *GetRectTransform();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rect.SetLocalRotation(Quaternion::Identity());
    rect.SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scaleFactor_);
    rect.SetPosition({screen / 2.0f, 0.0f});
}

std::string Canvas::Describe() const {
    return fmt::format("Canvas order={} scale={:g}", sortingOrder_, scaleFactor_);
}

}  // namespace platform
