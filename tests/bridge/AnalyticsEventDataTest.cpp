#include "bridge/AnalyticsEventData.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using Quorvane::AnalyticsDataType;
using Quorvane::AnalyticsEventData;
using Quorvane::FpsEvent;
using Quorvane::ReadAnalyticsRecord;

TEST(AnalyticsEventDataTest, WritesTypeFirstThenTheFrameRates) {
    FpsEvent sample;
    sample.AvgFps = 300 / 5.0f;
    sample.Fps20 = 6 / 300.0f;
    sample.Fps30 = 30 / 300.0f;
    EXPECT_EQ(sample.ToJson(), R"({"Type":0,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})");

    sample.Type = AnalyticsDataType::FpsEvent;
    sample.AvgFps = 59.5f;
    EXPECT_EQ(sample.ToJson(), R"({"Type":1,"AvgFps":59.5,"Fps20":0.02,"Fps30":0.1})");

    sample.Fps20 = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(sample.ToJson(), R"({"Type":1,"AvgFps":59.5,"Fps20":null,"Fps30":0.1})");

    EXPECT_EQ(AnalyticsEventData{}.ToJson(), R"({"Type":0})");
}

TEST(AnalyticsEventDataTest, AcceptsOnlyRecordsOfTypeZeroOrOne) {
    struct Case {
        const char* json;
        std::optional<AnalyticsDataType> expected;
    };
    const std::vector<Case> cases{
        {R"({"Type":0,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})", AnalyticsDataType::Undefined},
        {R"({"Type":1,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})", AnalyticsDataType::FpsEvent},
        {R"({"AvgFps":60,"Type":1})", AnalyticsDataType::FpsEvent},
        {R"({"Type":0})", AnalyticsDataType::Undefined},
        {R"({"Type":2,"AvgFps":60})", std::nullopt},
        {R"({"Type":-1})", std::nullopt},
        {R"({"Type":18446744073709551615})", std::nullopt},
        {R"({"AvgFps":60,"Fps20":0.02,"Fps30":0.1})", std::nullopt},
        {R"({"Type":"1"})", std::nullopt},
        {R"({"Type":"FpsEvent"})", std::nullopt},
        {R"({"Type":1.0})", std::nullopt},
        {R"({"Type":null})", std::nullopt},
        {R"({"type":1})", std::nullopt},
        {R"([{"Type":1}])", std::nullopt},
        {R"({"Type":1)", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto record = ReadAnalyticsRecord(c.json);
        ASSERT_EQ(record.has_value(), c.expected.has_value());
        if (record) {
            EXPECT_EQ(record->Type, *c.expected);
        }
    }
}
