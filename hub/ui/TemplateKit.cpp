/*
 * Builds UI objects from code in layers: Node creates an object, Stretch or Place lays it out, and
 * Shape or Text gives it something to draw. The larger pieces, such as the progress bar and the
 * dialog, are put together from these and take their colours, font sizes and spacing from the
 * theme. Methods return references to what they created, so a caller can adjust it further. The
 * rounded sprites are the one state shared between kits.
 */
#include "hub/ui/TemplateKit.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "platform/ui/ShapeSprites.h"

namespace hub {

platform::SceneObject& TemplateKit::Node(std::string name, platform::Transform* parent) {
    return platform::SceneObject::CreateUI(std::move(name), parent);
}

// Offsets are added to the anchored corners, so a positive offsetMin and a negative offsetMax
// shrink the rectangle: {0, 160} and {0, -140} leave 160 units free below and 140 above.
platform::RectTransform& TemplateKit::Stretch(platform::SceneObject& object, platform::Vector2 anchorMin,
                                              platform::Vector2 anchorMax, platform::Vector2 offsetMin,
                                              platform::Vector2 offsetMax) {
    auto& rect = object.EnsureRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

platform::RectTransform& TemplateKit::Place(platform::SceneObject& object, platform::Vector2 anchor,
                                            platform::Vector2 position, platform::Vector2 size) {
    auto& rect = object.EnsureRectTransform();
    // Equal anchors tie the object to one point of the parent, which makes the size delta its
    // actual size. With the pivot there too, anchor {1, 1} and position {-20, -10} put the top
    // right corner 20 units left of and 10 below the parent's.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

platform::Image& TemplateKit::Shape(platform::SceneObject& object, platform::Color color) const {
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    return image;
}

namespace {

// One sprite per radius for every shape of the hub; templates are built again for each copy.
const std::shared_ptr<platform::Sprite>& RoundedSprite(int radius) {
    static std::map<int, std::shared_ptr<platform::Sprite>> sprites;
    // The first request for a radius inserts an empty entry, which the next line fills. The map
    // has no lock, so templates must be built on one thread, and its sprites stay alive until the
    // program ends.
    auto& sprite = sprites[radius];
    if (!sprite) sprite = platform::MakeRoundedRectSprite(radius);
    return sprite;
}

// Large enough to stay smooth when drawn at the size of an indicator.
constexpr int DiscRadius = 64;

}  // namespace

platform::Image& TemplateKit::RoundedShape(platform::SceneObject& object, platform::Color color) const {
    auto& image = Shape(object, color);
    // The radius is rounded to a whole number to serve as the map key, so 23.6 and 24.2 share the
    // sprite for 24. Slicing then keeps the corners at their size while the middle stretches.
    image.SetSprite(RoundedSprite(static_cast<int>(std::lround(theme_.radius))));
    image.SetType(platform::Image::Type::Sliced);
    return image;
}

platform::Image& TemplateKit::Disc(platform::SceneObject& object, platform::Color color) const {
    auto& image = Shape(object, color);
    // Left unsliced, so the whole sprite scales with the object; a sliced one would keep its
    // corner size and not stay round at other sizes.
    image.SetSprite(RoundedSprite(DiscRadius));
    return image;
}

platform::Label& TemplateKit::Text(platform::SceneObject& object, std::string text, int fontSize,
                                   platform::Color color, platform::TextAnchor alignment) const {
    auto& label = object.AddComponent<platform::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    return label;
}

platform::Label& TemplateKit::TextChild(std::string name, platform::Transform* parent, std::string text,
                                        int fontSize, platform::Color color, platform::TextAnchor alignment) const {
    auto& object = Node(std::move(name), parent);
    Stretch(object);
    return Text(object, std::move(text), fontSize, color, alignment);
}

// The object itself becomes the track. The fill sits in an area of its own that spans the track,
// and the slider moves the fill within that area. Both shapes let taps through, as the bar only
// displays a value.
platform::Slider& TemplateKit::ProgressBar(platform::SceneObject& object) const {
    RoundedShape(object, theme_.palette.track).SetRaycastTarget(false);
    auto& fillArea = Node("Fill Area", &object.GetTransform());
    Stretch(fillArea);
    auto& fill = Node("Fill", &fillArea.GetTransform());
    Stretch(fill);
    RoundedShape(fill, theme_.palette.primary).SetRaycastTarget(false);
    auto& slider = object.AddComponent<platform::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetRectTransform());
    return slider;
}

void TemplateKit::Scrim(platform::Transform* parent) const {
    auto& scrim = Node("Scrim", parent);
    Stretch(scrim);
    // The shape stays a raycast target, unlike the bar's shapes, because it has to stop taps from
    // reaching what lies behind the dialog.
    Shape(scrim, theme_.palette.scrim);
}

platform::SceneObject& TemplateKit::Card(platform::Transform* parent, platform::Vector2 size) const {
    auto& card = Node("Card", parent);
    Place(card, {0.5f, 0.5f}, {0, 0}, size);
    RoundedShape(card, theme_.palette.surface);
    return card;
}

// The scrim is created before the card, and both become children of the same parent. The returned
// parts are references into the new objects, valid while the dialog exists.
TemplateKit::DialogParts TemplateKit::Dialog(platform::Transform* parent, std::string title,
                                             platform::Color titleColor, std::string description) const {
    Scrim(parent);
    auto& card = Card(parent, DialogSize);
    // Leaves one spacing free at either side: a spacing of 40 gives 880 - 80 = 800.
    const float inner = DialogSize.x - 2 * theme_.spacing;
    auto& heading = Node("Title", &card.GetTransform());
    Place(heading, {0.5f, 1}, {0, -theme_.spacing}, {inner, 100});
    Text(heading, std::move(title), theme_.fontSizes.heading, titleColor);
    auto& body = Node("Description", &card.GetTransform());
    // Centred 40 units above the middle of the 600 high card, the body covers heights 240 to 440.
    // The title ends at 500 minus the spacing, so the two stay apart up to a spacing of 60.
    Place(body, {0.5f, 0.5f}, {0, 40}, {inner, 200});
    auto& label = Text(body, std::move(description), theme_.fontSizes.body, theme_.palette.textMuted);
    return {card, label};
}

platform::SceneObject& TemplateKit::DialogButton(platform::SceneObject& card, std::string name, float anchorX,
                                                 float width) const {
    auto& button = Node(std::move(name), &card.GetTransform());
    auto& rect = Place(button, {anchorX, 0}, {0, theme_.spacing}, {width, ButtonHeight});
    // Place has set the pivot to anchorX, which would put that fraction of the button on the
    // anchor. With 0.5 its centre goes there: anchorX 0.25 on the 880 wide card means 220 units
    // from the left.
    rect.SetPivot({0.5f, 0});
    return button;
}

}  // namespace hub
