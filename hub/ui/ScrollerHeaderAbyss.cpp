/*
 * Drives a tappable title row: Awake hooks the button, Initialize stores the id and texts, and a
 * tap passes both on to the row's listeners.
 */
#include "hub/ui/ScrollerHeaderAbyss.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/scene/SceneObject.h"

namespace hub {

void ScrollerHeaderAbyss::Awake() {
    // The label showing the raw id is visible in the editor only.
    if (auto* debug = _debugText.Get()) debug->Object().SetActive(platform::Application::IsEditor());
    if (auto* button = _abyssButton.Get()) _clickSubscription = button->OnClick().Add([this] { ClickAbyss(); });
}

void ScrollerHeaderAbyss::OnDestroy() {
    if (auto* button = _abyssButton.Get()) button->OnClick().Remove(_clickSubscription);
}

ScrollerHeaderAbyss& ScrollerHeaderAbyss::Initialize(std::string header, std::string id) {
    // Copied before the id is moved into the debug label below.
    _assignedId = id;
    if (auto* title = _title.Get()) title->SetText(std::move(header));
    if (auto* debug = _debugText.Get()) debug->SetText(std::move(id));
    return *this;
}

ScrollerHeaderAbyss& ScrollerHeaderAbyss::ClearEventListeners() {
    _onClickAbyss.Clear();
    return *this;
}

void ScrollerHeaderAbyss::ClickAbyss() {
    if (!_onClickAbyss.HasHandlers()) return;
    const auto* title = _title.Get();
    // The title is read back from the label, so listeners get an empty string if the label is
    // gone.
    _onClickAbyss.Raise(_assignedId, title ? title->Text() : std::string());
}

}  // namespace hub
