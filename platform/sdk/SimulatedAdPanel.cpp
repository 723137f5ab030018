/*
 * Builds a full-window overlay canvas, counts down on it in real time, and reports the end of the
 * countdown and the closing through two callbacks. Open starts a detached coroutine that reaches
 * the panel only through a weak pointer, calling Tick for each second left and then EndCountdown,
 * which reveals the close button. The button and auto-close go through Close, which refuses until
 * the countdown is over; Dismiss and the destructor skip that check. They all end in Teardown. A
 * shared_ptr must own the panel before Open runs, or weak_from_this gives an empty pointer.
 */
#include "platform/sdk/SimulatedAdPanel.h"

#include <cmath>
#include <utility>

#include "platform/engine/NativeViewCover.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

// Above every window of the hub.
constexpr int PanelSortingOrder = 30000;

// With zero size delta the anchors alone decide the size, so callers may narrow the anchors
// afterwards and the rect still fits them exactly.
RectTransform& Stretch(SceneObject& object) {
    RectTransform& rect = object.EnsureRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// A band across the panel, `top` and `bottom` as fractions of its height from the bottom.
Label& AddBand(SceneObject& parent, const std::string& name, float bottom, float top, int fontSize,
               std::string text) {
    SceneObject& object = SceneObject::CreateUI(name, &parent.GetTransform());
    RectTransform& rect = Stretch(object);
    rect.SetAnchorMin({0.05f, bottom});
    rect.SetAnchorMax({0.95f, top});
    auto& label = object.AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Text takes no touches, so on the close button they reach the image behind the caption.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

// Holds the panel weakly: its owner decides how long it lives, and a panel
// that goes cancels its countdown.
struct SimulatedAdPanelCountdown {
    static Task<> Run(std::weak_ptr<SimulatedAdPanel> weak, int seconds, CancellationToken token) {
        // With 5 seconds the ticks show 5, 4, 3, 2, 1 and EndCountdown follows the fifth wait;
        // zero or less skips the ticks. Each lock ends before the wait, so the coroutine does not
        // keep the panel alive meanwhile.
        for (int left = seconds; left > 0; --left) {
            if (const auto panel = weak.lock()) panel->Tick(left);
            co_await Delay(1.0, DelayType::Realtime, token);
        }
        if (const auto panel = weak.lock()) panel->EndCountdown();
    }
};

SimulatedAdPanel::SimulatedAdPanel(Options options, std::function<void()> onCountdownEnd,
                                   std::function<void()> onClosed)
    : options_(std::move(options)), onCountdownEnd_(std::move(onCountdownEnd)),
      onClosed_(std::move(onClosed)) {}

SimulatedAdPanel::~SimulatedAdPanel() {
    if (!closed_) Teardown();
}

void SimulatedAdPanel::Open() {
    SceneObject& root = SceneObject::CreateUI("SimulatedAdPanel");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(PanelSortingOrder);
    root_ = Handle<SceneObject>(root);
    cover_ = NativeViewCover::Shared();
    // Paired with the Pop in Teardown.
    cover_->Push();

    SceneObject& backdrop = SceneObject::CreateUI("Backdrop", &root.GetTransform());
    Stretch(backdrop);
    // Blocks every touch to what lies below while the ad is up.
    backdrop.AddComponent<Image>().SetColor(Color(0.08f, 0.09f, 0.12f, 0.96f));

    AddBand(backdrop, "Title", 0.55f, 0.65f, 34, "Advertisement (simulated)");
    AddBand(backdrop, "Format", 0.48f, 0.55f, 24, options_.format);
    countdown_ = Handle<Label>(AddBand(backdrop, "Countdown", 0.38f, 0.46f, 24, {}));

    SceneObject& close = SceneObject::CreateUI("CloseButton", &backdrop.GetTransform());
    RectTransform& closeRect = Stretch(close);
    closeRect.SetAnchorMin({0.3f, 0.22f});
    closeRect.SetAnchorMax({0.7f, 0.3f});
    close.AddComponent<Image>().SetColor(Color(0.95f, 0.77f, 0.2f, 1.0f));
    auto& button = close.AddComponent<Button>();
    // The weak capture keeps the button from extending the panel's life.
    button.OnClick().Add([weak = weak_from_this()] {
        if (const auto panel = weak.lock()) panel->Close();
    });
    AddBand(close, "Label", 0.0f, 1.0f, 26, "Close").SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    closeButton_ = Handle<Button>(button);
    close.SetActive(false);

    // Rounded up so the wait is not shorter than configured: 4.2 gives five ticks.
    SimulatedAdPanelCountdown::Run(weak_from_this(), static_cast<int>(std::ceil(options_.countdownSeconds)),
                                   cts_.Token())
        .Forget();
}

void SimulatedAdPanel::Tick(int secondsLeft) {
    if (Label* label = countdown_.Get()) label->SetText("Close in " + std::to_string(secondsLeft));
}

void SimulatedAdPanel::EndCountdown() {
    // Set before the callback, so a Close called from inside it is accepted.
    countdownOver_ = true;
    if (Label* label = countdown_.Get()) label->SetText({});
    if (Button* button = closeButton_.Get()) button->Object().SetActive(true);
    // The callback may drop the owner's reference, yet options_ and Close are still needed after
    // it.
    const auto keep = shared_from_this();
    if (onCountdownEnd_) onCountdownEnd_();
    if (options_.autoClose) Close();
}

bool SimulatedAdPanel::Close() {
    // Teardown sets closed_ before onClosed_ runs, so a nested or later Close returns false and
    // the callback is not repeated.
    if (closed_ || !countdownOver_) return false;
    Teardown();
    if (onClosed_) onClosed_();
    return true;
}

void SimulatedAdPanel::Dismiss() {
    onCountdownEnd_ = nullptr;
    onClosed_ = nullptr;
    Teardown();
}

// May run again: the reset handle and the exchanged cover_ are then null, so nothing is destroyed
// or popped twice.
void SimulatedAdPanel::Teardown() {
    closed_ = true;
    cts_.Cancel();
    if (SceneObject* root = root_.Get()) SceneObject::Destroy(*root);
    root_.Reset();
    if (const auto cover = std::exchange(cover_, nullptr)) cover->Pop();
}

bool SimulatedAdPanel::IsOpen() const { return !closed_ && root_.Get() != nullptr; }

Button* SimulatedAdPanel::CloseButton() const { return closeButton_.Get(); }

Label* SimulatedAdPanel::CountdownLabel() const { return countdown_.Get(); }

}  // namespace platform
