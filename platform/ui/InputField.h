#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;
class Label;

// An editable text. A click focuses it; typing goes through TypeText and
// Backspace while focused; Submit or DeactivateInputField ends the edit. The
// text label shows the text, the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& Text() const { return text_; }
    // Cut to the character limit; raises OnValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit. Counted in characters (UTF-8 code points).
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Event<std::string>& OnValueChanged() { return onValueChanged_; }
    Event<std::string>& OnEndEdit() { return onEndEdit_; }

    Label* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Label* label);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: OnEndEdit with the text, when focused.
    void DeactivateInputField();
    // Keyboard input while focused.
    void TypeText(const std::string& typed);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& eventData) override;

    std::string Describe() const override;

protected:
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Event<std::string> onValueChanged_;
    Event<std::string> onEndEdit_;
    Handle<Label> textComponent_;
    Handle<Graphic> placeholder_;
};

}  // namespace platform
