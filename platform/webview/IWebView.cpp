#include "platform/webview/IWebView.h"

#include <exception>
#include <string>

#include "platform/core/TypeName.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"

namespace platform {

void IWebView::Deliver(const std::function<void()>& raise) const {
    try {
        raise();
    } catch (const std::exception& error) {
        EngineLogger::Default().Log(LogType::Exception, TypeNameOf(error) + ": " + error.what(),
                                    IsAlive() ? &Object() : nullptr);
    } catch (...) {
        EngineLogger::Default().Log(LogType::Exception, "Unknown exception",
                                    IsAlive() ? &Object() : nullptr);
    }
}

void IWebView::Update() {
    if (IsShowing() && Input::GetKeyDown(KeyCode::Escape)) Deliver([&] { closeRequested_.Raise(); });
}

void IWebView::FollowScreenOrientation() {
    if (orientationSubscription_ != 0) return;
    orientationSubscription_ = Screen::OrientationChanged().Add([this](ScreenOrientation orientation) {
        Deliver([&] { orientationChanged_.Raise(orientation); });
    });
}

void IWebView::StopFollowingScreenOrientation() {
    if (orientationSubscription_ == 0) return;
    Screen::OrientationChanged().Remove(orientationSubscription_);
    orientationSubscription_ = 0;
}

}  // namespace platform
