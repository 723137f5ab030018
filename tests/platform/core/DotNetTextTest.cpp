#include "platform/core/DotNetText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"

TEST(DotNetTextTest, CompositeFormatsPlaceTheArgumentsByIndex) {
    const std::vector<std::string> args{"Ann", "5", "ünï"};
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", ""},
        {"no placeholders", "no placeholders"},
        {"{0} earned {1}", "Ann earned 5"},
        {"{1}{1}{0}", "55Ann"},
        {"{2,5}|{2,-5}|", "  ünï|ünï  |"},
        {"{0,2}", "Ann"},
        {"{0:N2} {1:D3}", "Ann 5"},
        {"{0 , 4}", " Ann"},
        {"{{0}} {{{0}}} }}", "{0} {Ann} }"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(platform::FormatComposite(format, args), expected) << format;
}

TEST(DotNetTextTest, MalformedCompositeFormatsAreRefused) {
    const std::vector<std::string> args{"a", "b"};
    for (const char* format : {"{", "}", "{0", "{a}", "{}", "{ 0}", "{-1}", "{0,}", "{0,x}",
                               "{0:{x}}", "text } more", "{9999999}"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(platform::FormatComposite(format, args), platform::FormatException);
    }
    try {
        platform::FormatComposite("{2}", args);
        FAIL() << "formatted an index without an argument";
    } catch (const platform::FormatException& error) {
        EXPECT_EQ(error.Message(),
                  "Index (zero based) must be greater than or equal to zero and less than the "
                  "size of the argument list.");
    }
}

TEST(DotNetTextTest, TryParseInt32ReadsWhatIntTryParseReads) {
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {" \t42\r\n", 42},
        {"+7", 7},
        {"-7", -7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(platform::TryParseInt32(text), value) << '"' << text << '"';
}
