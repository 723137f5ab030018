#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/Transform.h"

namespace platform {

// A UI rectangle placed relative to its parent's rectangle: anchors (fractions of
// the parent rectangle), a pivot (fraction of its own), the pivot's offset from
// the anchor reference point and the size beyond the anchors' span. Under a
// parent without a rectangle the parent counts as an empty rectangle at its origin.
class RectTransform : public Transform {
public:
    enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Edge : std::uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition_, localPosition_.z}; }
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (the pivot at the origin).
    platform::Rect Rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The same in world space: screen pixels under a screen-overlay canvas.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world-space bounding rectangle of the corners.
    platform::Rect WorldRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    std::string Describe() const override;

    // Sends the dimension-change message to this object and to the children
    // whose size follows this rectangle's.
    void NotifyDimensionsChanged(bool sizeChanged);

protected:
    void CopyPlacementFrom(const Transform& other) override;

private:
    platform::Rect ParentRect() const;
    Vector2 AnchorReference() const;
    template <typename Change>
    void Mutate(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace platform
