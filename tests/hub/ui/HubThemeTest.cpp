/*
 * Parses a theme from JSON text and checks the resulting numbers, the exception raised for bad
 * text, and the theme that HubTheme::Current loads. One well-formed sample serves the parsing
 * tests, which either read it as it is or spoil a copy of it.
 */
#include "hub/ui/HubTheme.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exception.h"

namespace {

using hub::HubTheme;

const std::string Valid = R"({
  "palette": {"background": "#000000", "surface": "#FFFFFF", "primary": "#FF8000", "primaryText": "#FFFFFF",
              "text": "#FFFFFF", "textMuted": "#808080", "track": "#202020", "error": "#EF4E4E",
              "warning": "#F5B041", "scrim": "#00000080"},
  "radius": 12, "fontSizes": {"title": 60, "heading": 48, "body": 38, "button": 42, "caption": 30},
  "spacing": 36
})";

TEST(HubThemeTest, ReadsEveryValueOfTheFile) {
    const auto theme = HubTheme::Parse(Valid);
    EXPECT_FLOAT_EQ(theme.palette.primary.r, 1);
    // Each pair of hex digits is a channel out of 255: the 80 in #FF8000 is 128, so green is about
    // 0.502.
    EXPECT_NEAR(theme.palette.primary.g, 128 / 255.0f, 1e-6);
    // Six digits carry no alpha, which then has to be 1; the scrim's eight digits end in 80,
    // giving 128 / 255.
    EXPECT_FLOAT_EQ(theme.palette.primary.a, 1);
    EXPECT_NEAR(theme.palette.scrim.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(theme.radius, 12);
    EXPECT_EQ(theme.fontSizes.button, 42);
    EXPECT_FLOAT_EQ(theme.spacing, 36);
}

TEST(HubThemeTest, AMalformedFileIsAFormatError) {
    const std::string broken[] = {
        "{",
        R"({"radius": 12})",
        [] {
            auto text = Valid;
            // The 7 is the length of "#FF8000", which occurs once in the sample, so primary alone
            // changes.
            text.replace(text.find("#FF8000"), 7, "FF8000");
            return text;
        }(),
        [] {
            auto text = Valid;
            text.replace(text.find("#FF8000"), 7, "#FF80ZZ");
            return text;
        }(),
    };
    for (const auto& text : broken) EXPECT_THROW(HubTheme::Parse(text), platform::FormatException) << text;
}

TEST(HubThemeTest, TheHubsThemeResourceIsComplete) {
    EXPECT_NO_THROW(HubTheme::Current());
    EXPECT_GT(HubTheme::Current().fontSizes.body, 0);
}

}  // namespace
