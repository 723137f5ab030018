#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Texture2D.h"

namespace platform {

// Shows a texture directly, through a UV rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    const platform::Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const platform::Rect& rect) { uvRect_ = rect; }

    void SetNativeSize() override;
    std::string Describe() const override;

private:
    std::shared_ptr<Texture2D> texture_;
    platform::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace platform
