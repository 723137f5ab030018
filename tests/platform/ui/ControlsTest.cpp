#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerDriver.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace controlstest {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : canvas(MakeCanvas()) {}

    template <typename T>
    T& Control(const std::string& name, const Rect& rect) {
        auto& object = Box(name, canvas, rect);
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    testsupport::SceneScope scope;
    Canvas& canvas;
    PointerDriver pointer;
};

TEST_F(ControlsTest, ButtonsClickOnlyWhenInteractable) {
    auto& button = Control<Button>("Play", {0, 0, 100, 100});
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    pointer.Tap(button.Object());
    button.SetInteractable(false);
    pointer.Tap(button.Object());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Describe(), "Button (not interactable)");
}

TEST_F(ControlsTest, TogglesFlipOnClickAndNotifyUnlessAskedNotTo) {
    auto& toggle = Control<Toggle>("Sound", {0, 0, 100, 100});
    auto& check =
        Box("Check", toggle.Object().GetTransform(), {0, 0, 10, 10}).AddComponent<Image>();
    toggle.SetGraphic(&check);
    std::vector<bool> values;
    toggle.OnValueChanged().Add([&](bool v) { values.push_back(v); });
    EXPECT_EQ(check.RendererAlpha(), 0.0f);
    pointer.Tap(toggle.Object());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(check.RendererAlpha(), 1.0f);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    pointer.Tap(toggle.Object());
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, ToggleGroupsKeepOneOn) {
    auto& group = canvas.Object().AddComponent<ToggleGroup>();
    auto& a = Control<Toggle>("A", {0, 0, 100, 100});
    auto& b = Control<Toggle>("B", {200, 0, 100, 100});
    a.SetGroup(&group);
    b.SetGroup(&group);
    a.SetIsOn(true);
    pointer.Tap(b.Object());
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    // The last one on cannot be switched off...
    pointer.Tap(b.Object());
    EXPECT_TRUE(b.IsOn());
    // ...unless the group allows none.
    group.SetAllowSwitchOff(true);
    pointer.Tap(b.Object());
    EXPECT_FALSE(group.AnyTogglesOn());
    group.SetAllowSwitchOff(false);
    group.EnsureValidState();
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&a});
}

TEST_F(ControlsTest, SlidersClampRoundAndFollowThePointer) {
    auto& slider = Control<Slider>("Volume", {0, 0, 200, 20});
    std::vector<float> values;
    slider.OnValueChanged().Add([&](float v) { values.push_back(v); });
    slider.SetMaxValue(10);
    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.6f);
    EXPECT_EQ(slider.Value(), 4);
    slider.SetValueWithoutNotify(7);
    EXPECT_EQ(values, (std::vector<float>{10, 0, 4}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.7f);

    auto& fill = *Box("Fill", slider.Object().GetTransform(), {0, 0, 0, 0}).GetRectTransform();
    slider.SetFillRect(&fill);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.7f);

    pointer.Tap({50, 10});
    EXPECT_EQ(slider.Value(), 2);  // 2.5: halves round to even, as the engine rounds
    pointer.Drag({50, 10}, {150, 10}, 4);
    EXPECT_EQ(slider.Value(), 8);  // 7.5
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.8f);
}

TEST_F(ControlsTest, InputFieldsEditWhileFocused) {
    auto& field = Control<InputField>("Name", {0, 0, 300, 50});
    auto& label = Box("Text", field.Object().GetTransform(), {0, 0, 300, 50}).AddComponent<Label>();
    auto& placeholder =
        Box("Hint", field.Object().GetTransform(), {0, 0, 300, 50}).AddComponent<Label>();
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(5);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.OnValueChanged().Add([&](const std::string& t) { changes.push_back(t); });
    field.OnEndEdit().Add([&](const std::string& t) { ends.push_back(t); });

    field.TypeText("ignored");
    EXPECT_TRUE(field.Text().empty());
    EXPECT_TRUE(placeholder.Enabled());
    pointer.Tap(field.Object());
    EXPECT_TRUE(field.IsFocused());
    field.TypeText("Zoë");
    field.TypeText("xyz");
    EXPECT_EQ(field.Text(), "Zoëxy");
    field.Backspace();
    EXPECT_EQ(field.Text(), "Zoëx");
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(label.Text(), "Zo");
    EXPECT_FALSE(placeholder.Enabled());
    field.Submit();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëxy", "Zoëx", "Zoë", "Zo"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Zo"});
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder.Enabled());
    EXPECT_EQ(changes.size(), 5u);
}

TEST(LabelTest, RichTextStaysInTheTextAndIsMeasuredWithoutTags) {
    testsupport::SceneScope scope;
    auto& label = SceneObject::CreateUI("Title").AddComponent<Label>();
    label.SetText("<b>Hi</b> <color=#FF0000>you</color> a<b");
    label.SetFontSize(20);
    EXPECT_EQ(label.Text(), "<b>Hi</b> <color=#FF0000>you</color> a<b");
    EXPECT_EQ(label.PlainText(), "Hi you a<b");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 10 * 20 * 0.5f);
    label.SetText("one\nlonger line");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 11 * 20 * 0.5f);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 40);
    EXPECT_EQ(label.Describe(), "Label \"one\nlonger line\"");
}

}  // namespace controlstest
