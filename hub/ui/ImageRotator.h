#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RawImage.h"

namespace hub {

// A texture image element whose picture is turned by an angle about the centre
// of its texture rectangle; the quad itself stays upright.
class ImageRotator : public platform::RawImage {
public:
    struct Vertex {
        platform::Vector2 position;
        platform::Vector2 uv;
        platform::Color color;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<std::array<std::uint16_t, 3>> triangles;
    };

    // Degrees.
    float _rotation = 0;

    // The element's mesh as the renderer asks for it; empty without a texture.
    Mesh PopulateMesh() const;
};

}  // namespace hub
