#include "platform/ui/GUI.h"

#include <memory>

#include "platform/ui/GuiPass.h"

namespace platform {

namespace {

std::shared_ptr<Texture2D> Plain(const Color& color) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, color);
    return texture;
}

GUISkin MakeSkin() {
    GUISkin skin;
    skin.box.Normal().background = Plain(Color(0.1f, 0.1f, 0.1f, 0.75f));
    skin.box.Normal().textColor = Color::White();
    skin.box.Padding() = {4, 4, 4, 4};
    skin.box.SetAlignment(TextAnchor::UpperCenter);
    skin.label.Normal().textColor = Color::White();
    skin.label.Padding() = {2, 2, 2, 2};
    skin.label.SetWordWrap(true);
    skin.button.Normal().background = Plain(Color(0.35f, 0.35f, 0.35f, 1.0f));
    skin.button.Normal().textColor = Color::White();
    skin.button.Padding() = {6, 6, 3, 3};
    skin.button.SetAlignment(TextAnchor::MiddleCenter);
    return skin;
}

}  // namespace

GUISkin& GUI::Skin() {
    static GUISkin skin = MakeSkin();
    return skin;
}

void GUI::Box(const Rect& position, const std::string& text) { Box(position, text, Skin().box); }

void GUI::Box(const Rect& position, const std::string& text, const GUIStyle& style) {
    GuiPass::Record({GuiCommand::Kind::Box, position, text, style});
}

void GUI::Label(const Rect& position, const std::string& text) { Label(position, text, Skin().label); }

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    GuiPass::Record({GuiCommand::Kind::Label, position, text, style});
}

bool GUI::Button(const Rect& position, const std::string& text) { return Button(position, text, Skin().button); }

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
    GuiPass::Record({GuiCommand::Kind::Button, position, text, style});
    return GuiPass::ClickedInside(position);
}

}  // namespace platform
