#include "platform/ui/InputField.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `limit` code points of `text`.
std::string Truncate(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        if (count == limit) {
            text.resize(i);
            break;
        }
        ++count;
    }
    return text;
}

}  // namespace

void InputField::Apply(std::string text, bool notify) {
    text = Truncate(std::move(text), characterLimit_);
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    if (notify) onValueChanged_.Raise(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Apply(text_, true);
}

void InputField::SetTextComponent(Label* label) {
    textComponent_ = label;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::ShowText() {
    if (Label* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Raise(text_);
}

void InputField::TypeText(const std::string& typed) {
    if (!focused_) return;
    Apply(text_ + typed, true);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::string shorter = text_;
    std::size_t end = shorter.size() - 1;
    while (end > 0 && IsContinuation(shorter[end])) --end;
    shorter.resize(end);
    Apply(std::move(shorter), true);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

std::string InputField::Describe() const {
    return "InputField \"" + text_ + "\"" + (focused_ ? " focused" : "");
}

}  // namespace platform
