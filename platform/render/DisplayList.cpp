/*
 * Flattens the active UI tree into one ordered list of drawing items for a frame.
 * CollectDisplayList seeds a layer for each active root canvas, and the collector walks each layer
 * depth first, queueing nested canvases that sort on their own as further layers. Each layer
 * gathers its own items, while clip rectangles go straight into the shared list and are referred
 * to by index. Only when the last layer has been walked are the layers sorted and joined. The
 * immediate-mode GUI items are appended after that, so they lie on top.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/GuiDisplay.h"
#include "platform/render/RichTextMarkup.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

namespace {

DrawItem::Fill FillOf(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal: return DrawItem::Fill::Horizontal;
        case Image::FillMethod::Vertical: return DrawItem::Fill::Vertical;
        case Image::FillMethod::Radial90: return DrawItem::Fill::Radial90;
        case Image::FillMethod::Radial180: return DrawItem::Fill::Radial180;
        case Image::FillMethod::Radial360: return DrawItem::Fill::Radial360;
    }
    // Reached only by a value outside the enumerators; the painter then skips the partial fill and
    // shows the whole image.
    return DrawItem::Fill::Whole;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    // Disjoint inputs give an empty rectangle, not a negative one: x spans 0 to 10 and 20 to 30
    // make x0 20 and x1 10, so the right edge is raised to 20 and the width is 0.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// What a component is to the renderer.
enum Role : std::uint8_t {
    // Single bits, so one component type can hold several roles and callers test for a group of
    // roles with one mask.
    NoRole = 0,
    CanvasRole = 1,
    GroupRole = 2,
    ImageRole = 4,
    RawImageRole = 8,
    LabelRole = 16,
    ScrollRole = 32,
};

// A dynamic_cast between our shared libraries compares type names; the walk runs
// every frame, so each component type is classified once (main thread only).
std::uint8_t RoleOf(const Component& component) {
    // Keyed by the type_info's address. Should two libraries hold separate type_info objects for
    // one type, it takes two entries with the same role, which costs a little time but gives the
    // same answer.
    static std::unordered_map<const std::type_info*, std::uint8_t> roles;
    const std::type_info* type = &typeid(component);
    if (const auto found = roles.find(type); found != roles.end()) return found->second;
    std::uint8_t role = NoRole;
    if (dynamic_cast<const Canvas*>(&component)) role |= CanvasRole;
    if (dynamic_cast<const CanvasGroup*>(&component)) role |= GroupRole;
    // At most one of the three graphic roles is set, and Emit relies on that to choose its cast.
    if (dynamic_cast<const Image*>(&component))
        role |= ImageRole;
    else if (dynamic_cast<const RawImage*>(&component))
        role |= RawImageRole;
    else if (dynamic_cast<const Label*>(&component))
        role |= LabelRole;
    if (dynamic_cast<const ScrollRect*>(&component)) role |= ScrollRole;
    roles.emplace(type, role);
    return role;
}

// Walks one layer (a root canvas, or a nested canvas that sorts on its own)
// into its own list of items.
class Collector {
public:
    struct Layer {
        int order = 0;
        std::size_t sequence = 0;
        const SceneObject* root = nullptr;
        // Alpha and clip are those in force where the layer was found, so a nested canvas drawn in
        // its own order still fades and clips with its ancestors.
        float alpha = 1;
        int clip = -1;
        std::vector<DrawItem> items;
    };

    Collector(DisplayList& list) : list_(list) {}

    // Also called from Visit while Run is looping. The push can move the stored layers, so no
    // reference to a Layer may be held across a Visit.
    void AddLayer(const SceneObject& root, int order, float alpha, int clip) {
        Layer layer;
        layer.order = order;
        layer.sequence = layers_.size();
        layer.root = &root;
        layer.alpha = alpha;
        layer.clip = clip;
        layers_.push_back(std::move(layer));
    }

    void Run() {
        // Layers found on the way are appended, so the loop reaches them too.
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            // Emit finds its layer through this index, which stays right when the vector grows.
            current_ = i;
            // The last argument stops Visit from testing the root for its own sorting; a nested
            // canvas would otherwise queue itself again without end and never be drawn.
            Visit(*layers_[i].root, layers_[i].alpha, layers_[i].clip, true);
        }
        // Stability settles ties: layers of equal order stay in the order they were added, roots
        // before nested ones. Roots of order 0 and 5 with a nested canvas of order 0 come out as
        // root 0, nested 0, root 5.
        std::stable_sort(layers_.begin(), layers_.end(),
                         [](const Layer& a, const Layer& b) { return a.order < b.order; });
        // Items can move without renumbering, because the clip indexes of all layers point into
        // the same list.
        for (auto& layer : layers_)
            for (auto& item : layer.items) list_.items.push_back(std::move(item));
    }

private:
    // Emits the object's own graphics before its children, so children cover their parent. Alpha
    // and clip are passed by value, so a change made here reaches this subtree and not the
    // siblings.
    void Visit(const SceneObject& object, float alpha, int clip, bool layerRoot) {
        if (!object.ActiveInHierarchy()) return;
        const auto components = object.Components();
        if (!layerRoot)
            for (Component* component : components)
                if (RoleOf(*component) & CanvasRole) {
                    const auto* canvas = static_cast<const Canvas*>(component);
                    if (canvas->Enabled() && canvas->OverrideSorting()) {
                        // Alpha is handed on before this object's own CanvasGroup is applied; the
                        // layer's later Visit applies it, so the group counts once.
                        AddLayer(object, canvas->SortingOrder(), alpha, clip);
                        return;
                    }
                }
        for (Component* component : components)
            if (RoleOf(*component) & GroupRole) {
                const auto* group = static_cast<const CanvasGroup*>(component);
                // Runs before the graphics are emitted, so a group also fades graphics on its own
                // object. An inherited 0.5 and a group alpha of 0.4 give 0.2, or 0.4 when parent
                // groups are ignored.
                if (group->Enabled()) alpha = (group->IgnoreParentGroups() ? 1.0f : alpha) * group->Alpha();
            }

        for (Component* component : components)
            if (const std::uint8_t role = RoleOf(*component); role & (ImageRole | RawImageRole | LabelRole)) {
                const auto* graphic = static_cast<const Graphic*>(component);
                // Uses the inherited clip, not childClip, so a viewport's own graphic is not cut
                // by the viewport itself.
                if (graphic->Enabled()) Emit(*graphic, role, alpha, clip);
            }

        int childClip = clip;
        for (Component* component : components)
            if (RoleOf(*component) & ScrollRole) {
                const auto* scroll = static_cast<const ScrollRect*>(component);
                // The viewport may lie further down the tree, so it is remembered until the walk
                // gets there. The lookup comes after this loop so that a scroll object serving as
                // its own viewport is found too.
                if (scroll->Enabled()) viewports_.insert(&scroll->ViewRect().Object());
            }
        if (viewports_.contains(&object))
            if (const auto* rect = object.GetRectTransform()) childClip = AddClip(*rect, clip);
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Visit(object.Child(i), alpha, childClip, false);
    }

    // Clips to the upright box around the four corners, so a rotated viewport lets through its
    // whole bounding box. Returns the new rectangle's index.
    int AddClip(const RectTransform& rect, int parent) {
        const auto corners = rect.GetWorldCorners();
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const auto& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        const auto height = static_cast<float>(list_.height);
        // World y grows upwards and device y downwards: on a screen 600 high, world y 100 to 300
        // becomes device y 300 to 500.
        Rect device = Rect::MinMaxRect(x0, height - y1, x1, height - y0);
        // The parent's clip is folded in here, so an item needs just one index to be cut by all
        // the viewports above it.
        if (parent >= 0) device = Intersect(device, list_.clips[static_cast<std::size_t>(parent)]);
        list_.clips.push_back(device);
        return static_cast<int>(list_.clips.size()) - 1;
    }

    // The item's box and placement; false when the rectangle is empty.
    bool Place(const Graphic& graphic, DrawItem& item) const {
        const auto* rect = graphic.GetRectTransform();
        if (!rect) return false;
        const Rect local = rect->Rect();
        if (local.width <= 0 || local.height <= 0) return false;
        const auto c = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        const double w = local.width;
        const double h = local.height;
        item.width = local.width;
        item.height = local.height;
        // Steps along the top and left edges per unit of the box, with y flipped; the size test
        // above keeps the divisors positive. A 100 x 50 box covering 200 x 100 world units, with
        // its top-left corner at (10, 500) on a screen 600 high, gives {2, 0, 0, 2, 10, 100}.
        item.matrix = {(c[2].x - c[1].x) / w, (c[1].y - c[2].y) / w, (c[0].x - c[1].x) / h,
                       (c[1].y - c[0].y) / h, c[1].x, list_.height - c[1].y};
        return true;
    }

    void Emit(const Graphic& graphic, std::uint8_t role, float alpha, int clip) {
        DrawItem item;
        item.color = graphic.Color();
        item.color.a *= alpha * graphic.RendererAlpha();
        if (item.color.a <= 0 || !Place(graphic, item)) return;
        // The component's address stays the same from frame to frame, which lets the painter find
        // the surface it kept for this element.
        item.key = reinterpret_cast<std::uintptr_t>(&graphic);
        item.clip = clip;
        if (role & ImageRole) {
            if (!FromImage(static_cast<const Image&>(graphic), item)) return;
        } else if (role & RawImageRole) {
            FromRawImage(static_cast<const RawImage&>(graphic), item);
        } else if (!FromLabel(static_cast<const Label&>(graphic), item)) {
            return;
        }
        layers_[current_].items.push_back(std::move(item));
    }

    static bool FromImage(const Image& image, DrawItem& item) {
        if (image.GetType() == Image::Type::Filled) {
            item.fill = FillOf(image.GetFillMethod());
            item.fillAmount = image.FillAmount();
            item.fillOrigin = image.FillOrigin();
            item.fillClockwise = image.FillClockwise();
            if (item.fillAmount <= 0) return false;
        }
        const auto& sprite = image.Sprite();
        // The fill fields are already set at this point, so a filled image without a sprite still
        // shows only part of its plain colour.
        if (!sprite) {
            item.kind = DrawItem::Kind::Fill;
            return true;
        }
        item.kind = DrawItem::Kind::Texture;
        item.texture = sprite->Texture();
        // Recorded beside the pointer so that lists differ when the same texture object gets a new
        // version.
        item.textureVersion = sprite->Texture()->Version();
        item.source = sprite->Rect();
        // The painter slices whenever a border is positive, so other image types must leave it
        // unset.
        if (image.GetType() == Image::Type::Sliced) item.border = sprite->Border();
        item.tiled = image.GetType() == Image::Type::Tiled;
        item.preserveAspect = image.PreserveAspect() &&
                              (image.GetType() == Image::Type::Simple || image.GetType() == Image::Type::Filled);
        return true;
    }

    static void FromRawImage(const RawImage& raw, DrawItem& item) {
        const auto& texture = raw.Texture();
        if (!texture) {
            item.kind = DrawItem::Kind::Fill;
            return;
        }
        item.kind = DrawItem::Kind::Texture;
        item.texture = texture;
        item.textureVersion = texture->Version();
        const Rect uv = raw.UvRect();
        const auto tw = static_cast<float>(texture->Width());
        const auto th = static_cast<float>(texture->Height());
        // UV fractions become texture pixels: (0.25, 0, 0.5, 1) on a 200 x 100 texture gives (50,
        // 0, 100, 100).
        item.source = Rect(uv.x * tw, uv.y * th, uv.width * tw, uv.height * th);
    }

    static bool FromLabel(const Label& label, DrawItem& item) {
        if (label.Text().empty() || label.FontSize() <= 0) return false;
        item.kind = DrawItem::Kind::Text;
        if (label.RichText()) {
            item.text = RichTextToMarkup(label.Text());
            item.markup = true;
        } else {
            item.text = label.Text();
        }
        item.fontSize = label.FontSize();
        item.fontStyle = label.FontStyle();
        item.alignment = label.Alignment();
        item.wrap = label.HorizontalOverflow() == HorizontalWrapMode::Wrap;
        item.truncate = label.VerticalOverflow() == VerticalWrapMode::Truncate;
        item.lineSpacing = label.LineSpacing();
        return true;
    }

    DisplayList& list_;
    std::vector<Layer> layers_;
    std::size_t current_ = 0;
    std::unordered_set<const SceneObject*> viewports_;
};

}  // namespace

DisplayList CollectDisplayList(int width, int height) {
    DisplayList list;
    list.width = width;
    // Must be set before the walk, which uses the height to flip y.
    list.height = height;
    Collector collector(list);
    for (const Canvas* canvas : Canvas::ActiveRootCanvases())
        collector.AddLayer(canvas->Object(), canvas->SortingOrder(), 1.0f, -1);
    collector.Run();
    AppendGuiItems(list);
    return list;
}

}  // namespace platform
