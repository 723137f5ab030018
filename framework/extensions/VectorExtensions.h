#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace framework {

// Vectors are values: each helper returns a changed copy.
class VectorExtensions {
public:
    static platform::Vector3 SetX(platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static platform::Vector3 SetY(platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static platform::Vector3 SetZ(platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static platform::Vector2 SetX(platform::Vector2 v, float x) { return {x, v.y}; }
    static platform::Vector2 SetY(platform::Vector2 v, float y) { return {v.x, y}; }

    static platform::Vector3 AddX(platform::Vector3 v, float xDelta) {
        return {v.x + xDelta, v.y, v.z};
    }
    static platform::Vector3 AddY(platform::Vector3 v, float yDelta) {
        return {v.x, v.y + yDelta, v.z};
    }
    static platform::Vector2 AddX(platform::Vector2 v, float xDelta) { return {v.x + xDelta, v.y}; }
    static platform::Vector2 AddY(platform::Vector2 v, float yDelta) { return {v.x, v.y + yDelta}; }

    static platform::Vector2 Multiply(platform::Vector2 a, platform::Vector2 b) {
        return {a.x * b.x, a.y * b.y};
    }
    static platform::Vector3 Multiply(platform::Vector3 a, platform::Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    static platform::Vector2 Abs(platform::Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
    static platform::Vector3 Abs(platform::Vector3 v) {
        return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
    }
};

}  // namespace framework
