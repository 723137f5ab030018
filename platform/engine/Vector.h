#pragma once

#include <cmath>

namespace platform {

// The engine's vector values. Equality is the engine's: two vectors are equal
// when they lie closer than 1e-5 to each other, so rounding in computed
// positions does not tell them apart.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return (a - b).SqrMagnitude() < 1e-5f * 1e-5f;
    }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return (a - b).SqrMagnitude() < 1e-5f * 1e-5f;
    }
};

}  // namespace platform
