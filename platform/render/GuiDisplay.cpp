/*
 * Turns each command of the immediate-mode pass into at most two items, its background and then
 * its text, so text covers its own background and later commands cover earlier ones. The items
 * carry no clip and are added behind whatever the list already holds.
 */
#include "platform/render/GuiDisplay.h"

#include "platform/ui/GuiPass.h"

namespace platform {

namespace {

// Odd keys: element addresses are even, so the two never meet in the caches.
std::uintptr_t GuiKey(std::size_t index, int part) { return (index * 2 + static_cast<std::size_t>(part)) * 2 + 1; }

DrawItem At(const Rect& box) {
    DrawItem item;
    // Command positions are taken as device pixels with y downwards, so a shift is enough and
    // nothing is flipped.
    item.matrix = {1, 0, 0, 1, box.x, box.y};
    item.width = box.width;
    item.height = box.height;
    return item;
}

}  // namespace

void AppendGuiItems(DisplayList& list) {
    const auto& commands = GuiPass::Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const GuiCommand& command = commands[i];
        const GUIStyle& style = command.style;
        if (command.position.width <= 0 || command.position.height <= 0) continue;
        if (const auto& background = style.Normal().background) {
            DrawItem item = At(command.position);
            item.kind = DrawItem::Kind::Texture;
            // Keys follow the command's place in the pass: command 3 gets 13 here and 15 for its
            // text. When an earlier command comes or goes, later ones change keys and their
            // surfaces may be rebuilt.
            item.key = GuiKey(i, 0);
            item.color = Color::White();
            item.texture = background;
            item.textureVersion = background->Version();
            item.source = Rect(0, 0, static_cast<float>(background->Width()), static_cast<float>(background->Height()));
            list.items.push_back(std::move(item));
        }
        if (command.text.empty()) continue;
        const RectOffset& pad = style.Padding();
        const Rect inner(command.position.x + static_cast<float>(pad.left), command.position.y + static_cast<float>(pad.top),
                         command.position.width - static_cast<float>(pad.Horizontal()),
                         command.position.height - static_cast<float>(pad.Vertical()));
        // Padding can use up the whole box; the background is then kept and only the text is left
        // out.
        if (inner.width <= 0 || inner.height <= 0) continue;
        DrawItem text = At(inner);
        text.kind = DrawItem::Kind::Text;
        text.key = GuiKey(i, 1);
        text.color = style.Normal().textColor;
        text.text = command.text;
        text.fontSize = style.EffectiveFontSize();
        text.fontStyle = style.FontStyle();
        text.alignment = style.Alignment();
        text.wrap = style.WordWrap();
        text.truncate = false;
        list.items.push_back(std::move(text));
    }
}

}  // namespace platform
