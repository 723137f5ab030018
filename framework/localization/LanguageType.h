#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace framework {

// A language of the translations; its value is the index of the language's
// text in every translation list.
enum class LanguageType : std::uint8_t {
    English = 0,
    Russian = 1,
    Spanish = 2,
    Portuguese = 3,
    French = 4,
    German = 5,
    Korean = 6,
    Japan = 7,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    Italian = 10,
    Turkish = 11,
};

}  // namespace framework

template <>
struct platform::EnumNames<framework::LanguageType> {
    using L = framework::LanguageType;
    static constexpr std::array<std::pair<L, std::string_view>, 12> entries{{
        {L::English, "English"},
        {L::Russian, "Russian"},
        {L::Spanish, "Spanish"},
        {L::Portuguese, "Portuguese"},
        {L::French, "French"},
        {L::German, "German"},
        {L::Korean, "Korean"},
        {L::Japan, "Japan"},
        {L::ChineseSimplified, "ChineseSimplified"},
        {L::ChineseTraditional, "ChineseTraditional"},
        {L::Italian, "Italian"},
        {L::Turkish, "Turkish"},
    }};
};
