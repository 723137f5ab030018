#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace platform {

class Button;
class Label;
class NativeViewCover;
class SceneObject;

// The full-window panel of a simulated interstitial or rewarded ad:
// "Advertisement (simulated)", a countdown, then a close button. It stands
// above every other canvas and takes every touch while open.
class SimulatedAdPanel : public std::enable_shared_from_this<SimulatedAdPanel> {
public:
    struct Options {
        std::string format;            // "Interstitial" or "Rewarded"
        double countdownSeconds = 5.0;  // real time before it may be closed
        bool autoClose = false;         // closes itself when the countdown ends
    };

    SimulatedAdPanel(Options options, std::function<void()> onCountdownEnd,
                     std::function<void()> onClosed);
    ~SimulatedAdPanel();
    SimulatedAdPanel(const SimulatedAdPanel&) = delete;
    SimulatedAdPanel& operator=(const SimulatedAdPanel&) = delete;

    // Builds the panel and starts its countdown. Main thread.
    void Open();
    // Closes the panel once its countdown is over; true when it closed.
    bool Close();
    // Takes the panel down without running any of its callbacks.
    void Dismiss();

    bool IsOpen() const;
    bool CountdownOver() const { return countdownOver_; }
    Button* CloseButton() const;
    Label* CountdownLabel() const;

private:
    friend struct SimulatedAdPanelCountdown;
    void Tick(int secondsLeft);
    void EndCountdown();
    void Teardown();

    Options options_;
    std::function<void()> onCountdownEnd_;
    std::function<void()> onClosed_;
    Handle<SceneObject> root_;
    Handle<Button> closeButton_;
    Handle<Label> countdown_;
    bool countdownOver_ = false;
    bool closed_ = false;
    // Held while the panel covers the web views.
    std::shared_ptr<NativeViewCover> cover_;
    CancellationTokenSource cts_;
};

}  // namespace platform
