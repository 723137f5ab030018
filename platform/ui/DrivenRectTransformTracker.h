#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/scene/Handle.h"

namespace platform {

class Component;
class RectTransform;

// Properties of a rectangle that a layout component sets itself (flags).
enum class DrivenTransformProperties : std::int32_t {
    None = 0,
    AnchoredPositionX = 2,
    AnchoredPositionY = 4,
    AnchorMinX = 256,
    AnchorMinY = 512,
    AnchorMaxX = 1024,
    AnchorMaxY = 2048,
    SizeDeltaX = 4096,
    SizeDeltaY = 8192,
    PivotX = 16384,
    PivotY = 32768,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a,
                                              DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::int32_t>(a) |
                                                  static_cast<std::int32_t>(b));
}

constexpr DrivenTransformProperties operator&(DrivenTransformProperties a,
                                              DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::int32_t>(a) &
                                                  static_cast<std::int32_t>(b));
}

template <>
struct EnumNames<DrivenTransformProperties> {
    static constexpr std::array<std::pair<DrivenTransformProperties, std::string_view>, 11>
        entries{{
            {DrivenTransformProperties::None, "None"},
            {DrivenTransformProperties::AnchoredPositionX, "AnchoredPositionX"},
            {DrivenTransformProperties::AnchoredPositionY, "AnchoredPositionY"},
            {DrivenTransformProperties::AnchorMinX, "AnchorMinX"},
            {DrivenTransformProperties::AnchorMinY, "AnchorMinY"},
            {DrivenTransformProperties::AnchorMaxX, "AnchorMaxX"},
            {DrivenTransformProperties::AnchorMaxY, "AnchorMaxY"},
            {DrivenTransformProperties::SizeDeltaX, "SizeDeltaX"},
            {DrivenTransformProperties::SizeDeltaY, "SizeDeltaY"},
            {DrivenTransformProperties::PivotX, "PivotX"},
            {DrivenTransformProperties::PivotY, "PivotY"},
        }};
};

// Which rectangles a component drives, and which of their properties. The
// engine's editor locks driven properties against hand edits; here the record
// is only read (by tests and tools).
class DrivenRectTransformTracker {
public:
    struct Entry {
        const Component* driver;
        Handle<RectTransform> rect;
        DrivenTransformProperties properties;
    };

    void Add(const Component& driver, RectTransform& rect, DrivenTransformProperties properties);
    void Clear() { entries_.clear(); }

    const std::vector<Entry>& Entries() const { return entries_; }
    // Every property driven on `rect`; None when it is not tracked.
    DrivenTransformProperties DrivenProperties(const RectTransform& rect) const;
    bool Tracks(const RectTransform& rect) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
