/*
 * Draws a black bar with a caption on its own overlay canvas and places it in pixels. The
 * constructor builds everything hidden, so SetVisible(true) must follow before it shows. Align
 * turns screen fractions into a corner and hands it to PlaceAt, which records and applies it.
 * Scene objects are reached through handles checked for null at each use.
 */
#include "platform/sdk/SimulatedBannerStrip.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

// Above the hub's windows and a hosted game's frame, below a full-window ad.
constexpr int BannerSortingOrder = 29000;

}  // namespace

SimulatedBannerStrip::SimulatedBannerStrip(int width, int height) : width_(width), height_(height) {
    SceneObject& root = SceneObject::CreateUI("SimulatedBanner");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(BannerSortingOrder);
    root_ = Handle<SceneObject>(root);

    SceneObject& bar = SceneObject::CreateUI("Bar", &root.GetTransform());
    RectTransform& rect = bar.EnsureRectTransform();
    // Anchors and pivot all sit at the top-left, so the anchored position is the offset between
    // the screen's corner and the bar's.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    bar.AddComponent<Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    bar_ = Handle<SceneObject>(bar);

    SceneObject& text = SceneObject::CreateUI("Label", &bar.GetTransform());
    RectTransform& textRect = text.EnsureRectTransform();
    textRect.SetAnchorMin({0.0f, 0.0f});
    textRect.SetAnchorMax({1.0f, 1.0f});
    textRect.SetSizeDelta({0.0f, 0.0f});
    auto& label = text.AddComponent<Label>();
    label.SetText("Banner ad (simulated)");
    // A third of the height, at least 10: height 75 gives 25, height 24 would give 8 and becomes
    // 10.
    label.SetFontSize(height / 3 > 10 ? height / 3 : 10);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(Color(0.95f, 0.77f, 0.2f, 1.0f));
    label.SetRaycastTarget(false);

    root.SetActive(false);
    PlaceAt(0, 0);
}

SimulatedBannerStrip::~SimulatedBannerStrip() {
    if (SceneObject* root = root_.Get()) SceneObject::Destroy(*root);
}

// Callers count y downwards while the anchored position counts upwards, hence the negation: y 100
// is applied as -100.
void SimulatedBannerStrip::PlaceAt(int x, int y) {
    x_ = x;
    y_ = y;
    if (SceneObject* bar = bar_.Get())
        bar->EnsureRectTransform().SetAnchoredPosition({static_cast<float>(x), static_cast<float>(-y)});
}

// Shares out the free space: a 480 wide strip on a 1080 wide screen at 0.5 lands at x 300. The
// screen size is read once per call, so a resize needs a new call.
void SimulatedBannerStrip::Align(float horizontal, float vertical) {
    PlaceAt(static_cast<int>((Screen::Width() - width_) * horizontal),
            static_cast<int>((Screen::Height() - height_) * vertical));
}

void SimulatedBannerStrip::SetVisible(bool visible) {
    if (SceneObject* root = root_.Get()) root->SetActive(visible);
}

bool SimulatedBannerStrip::Visible() const {
    const SceneObject* root = root_.Get();
    return root != nullptr && root->ActiveSelf();
}

}  // namespace platform
