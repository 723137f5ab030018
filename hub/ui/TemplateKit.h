#pragma once

#include <string>

#include "framework/widgets/BaseButton.h"
#include "framework/windows/WindowUI.h"
#include "hub/ui/HubTheme.h"
#include "platform/core/Math.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextAnchor.h"

namespace hub {

// The building blocks of the hub's window templates, in the theme's look:
// flat shapes of the palette, texts in the theme's sizes. Sizes and positions
// are layout units of the 1080 x 1920 design.
class TemplateKit {
public:
    explicit TemplateKit(const HubTheme& theme = HubTheme::Current()) : theme_(theme) {}

    const HubTheme& Theme() const { return theme_; }

    // A new UI object under `parent`.
    static platform::SceneObject& Node(std::string name, platform::Transform* parent);
    // Anchors spanning [anchorMin, anchorMax] of the parent, inset by the offsets.
    static platform::RectTransform& Stretch(platform::SceneObject& object, platform::Vector2 anchorMin = {0, 0},
                                            platform::Vector2 anchorMax = {1, 1},
                                            platform::Vector2 offsetMin = {0, 0},
                                            platform::Vector2 offsetMax = {0, 0});
    // A fixed size whose pivot sits at `anchor` of the parent, moved by `position`.
    static platform::RectTransform& Place(platform::SceneObject& object, platform::Vector2 anchor,
                                          platform::Vector2 position, platform::Vector2 size);

    // The root of a window: full screen, with the canvas group the view drives.
    template <typename TView>
    TView& WindowRoot(std::string name, platform::Transform* parent) const {
        auto& root = Node(std::move(name), parent);
        Stretch(root);
        auto& view = root.AddComponent<TView>();
        view.group = &root.AddComponent<platform::CanvasGroup>();
        return view;
    }

    // A flat shape of one colour on the object.
    platform::Image& Shape(platform::SceneObject& object, platform::Color color) const;
    // The same with the theme's rounded corners (a pill when the shape is lower than two radii).
    platform::Image& RoundedShape(platform::SceneObject& object, platform::Color color) const;
    // A round shape filling the object, which should be square.
    platform::Image& Disc(platform::SceneObject& object, platform::Color color) const;
    // A text filling the object.
    platform::Label& Text(platform::SceneObject& object, std::string text, int fontSize, platform::Color color,
                          platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) const;
    // A text child filling `parent`.
    platform::Label& TextChild(std::string name, platform::Transform* parent, std::string text, int fontSize,
                               platform::Color color,
                               platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) const;

    // A progress bar: the track, and the fill the slider drives. Not draggable.
    platform::Slider& ProgressBar(platform::SceneObject& object) const;

    // A tappable shape with a centred label raising `action`; `label` gets the text.
    template <typename TButton, typename TAction>
    TButton& ActionButton(platform::SceneObject& object, TAction action, std::string text,
                          platform::Color fill, platform::Color textColor,
                          platform::Label** label = nullptr) const {
        RoundedShape(object, fill);
        auto& control = object.AddComponent<platform::Button>();
        auto& button = object.AddComponent<TButton>();
        button.configuration->button = &control;
        button.configuration->action = action;
        auto& caption = TextChild("Text", &object.GetTransform(), std::move(text), theme_.fontSizes.button, textColor);
        caption.SetRaycastTarget(false);
        if (label) *label = &caption;
        return button;
    }

    // The dimmed layer behind a dialog card, catching every tap.
    void Scrim(platform::Transform* parent) const;
    // A centred card of the dialog windows.
    platform::SceneObject& Card(platform::Transform* parent, platform::Vector2 size) const;

    // A dialog over a scrim: a card with a title at the top and a description
    // below it; the buttons go at the card's bottom.
    struct DialogParts {
        platform::SceneObject& card;
        platform::Label& description;
    };
    DialogParts Dialog(platform::Transform* parent, std::string title, platform::Color titleColor,
                       std::string description) const;
    // A button object at the bottom of a dialog card, its centre at `anchorX` of the width.
    platform::SceneObject& DialogButton(platform::SceneObject& card, std::string name, float anchorX,
                                        float width) const;

    static constexpr platform::Vector2 DialogSize{880, 600};
    static constexpr float ButtonHeight = 120;

private:
    const HubTheme& theme_;
};

}  // namespace hub
