#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

// The easing curves of the tween library, by the names settings files use.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <>
struct EnumNames<Ease> {
    static constexpr std::array<std::pair<Ease, std::string_view>, 31> entries{{
        {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"},
        {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"},
        {Ease::OutQuint, "OutQuint"},
        {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"},
        {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},
        {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},
        {Ease::InOutCirc, "InOutCirc"},
        {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},
        {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBack, "InBack"},
        {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},
        {Ease::InBounce, "InBounce"},
        {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
    }};
};

// The eased fraction for a time fraction `t` in [0, 1]: 0 at 0 and 1 at 1; the
// back and elastic curves overshoot in between.
float EvaluateEase(Ease ease, float t);

}  // namespace platform
