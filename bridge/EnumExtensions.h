#pragma once

#include <string_view>

#include "bridge/EnumText.h"
#include "platform/core/EnumNames.h"

namespace Quorvane {

class EnumExtensions {
public:
    EnumExtensions() = delete;

    // The member whose name equals the text without regard to case, or whose
    // decimal number the text is; `defaultValue` when the text names no member.
    template <platform::NamedEnum TEnum>
    static TEnum ToEnum(std::string_view text, TEnum defaultValue) {
        const auto member = ParseMemberOrNumber<TEnum>(text, true);
        return member && platform::IsDefined(*member) ? *member : defaultValue;
    }
};

}  // namespace Quorvane
