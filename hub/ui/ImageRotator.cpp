/*
 * Builds a two-triangle quad whose corners stay on the element's rectangle while their texture
 * coordinates are turned about the centre of the UV rectangle.
 */
#include "hub/ui/ImageRotator.h"

#include <cmath>
#include <numbers>

#include "platform/scene/RectTransform.h"
#include "platform/ui/Texture2D.h"

namespace hub {

ImageRotator::Mesh ImageRotator::PopulateMesh() const {
    Mesh mesh;
    const auto& texture = Texture();
    const auto* rectTransform = GetRectTransform();
    if (!texture || !rectTransform) return mesh;

    const platform::Rect r = rectTransform->Rect();
    const platform::Rect t = UvRect();
    // The texture's size times its texel size: 1 for every texture here.
    const float sx = static_cast<float>(texture->Width()) * (1.0f / static_cast<float>(texture->Width()));
    const float sy = static_cast<float>(texture->Height()) * (1.0f / static_cast<float>(texture->Height()));
    const float uMin = t.x * sx, uMax = (t.x + t.width) * sx;
    const float vMin = t.y * sy, vMax = (t.y + t.height) * sy;
    const float cu = (uMin + uMax) / 2, cv = (vMin + vMax) / 2;
    const float a = _rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosA = std::cos(a), sinA = std::sin(a);
    // A plain rotation about (cu, cv). With a UV rectangle from 0 to 1 and 90 degrees, corner (0,
    // 0) becomes (1, 0). At 45 degrees it becomes about (0.5, -0.21), so turned corners can fall
    // outside the rectangle.
    const auto turned = [&](float u, float v) {
        return platform::Vector2{cu + (u - cu) * cosA - (v - cv) * sinA, cv + (u - cu) * sinA + (v - cv) * cosA};
    };
    const auto colour = Color();
    mesh.vertices = {
        {{r.x, r.y}, turned(uMin, vMin), colour},
        {{r.x, r.y + r.height}, turned(uMin, vMax), colour},
        {{r.x + r.width, r.y + r.height}, turned(uMax, vMax), colour},
        {{r.x + r.width, r.y}, turned(uMax, vMin), colour},
    };
    // Both triangles share the diagonal between vertices 0 and 2, so the vertex order above
    // matters.
    mesh.triangles = {{0, 1, 2}, {2, 3, 0}};
    return mesh;
}

}  // namespace hub
