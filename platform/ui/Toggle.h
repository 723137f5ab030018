#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. In a group, turning one on turns the
// others off, and the last one on stays on unless the group allows none.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // The checkmark: faded in when on, out when off.
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = false;
    Event<bool> onValueChanged_;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
};

}  // namespace platform
