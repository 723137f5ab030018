#include "framework/extensions/EnumExtensions.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/EngineLog.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

enum class Provider : std::uint8_t {
    None = 0,
    Brindlecove = 1,
    Playgama = 2,
    GameDistribution = 3,
};
enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Execute = 4 };
enum class Offset : std::int16_t { Low = -5, Zero = 0, High = 5 };

}  // namespace

template <>
struct platform::EnumNames<Provider> {
    static constexpr std::array<std::pair<Provider, std::string_view>, 4> entries{{
        {Provider::None, "None"},
        {Provider::Brindlecove, "Brindlecove"},
        {Provider::Playgama, "Playgama"},
        {Provider::GameDistribution, "GameDistribution"},
    }};
};

template <>
struct platform::EnumNames<Access> {
    static constexpr std::array<std::pair<Access, std::string_view>, 4> entries{{
        {Access::None, "None"},
        {Access::Read, "Read"},
        {Access::Write, "Write"},
        {Access::Execute, "Execute"},
    }};
};

template <>
struct platform::EnumNames<Offset> {
    static constexpr std::array<std::pair<Offset, std::string_view>, 3> entries{{
        {Offset::Low, "Low"},
        {Offset::Zero, "Zero"},
        {Offset::High, "High"},
    }};
};

namespace {

using framework::EnumExtensions;

TEST(EnumExtensionsTest, ParsesNamesNumbersAndFlags) {
    const std::vector<std::pair<std::string, Provider>> providers{
        {"Playgama", Provider::Playgama},
        {"PLAYGAMA", Provider::Playgama},
        {"  gamedistribution\t", Provider::GameDistribution},
        {"7", static_cast<Provider>(7)},
        {"+2", Provider::Playgama},
        {"-0", Provider::None},
        {"255", static_cast<Provider>(255)},
    };
    for (const auto& [text, expected] : providers)
        EXPECT_EQ(EnumExtensions::ToEnum(text, Provider::Brindlecove), expected) << text;

    const std::vector<std::pair<std::string, Access>> flags{
        {"Read,Write", static_cast<Access>(3)},
        {" read , EXECUTE ", static_cast<Access>(5)},
        {"Write,Write", Access::Write},
        {"None", Access::None},
    };
    for (const auto& [text, expected] : flags)
        EXPECT_EQ(EnumExtensions::ToEnum(text, Access::Execute), expected) << text;

    EXPECT_EQ(EnumExtensions::ToEnum<Offset>("-5"), Offset::Low);
    EXPECT_EQ(EnumExtensions::ToEnum<Offset>("-32768"), static_cast<Offset>(-32768));
    EXPECT_EQ(EnumExtensions::ToEnum<Offset>("high"), Offset::High);
}

TEST(EnumExtensionsTest, EmptyAbsentOrUnparsableGivesTheDefault) {
    for (const char* text :
         {"", "   ", "Unknown", "Playgama,", ",Playgama", "Playgama,,Brindlecove", "Play gama",
          "256", "-1", "1e3", "0x10", "12abc", "--1", "+", "-", "1,2"}) {
        EXPECT_EQ(EnumExtensions::ToEnum(text, Provider::GameDistribution),
                  Provider::GameDistribution)
            << '"' << text << '"';
    }
    const char* none = nullptr;
    EXPECT_EQ(EnumExtensions::ToEnum(none, Provider::Playgama), Provider::Playgama);
    EXPECT_EQ(EnumExtensions::ToEnum<Provider>(nullptr), Provider::None);
    EXPECT_EQ(EnumExtensions::ToEnum<Offset>("32768", Offset::High), Offset::High);
    EXPECT_EQ(EnumExtensions::ToEnum<Offset>("-32769", Offset::High), Offset::High);
}

TEST(EnumExtensionsTest, DefaultIsTheTypesDefaultAndNothingIsLogged) {
    testsupport::ScopedLogCapture capture;
    EXPECT_EQ(EnumExtensions::ToEnum<Provider>("nonsense"), Provider::None);
    EXPECT_EQ(EnumExtensions::ToEnum<Offset>(std::string_view("nonsense")), Offset::Zero);
    EXPECT_TRUE(capture->Entries().empty());
}

}  // namespace
