/*
 * Builds a tile for any item type that has the fields of GameItemUI, creating the elements from
 * the root inwards and storing a handle to each in the item. The root carries the button, and the
 * graphics above it ignore raycasts, so a tap anywhere on the tile reaches that one button.
 */
#pragma once

#include "hub/ui/GameItemUI.h"
#include "hub/ui/TemplateKit.h"

namespace hub {

// The layout both game tiles share: a square icon area over the name, the
// debug line over the icon, the whole tile one button.
struct GameItemTemplate {
    // The height less NameHeight equals the width, 380 - 80 = 300, which makes the icon area
    // square. Change one of these and the others must follow.
    static constexpr platform::Vector2 Size{300, 380};
    static constexpr float NameHeight = 80;

    template <typename TItem>
    static TItem& Build(const char* name, platform::Transform* parent) {
        const TemplateKit kit;
        const auto& theme = kit.Theme();
        auto& root = TemplateKit::Node(name, parent);
        TemplateKit::Place(root, {0.5f, 0.5f}, {0, 0}, Size);
        auto& item = root.AddComponent<TItem>();
        item._selfRect = root.GetRectTransform();
        item._selfCanvasGroup = &root.AddComponent<platform::CanvasGroup>();
        // Invisible, but it gives the button a graphic to be hit on across the whole tile.
        kit.Shape(root, platform::Color::Clear());
        item._selfButton = &root.AddComponent<platform::Button>();

        auto& area = TemplateKit::Node("IconArea", &root.GetTransform());
        TemplateKit::Stretch(area, {0, 0}, {1, 1}, {0, NameHeight}, {0, 0});
        kit.RoundedShape(area, theme.palette.surface).SetRaycastTarget(false);
        item._iconArea = area.GetRectTransform();
        auto& icon = TemplateKit::Node("Icon", &area.GetTransform());
        TemplateKit::Stretch(icon);
        auto& image = kit.Shape(icon, platform::Color::White());
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        item._icon = &image;
        auto& fitter = icon.AddComponent<platform::AspectRatioFitter>();
        // The icon keeps its proportions inside the area: a 200 by 100 sprite has ratio 2 and
        // fills 300 by 150 of the 300 by 300 square.
        fitter.SetAspectMode(platform::AspectRatioFitter::AspectMode::FitInParent);
        item._aspectRatioFitter = &fitter;

        auto& label = kit.TextChild("Name", &root.GetTransform(), "", theme.fontSizes.caption, theme.palette.text);
        // Anchored to the bottom edge at full width and NameHeight tall, exactly the strip that
        // the icon area leaves free.
        TemplateKit::Stretch(label.Object(), {0, 0}, {1, 0}, {0, 0}, {0, NameHeight});
        label.SetRaycastTarget(false);
        item._name = &label;
        auto& debug = kit.TextChild("DebugText", &area.GetTransform(), "", theme.fontSizes.caption / 2,
                                    theme.palette.textMuted, platform::TextAnchor::UpperLeft);
        debug.SetRaycastTarget(false);
        item._debugText = &debug;
        return item;
    }
};

}  // namespace hub
