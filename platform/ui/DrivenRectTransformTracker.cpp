#include "platform/ui/DrivenRectTransformTracker.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

namespace platform {

void DrivenRectTransformTracker::Add(const Component& driver, RectTransform& rect,
                                     DrivenTransformProperties properties) {
    entries_.push_back({&driver, Handle<RectTransform>(rect), properties});
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenProperties(
    const RectTransform& rect) const {
    DrivenTransformProperties driven = DrivenTransformProperties::None;
    for (const Entry& entry : entries_)
        if (entry.rect.Get() == &rect) driven = driven | entry.properties;
    return driven;
}

bool DrivenRectTransformTracker::Tracks(const RectTransform& rect) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.rect.Get() == &rect; });
}

}  // namespace platform
