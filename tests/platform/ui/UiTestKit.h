#pragma once

#include <string>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace uitestkit {

// A screen-overlay canvas at the top of the scene.
inline platform::Canvas& MakeCanvas(const std::string& name = "Canvas") {
    return platform::SceneObject::CreateUI(name).AddComponent<platform::Canvas>();
}

// A UI object covering the given screen-pixel rectangle of its parent's
// bottom-left corner (the parent being the canvas or a full-size child of it).
inline platform::SceneObject& Box(const std::string& name, platform::Transform& parent,
                                  const platform::Rect& rect) {
    auto& object = platform::SceneObject::CreateUI(name, &parent);
    auto& r = *object.GetRectTransform();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0, 0});
    r.SetPivot({0, 0});
    r.SetAnchoredPosition(rect.Position());
    r.SetSizeDelta(rect.Size());
    return object;
}

inline platform::SceneObject& Box(const std::string& name, platform::Component& parent,
                                  const platform::Rect& rect) {
    return Box(name, parent.GetTransform(), rect);
}

}  // namespace uitestkit
