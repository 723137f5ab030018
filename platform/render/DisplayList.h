#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/FontStyle.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Texture2D;

// One thing to draw, with everything that decides its pixels, so that two lists
// compare equal exactly when they would draw the same picture.
struct DrawItem {
    enum class Kind : std::uint8_t { Fill, Texture, Text };
    enum class Fill : std::uint8_t { Whole, Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Kind kind = Kind::Fill;
    // The element it comes from: its drawing caches are kept under this key.
    std::uintptr_t key = 0;
    // From the element's box (origin at its top-left corner, y downwards, `width`
    // x `height`) to the device's pixels (origin top-left, y downwards): xx, yx,
    // xy, yy, x0, y0 as Cairo orders them.
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};
    float width = 0;
    float height = 0;
    // Premultiplied by the canvas groups above.
    Color color;
    // Index into DisplayList::clips; -1 for none.
    int clip = -1;

    // Texture: the pixels (held, so a cache keyed by them stays valid), the part
    // shown in texture pixels (y upwards), the sliced border (left, bottom,
    // right, top), tiling, and the fill.
    std::shared_ptr<const Texture2D> texture;
    std::uint64_t textureVersion = 0;
    Rect source;
    Vector4 border;
    bool tiled = false;
    bool preserveAspect = false;
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: Pango markup when `markup`, else plain text.
    std::string text;
    bool markup = false;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// A frame's picture: the items in drawing order, and the clip rectangles they
// refer to, in device pixels.
struct DisplayList {
    int width = 0;
    int height = 0;
    std::vector<Rect> clips;
    std::vector<DrawItem> items;

    friend bool operator==(const DisplayList&, const DisplayList&) = default;
};

// What the UI model shows now on a screen of the given size: the active root
// canvases by sorting order (then hierarchy order), each element in sibling
// order, nested canvases that override sorting as layers of their own; then
// the immediate-mode GUI's boxes, labels and buttons.
DisplayList CollectDisplayList(int width, int height);

}  // namespace platform
