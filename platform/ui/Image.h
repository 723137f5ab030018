#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"

namespace platform {

// Shows a sprite; its preferred layout size is the sprite's size in pixels.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type : std::uint8_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : std::uint8_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4,
    };

    const std::shared_ptr<platform::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<platform::Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Clamped to [0, 1].
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    std::string Describe() const override;

private:
    std::shared_ptr<platform::Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr std::array<std::pair<Image::Type, std::string_view>, 4> entries{{
        {Image::Type::Simple, "Simple"},
        {Image::Type::Sliced, "Sliced"},
        {Image::Type::Tiled, "Tiled"},
        {Image::Type::Filled, "Filled"},
    }};
};

}  // namespace platform
