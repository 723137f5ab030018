#include "hub/ui/debug/DebuggerButtonUI.h"

#include "framework/log/Log.h"

namespace hub {

void DebuggerButtonUI::Start() {
    if (auto* button = _button.Get()) _clickSubscription = button->OnClick().Add([this] { OnClickToShowDebugger(); });
}

void DebuggerButtonUI::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick().Remove(_clickSubscription);
}

void DebuggerButtonUI::OnClickToShowDebugger() {
    ++_clickCounter;
    if (_countClickToActivate == 0) return;
    if (_clickCounter % _countClickToActivate <= 0) ProcessDebugFeature();
}

void DebuggerButtonUI::LogDebug(std::string_view text) {
    framework::Log::Marked(LogMarker, text, framework::Log::Color::Cyan);
}

}  // namespace hub
